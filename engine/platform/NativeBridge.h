#pragma once
// Desktop stand-in of the phone's native side: e-mail, photo picking, clipboard, device address and quit.
// Called on the main thread. Answers come back as the JSON texts the phone sends, {"tag","code","data"},
// posted to the main thread and handed to the answer receiver in a later frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Object;

class NativeBridge {
public:
    enum class MailMode {
        Outbox,         // a .eml file in the outbox folder of the data folder
        DesktopClient,  // xdg-email, the texts as separate arguments (no shell); the outbox when it fails
    };
    using PhotoPicker = std::function<std::optional<std::string>(const std::vector<std::string>& candidates)>;

    // Where answers go (the game's entry method); with an owner it stops receiving once the owner is
    // destroyed.
    static void SetAnswerReceiver(std::function<void(const std::string& json)> receiver,
                                  const Object* owner = nullptr);
    // Posts one answer to the receiver. The photo and notification stand-ins use it; so may tests.
    static void Answer(const std::string& tag, int code, const std::string& data);

    // Refuses (one warning) an address that is empty, starts with '-' or holds spaces or control characters.
    static bool SendEmail(const std::string& to, const std::string& subject, const std::string& body);
    static void SetMailMode(MailMode mode);
    static MailMode GetMailMode();      // default: DesktopClient with a display and not headless, else Outbox
    static std::string OutboxFolder();  // "outbox" in the data folder

    // Copies the picked image (a .png/.jpg/.jpeg of the photo folder) to fileName and answers "takephoto"
    // with code 1 and fileName; no image, a cancelled pick or a failed copy answer code 0.
    static void TakePhoto(int type, const std::string& fileName);
    static void SetPhotoFolder(std::string folder);
    static std::string PhotoFolder();                // default: "photos" in the data folder
    static void SetPhotoPicker(PhotoPicker picker);  // default: the first candidate by name; nullopt cancels

    // The SDL clipboard when SDL's video is up, else one in memory.
    static void CopyToClipBoard(const std::string& text);
    static std::string ClipBoard();

    // The hardware address of the first non-loopback interface, upper-case hex without separators; empty
    // when there is none.
    static std::string GetMacAddr();

    static void QuitGame();  // asks the frame loop to stop

    static void Reset();  // receiver, modes, folders, picker and clipboard back to their defaults (tests)
};

}  // namespace engine
