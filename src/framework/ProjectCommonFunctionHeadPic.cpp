// The head pictures of ProjectCommonFunction: codes to sprites, the local cache, photos and uploads.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/AppConst.h"
#include "framework/HeadPicCode.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/Util.h"
#include "framework/ui/TipUIManagerCtrl.h"

namespace {

constexpr std::string_view BuiltInHeadPicFolder = "Sprite/BingoZizuZir/HeadPic/";
constexpr std::string_view TempPhotoName = "temp.jpg";

// An installed loader takes precedence; without one the sprite is loaded from the built-in folder
// by its number.
std::shared_ptr<const engine::Sprite> BuiltIn(int number) {
    if (ProjectCommonFunction::loadBuiltInHeadPic) return ProjectCommonFunction::loadBuiltInHeadPic(number);
    return engine::Sprite::Load(std::string(BuiltInHeadPicFolder) + std::to_string(number));
}

std::shared_ptr<const engine::Sprite> DefaultPicture() { return BuiltIn(HeadPicCode::DefaultBuiltIn); }

// The file's bytes, or none when it is missing, unreadable or larger than the cap.
std::optional<std::vector<std::uint8_t>> ReadCapped(const std::filesystem::path& path) {
    // The size is checked before the buffer is allocated, so an oversized file costs no memory. An
    // empty file passes as an empty vector, which DecodeHeadPic then turns down.
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > ProjectCommonFunction::MaxHeadPicBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

// The name is appended to the cache folder as it stands, so callers must pass only a checked name:
// one from a parsed code, a digest made here, or one that IsCustomFileName accepted.
bool WriteCache(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(ProjectCommonFunction::headPicLocalCacheDir(), error);
    std::filesystem::path target = ProjectCommonFunction::headPicLocalCacheDir() + fileName;
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Util::LogWarning("Head picture: cannot write " + target.string());
        return false;
    }
    // Without this stamp the new file would count as never used, and DeleteTimeOutFile would
    // remove it on its next pass over the cache folder.
    ProjectCommonFunction::SetFileLastAccessTime(fileName, engine::DateTime::Now());
    return true;
}

// The native bridge's photo, until the platform layer installs its own takePhoto.
void BridgePhoto(int type, std::string file, std::function<void(bool ok)> done) {
    // The receiver is installed before the photo is requested, so the answer cannot arrive ahead
    // of it.
    engine::NativeBridge::SetAnswerReceiver([done = std::move(done)](const std::string& json) {
        // With exceptions switched off, malformed JSON yields a discarded value; that is not an
        // object, so it is dropped on the next line together with answers carrying another tag.
        auto answer = nlohmann::json::parse(json, nullptr, false);
        if (!answer.is_object() || answer.value("tag", "") != "takephoto") return;
        done(answer.value("code", 0) == 1);
    });
    engine::NativeBridge::TakePhoto(type, file);
}

// Takes a photo into the temporary file and hands its capped bytes on, when they are an image.
void TakeAndRead(std::function<void(std::vector<std::uint8_t> bytes)> use) {
    std::error_code error;
    std::filesystem::create_directories(ProjectCommonFunction::gameTempTextureDir(), error);
    std::string temp = ProjectCommonFunction::gameTempTextureDir() + std::string(TempPhotoName);
    // The choice is made at each call, so a takePhoto installed later is picked up by the next
    // photo.
    auto take = ProjectCommonFunction::takePhoto ? ProjectCommonFunction::takePhoto : BridgePhoto;
    // The photo is read back from the same path that was handed out. When taking, reading or
    // decoding it fails, use is never called, and so the callbacks of the public photo methods are
    // not called either.
    take(2, temp, [temp, use = std::move(use)](bool ok) {
        if (!ok) return;
        auto bytes = ReadCapped(temp);
        auto sprite = bytes ? ProjectCommonFunction::DecodeHeadPic(*bytes) : nullptr;
        if (!sprite) return;  // no sprite: nothing happens
        // The picture is kept (and named) as the JPEG of its pixels, whatever file the photo came as.
        std::vector<std::uint8_t> jpeg = sprite->texture()->EncodeJpeg();
        if (jpeg.empty()) {
            Util::LogWarning("Head picture: the photo could not be encoded as JPEG");
            return;
        }
        use(std::move(jpeg));
    });
}

// Both b[at] and b[at + 1] must exist; ImageSize checks the length before its calls.
int ReadBigEndian16(const std::vector<std::uint8_t>& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

}  // namespace

std::string ProjectCommonFunction::headPicLocalCacheDir() { return Util::CacheDir() + "headPic/"; }
std::string ProjectCommonFunction::gameTempTextureDir() { return Util::TempDir() + "GameTempTexturePath/"; }

std::string ProjectCommonFunction::DownloadHeadPicUrl(std::string_view fileName) {
    return "http://" + AppConst::ResServerIp + ":" + std::to_string(AppConst::ResServerPort) + "/downloadpic/" +
           std::string(fileName);
}

std::string ProjectCommonFunction::UploadHeadPicUrl() {
    return "http://" + AppConst::ResServerIp + ":" + std::to_string(AppConst::ResServerPort) + "/uploadpic";
}

// Reads the dimensions from the header bytes alone, without decoding pixels, so that DecodeHeadPic
// can refuse an image by its size first.
std::optional<std::pair<int, int>> ProjectCommonFunction::ImageSize(const std::vector<std::uint8_t>& b) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG has 8 signature bytes, then the first chunk's 4-byte length and 4-byte type, so width
    // starts at 16 and height at 20; 24 bytes cover both.
    if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin())) {
        auto word = [&](std::size_t at) {
            // The top byte is widened before the shift, so a value with its highest bit set stays
            // positive and is caught by the upper limit below.
            return static_cast<long long>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
        };
        long long w = word(16), h = word(20);
        if (w <= 0 || h <= 0 || w > 1 << 24 || h > 1 << 24) return std::nullopt;
        return std::pair{static_cast<int>(w), static_cast<int>(h)};
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // JPEG: walk the marker segments to the first start-of-frame.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        std::uint8_t marker = b[at + 1];
        // A marker may be preceded by extra 0xFF fill bytes; moving on by one byte finds the real
        // marker code.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so reading one here would take the
        // following bytes for a length.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is invalid and
        // the step to the next segment is 2 + length: a segment at 2 with length 16 leads to 20.
        int length = ReadBigEndian16(b, at + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the frame range but are not frame headers (Huffman tables, a
        // reserved code and arithmetic-coding conditions).
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come two bytes of length and one of sample precision, then the
            // height at 5 and the width at 7, so nine bytes are needed. The height comes first.
            if (at + 9 > b.size()) return std::nullopt;
            int h = ReadBigEndian16(b, at + 5), w = ReadBigEndian16(b, at + 7);
            if (w <= 0 || h <= 0) return std::nullopt;
            return std::pair{w, h};
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

std::shared_ptr<const engine::Sprite> ProjectCommonFunction::DecodeHeadPic(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > MaxHeadPicBytes) return nullptr;
    auto size = ImageSize(bytes);
    // The declared size is tested before Decode, because a small compressed file can declare
    // dimensions that would unpack into a very large texture.
    if (!size || size->first > MaxHeadPicSide || size->second > MaxHeadPicSide) return nullptr;
    auto texture = engine::Texture::Decode(bytes.data(), bytes.size());
    if (!texture) return nullptr;
    engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
}

// Built-in, malformed and cached codes are answered before the method returns; a picture that must
// be downloaded is answered later from the response. Callers must cope with both orders, and with
// no answer when the download fails.
void ProjectCommonFunction::LoadHeadPic(SpriteCallback callback, std::string code) {
    if (!callback) return;
    if (code.empty() && ownHeadPicCode) code = ownHeadPicCode();
    HeadPicCode parsed = HeadPicCode::Parse(code);
    if (parsed.kind == HeadPicCode::Kind::Malformed) {
        callback(DefaultPicture());
        return;
    }
    if (parsed.kind == HeadPicCode::Kind::BuiltIn) {
        callback(BuiltIn(parsed.number));
        return;
    }
    std::string name = parsed.fileName;
    std::filesystem::path path = headPicLocalCacheDir() + name;
    std::error_code error;
    // A file in the cache settles the result: if it cannot be read or decoded the default picture
    // is given, and no download is started.
    if (std::filesystem::exists(path, error)) {
        auto bytes = ReadCapped(path);
        auto sprite = bytes ? DecodeHeadPic(*bytes) : nullptr;
        // Renewing the time on each successful use keeps pictures still in use out of
        // DeleteTimeOutFile's reach.
        if (sprite) SetFileLastAccessTime(name, engine::DateTime::Now());
        callback(sprite ? sprite : DefaultPicture());
        return;
    }
    engine::WebRequest::GetImage(DownloadHeadPicUrl(name))
        .SetMaxBodyBytes(MaxHeadPicBytes)
        .Send([name, callback = std::move(callback)](const engine::WebResponse& response) {
            if (!response.ok) return;  // the caller keeps its picture
            // The body is decoded before it is cached, so only bytes that gave a sprite are
            // written. The sprite is delivered even if the write fails, since WriteCache's result
            // is not needed here.
            auto sprite = DecodeHeadPic(response.body);
            if (!sprite) {
                callback(DefaultPicture());
                return;
            }
            WriteCache(name, response.body);
            callback(sprite);
        });
}

void ProjectCommonFunction::LocalCoustomHeadPic(CodeCallback callback) {
    TakeAndRead([callback = std::move(callback)](std::vector<std::uint8_t> bytes) {
        // The name is the digest of the JPEG bytes, so storing identical bytes again reuses the
        // same file and code.
        std::string name = Util::MD5Bytes(bytes) + ".jpg";
        if (!WriteCache(name, bytes)) return;
        if (callback) callback(true, HeadPicCode::CustomCode(name));
    });
}

// Uploads the encoded photo, then caches the local bytes under the name the server answers with,
// so LoadHeadPic can later show the picture without downloading it. Once a photo is ready, any
// failure from there on shows the tip and reports (false, "").
void ProjectCommonFunction::CoustomHeadPic(CodeCallback callback) {
    TakeAndRead([callback = std::move(callback)](std::vector<std::uint8_t> bytes) {
        // Copies the callback instead of moving it, because the response handler also needs it for
        // the success case.
        auto fail = [callback] {
            TipUIManagerCtrl::instance()->ShowErrorTip("Upload HeadPic Error!", {}, "Error");
            if (callback) callback(false, "");
        };
        engine::WebRequest::PostForm(UploadHeadPicUrl(),
                                     {engine::WebFormField::File("file", bytes, "temp.jpg", "image/jpeg"),
                                      engine::WebFormField::Text("extend", ".jpg")})
            .Send([bytes, callback, fail](const engine::WebResponse& response) {
                // Surrounding white space is trimmed first because the answer becomes part of a
                // file name. In the test that follows, WriteCache stands last, so nothing is
                // written unless the request succeeded and the name was accepted.
                const std::string md5(engine::text::Trim(response.Text()));
                std::string name = md5 + ".jpg";
                // The server's name becomes a file and a key: only the digest form is taken.
                if (!response.ok || !HeadPicCode::IsCustomFileName(name) || !WriteCache(name, bytes)) {
                    fail();
                    return;
                }
                if (callback) callback(true, HeadPicCode::CustomCode(name));
            });
    });
}
