#pragma once
// All HTTP traffic of the game: text POSTs to the web server, form POSTs (head-picture upload), raw GETs
// merged per URL (head-picture download) and pictures made into sprites, merged and cached per URL. Runs on
// the engine's WebRequest; every callback runs on the main thread and dies with this manager. Scene
// singleton.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/net/WebRequest.h"
#include "framework/SingleObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class WWWResouceMannager : public SingleObject<WWWResouceMannager> {
public:
    using TextCallback = engine::Delegate<void(bool ok, const std::string& text)>;
    using BytesCallback = engine::Delegate<void(bool ok, const std::vector<std::uint8_t>& bytes)>;
    using SpriteCallback = engine::Delegate<void(std::shared_ptr<engine::Sprite> sprite)>;

    // Seconds a request may take before it fails with a time-out (the engine request's own limit).
    static inline double requestTimeoutSeconds = engine::WebRequest::DefaultTimeoutSeconds;
    static constexpr std::size_t MaxPictureBytes = 4u << 20;  // a larger picture download fails

    void PostRequest(const std::string& url, const std::string& text, TextCallback callback);
    void UpLoadFile(const std::string& url, const std::vector<std::uint8_t>& bytes, const std::string& extend,
                    TextCallback callback);
    void RequestServerForm(const std::string& url, const std::vector<engine::WebFormField>* form,
                           TextCallback callback);
    void RequestWebServer(const std::string& url, BytesCallback callback);
    void LoadSprite(const std::string& url, SpriteCallback callback);
    void SetIcon(const std::string& url, engine::Image* icon);
    void RemoveCache(const std::string& url);
    bool IsCached(const std::string& url) const { return m_AllLoaedSprite.count(url) > 0; }

    // The text POST's body: every byte below 33 or above 126 and each of @&;:<>=?'/\!#%+$,{}|^[]"` as "%"
    // and two lower-case hex digits; the other bytes as they are.
    static std::string FormEncode(std::string_view text);

private:
    void SendForm(const std::string& url, std::vector<engine::WebFormField> fields, TextCallback callback);
    // Hands the reply to the caller; a failed request, and with `envelope` a reply that is not a successful
    // reply envelope, is logged in one line that says what came back and that the game goes on without it.
    void Complete(const TextCallback& callback, const char* logPrefix, const std::string& url, bool envelope,
                  const engine::WebResponse& response);

    std::map<std::string, std::shared_ptr<engine::Sprite>> m_AllLoaedSprite;
    std::map<std::string, std::vector<SpriteCallback>> m_LoadingList;
    std::map<std::string, std::vector<BytesCallback>> downloadings;
};
