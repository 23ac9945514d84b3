/*
 * Sends web requests and passes the outcome to the caller's callback. Posts and forms go straight
 * out and end in Complete; downloads and pictures first look in a map keyed by URL, where the
 * first caller starts the request and later ones join its list. The reply takes the whole list out
 * of the map and runs it. Decoded sprites also go into m_AllLoaedSprite, from which later
 * LoadSprite calls are answered. Caller code runs inside Guarded, so an exception in it is logged
 * and goes no further.
 */
#include "net/WWWResouceMannager.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/Util.h"
#include "net/NetLog.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"

namespace {

constexpr std::string_view Reserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";

// Waiting callbacks run in one loop; without this catch one that throws would keep the rest from
// being called.
template <class Fn>
void Guarded(const std::string& what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Util::LogException(what + " ----->>>: " + Util::ExceptionText(e));
    } catch (...) {
        Util::LogException(what + " ----->>>: unknown failure");
    }
}

// Replies may carry the player's new game id; outside a debug build only their size is logged.
std::string ReplyForLog(const std::string& text) {
    if (NetLog::IsDebugBuild()) return text;
    // Appended, not "(" + ...: gcc 12 warns (-Wrestrict) on the inlined insert of a literal before a temporary.
    std::string size = "(";
    size += std::to_string(text.size());
    size += " bytes)";
    return size;
}

}  // namespace

// Works byte by byte, so a UTF-8 character gives one escape for each of its bytes: "a&é" becomes
// "a%26%c3%a9".
std::string WWWResouceMannager::FormEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    // unsigned char matters: as a negative char, a byte above 127 would give Hex a negative index.
    for (unsigned char c : text) {
        if (c < 33 || c > 126 || Reserved.find(static_cast<char>(c)) != std::string_view::npos) {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// ok tells the callback only that the request succeeded. With envelope set, a reply whose SC is 5
// is logged as a failure yet still arrives as true with its full text, so the caller has to read
// SC itself.
void WWWResouceMannager::Complete(const TextCallback& callback, const char* logPrefix, const std::string& url,
                                  bool envelope, const engine::WebResponse& response) {
    const std::string head = std::string(logPrefix) + " <--- ";
    const std::string goesOn = "; the game goes on without it";
    if (!response.ok) {
        NetLog::Warning(head + url + " failed: " + response.error + goesOn);
        if (callback) Guarded("WWWResouceMannager callback", [&] { callback(false, response.error); });
        return;
    }
    std::string text = response.Text();
    const auto reply = envelope ? ClientServerLib::JsonHelper::FromJson<ClientServerLib::MessageItem<>>(text)
                                : std::nullopt;
    if (envelope && !reply)
        NetLog::Warning(head + url + " answered " + ReplyForLog(text) + ", not a JSON reply" + goesOn);
    else if (envelope && reply->SC != 1)
        NetLog::Warning(head + url + " answered a failure (SC " + std::to_string(reply->SC) + ", EC " +
                        std::to_string(reply->EC) + (reply->EM ? ", \"" + *reply->EM + "\"" : "") + ")" + goesOn);
    else
        NetLog::Warning(head + ReplyForLog(text));
    if (callback) Guarded("WWWResouceMannager callback", [&] { callback(true, text); });
}

void WWWResouceMannager::PostRequest(const std::string& url, const std::string& text, TextCallback callback) {
    NetLog::RememberPlayerSecrets();
    NetLog::Warning("PostRequestServer ---> url:" + url + "    data:" + text);
    // The whole text is encoded as one value, separators included: "a=1&b=2" leaves as
    // "a%3d1%26b%3d2". The lambda holds copies of callback and url, since the reply may come after
    // this method's arguments are gone.
    engine::WebRequest::PostText(url, FormEncode(text), "application/x-www-form-urlencoded")
        .SetTimeout(requestTimeoutSeconds)
        .Send([this, callback, url](
                  const engine::WebResponse& r) { Complete(callback, "PostRequestServer", url, true, r); },
              this);
}

void WWWResouceMannager::UpLoadFile(const std::string& url, const std::vector<std::uint8_t>& bytes,
                                    const std::string& extend, TextCallback callback) {
    if (bytes.empty()) {
        if (callback) Guarded("WWWResouceMannager callback", [&] { callback(false, ""); });
        return;
    }
    SendForm(
        url,
        {engine::WebFormField::File("file", bytes, "file.dat"), engine::WebFormField::Text("extend", extend)},
        std::move(callback));
}

void WWWResouceMannager::RequestServerForm(const std::string& url,
                                           const std::vector<engine::WebFormField>* form,
                                           TextCallback callback) {
    if (!form) {
        if (callback) Guarded("WWWResouceMannager callback", [&] { callback(false, ""); });
        return;
    }
    // The fields are copied here, so the caller may change or free its form once this returns.
    SendForm(url, *form, std::move(callback));
}

void WWWResouceMannager::SendForm(const std::string& url, std::vector<engine::WebFormField> fields,
                                  TextCallback callback) {
    NetLog::Warning("RequstServerHaveForm ---> " + url);
    engine::WebRequest::PostForm(url, std::move(fields))
        .SetTimeout(requestTimeoutSeconds)
        .Send(
            [this, callback, url](const engine::WebResponse& r) {
                Complete(callback, "RequstServerHaveForm", url, false, r);
            },
            this);
}

void WWWResouceMannager::RequestWebServer(const std::string& url, BytesCallback callback) {
    auto waiting = downloadings.find(url);
    if (waiting != downloadings.end()) {
        waiting->second.push_back(std::move(callback));
        return;
    }
    // The list has to exist before the request goes out: it marks the URL as in flight, so three
    // calls in a row cause one GET and three callbacks.
    downloadings[url].push_back(std::move(callback));
    NetLog::Warning("start DownloadFile ---> " + url);
    engine::WebRequest::Get(url)
        .SetTimeout(requestTimeoutSeconds)
        .Send(
            [this, url](const engine::WebResponse& r) {
                // Taken out of the map before the callbacks run: one that asks for the same URL
                // again then starts a fresh request instead of growing the list being walked.
                auto node = downloadings.extract(url);
                if (node.empty()) return;
                static const std::vector<std::uint8_t> none;
                for (const auto& callback : node.mapped()) {
                    if (!callback) continue;
                    Guarded("Execute LoadSprite Error url:" + url,
                            [&] { r.ok ? callback(true, r.body) : callback(false, none); });
                }
            },
            this);
}

void WWWResouceMannager::LoadSprite(const std::string& url, SpriteCallback callback) {
    // A cache hit calls back before LoadSprite returns, whereas a download calls back later;
    // callers have to cope with both.
    if (auto cached = m_AllLoaedSprite.find(url); cached != m_AllLoaedSprite.end() && callback) {
        Guarded("Execute LoadSprite Error url:" + url, [&] { callback(cached->second); });
        return;
    }
    auto waiting = m_LoadingList.find(url);
    if (waiting != m_LoadingList.end()) {
        if (callback) waiting->second.push_back(std::move(callback));
        return;
    }
    // Also made for an empty callback, which turns the call into a preload that only fills the
    // cache.
    auto& list = m_LoadingList[url];
    if (callback) list.push_back(std::move(callback));
    NetLog::Warning("request : " + url);
    engine::WebRequest::GetImage(url)
        .SetTimeout(requestTimeoutSeconds)
        .SetMaxBodyBytes(MaxPictureBytes)
        .Send(
            [this, url](const engine::WebResponse& r) {
                // Stays null when the request or the decoding fails, and the waiting callbacks are
                // given that null. A failure is not cached, so the next call asks the server
                // again.
                std::shared_ptr<engine::Sprite> sprite;
                if (!r.ok) {
                    NetLog::Warning(
                        "LoadSprite error,code:" + std::to_string(static_cast<long long>(r.status)) +
                        " request error : " + r.error);
                } else if (auto texture = engine::Texture::Decode(r.body.data(), r.body.size())) {
                    engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                                       static_cast<float>(texture->Height()));
                    sprite = engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f), 100);
                    m_AllLoaedSprite[url] = sprite;
                } else {
                    NetLog::Warning(
                        "LoadSprite error,code:" + std::to_string(static_cast<long long>(r.status)) +
                        " request error : not a readable image");
                }
                auto node = m_LoadingList.extract(url);
                if (node.empty()) return;
                for (const auto& callback : node.mapped())
                    if (callback) Guarded("Execute LoadSprite Error url:" + url, [&] { callback(sprite); });
            },
            this);
}

void WWWResouceMannager::SetIcon(const std::string& url, engine::Image* icon) {
    // A Ref rather than the bare pointer, because the image may be destroyed while the picture
    // loads; target.Get() is tested before use.
    engine::Ref<engine::Image> target(icon);
    LoadSprite(url, SpriteCallback::Function(
                        [target](std::shared_ptr<engine::Sprite> sprite) {
                            if (auto* image = target.Get(); image && sprite) image->sprite = sprite;
                        },
                        this));
}

void WWWResouceMannager::RemoveCache(const std::string& url) {
    // Only the cache's share goes: holders of the sprite keep theirs, and a load in flight still
    // puts its result back here.
    m_AllLoaedSprite.erase(url);
}
