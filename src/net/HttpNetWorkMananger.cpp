/*
 * Posts a message with a numeric id as a web form and hands out the reply. Listeners are kept per
 * id, and ExecuteMessage calls them before the callback that was given with the request. Failures
 * go the same way through Fail, with code 0 and the error text in place of the data.
 */
#include "net/HttpNetWorkMananger.h"

#include "engine/core/DateTime.h"
#include "engine/net/WebRequest.h"
#include "framework/ByteBuffer.h"
#include "framework/Util.h"
#include "net/NetLog.h"
#include "net/WWWResouceMannager.h"

void HttpNetWorkMananger::AddStringEvent(int id, HttpResqustCallBack callback) {
    _stringEvents[id].push_back(std::move(callback));
}

void HttpNetWorkMananger::RemoveStringEvent(int id, const HttpResqustCallBack& callback) {
    DoRemoveEvent(_stringEvents, id, callback);
}

void HttpNetWorkMananger::DoRemoveEvent(EventMap& map, int id, const HttpResqustCallBack& callback) {
    auto it = map.find(id);
    if (it == map.end()) return;
    // An empty callback stands for all of them and drops the whole id.
    if (!callback) {
        map.erase(it);
        return;
    }
    // Removes every equal entry, so a callback added twice is gone after one call.
    std::erase(it->second, callback);
    if (it->second.empty()) map.erase(it);
}

void HttpNetWorkMananger::ExecuteMessage(EventMap& map, int id, int code, const std::string& data) {
    auto it = map.find(id);
    if (it == map.end()) return;
    auto callbacks = it->second;  // a callback may add or remove others
    // The last added runs first. Each call is guarded by itself, so a std::exception from one does
    // not stop the rest, and a callback removed during the run is still called from the copy.
    for (auto c = callbacks.rbegin(); c != callbacks.rend(); ++c) {
        if (!*c) continue;
        try {
            (*c)(id, code, data);
        } catch (const std::exception& e) {
            Util::LogException(e);
        }
    }
}

void HttpNetWorkMananger::Fail(int id, const std::string& error, const HttpResqustCallBack& callback) {
    NetLog::Warning("request id(" + std::to_string(id) + ") fail, error(" + error + ")");
    // Listeners are looked up under the request's id here, while a good reply uses the id it
    // carries.
    ExecuteMessage(_stringEvents, id, 0, error);
    if (callback) callback(id, 0, error);
}

void HttpNetWorkMananger::SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callback,
                                            const std::string& specialUrl) {
    std::string url =
        (specialUrl.empty() ? _url : specialUrl) + "?tt=" + std::to_string(engine::DateTime::Now().Ticks());
    // Encoding keeps an & or = inside msg from splitting the form field.
    std::string form = "msgId=" + std::to_string(id) + "&json=" + WWWResouceMannager::FormEncode(msg);
    NetLog::Warning("http request: url(" + url + ") id(" + std::to_string(id) + ") success ----->>> " + msg);
    engine::WebRequest::PostText(url, form, "application/x-www-form-urlencoded")
        .SetTimeout(WWWResouceMannager::requestTimeoutSeconds)
        .Send(
            [this, id, callback](const engine::WebResponse& r) {
                if (!r.ok) return Fail(id, r.error, callback);
                if (r.body.size() <= 4) return Fail(id, "the respone body too less", callback);
                ByteBuffer buffer(r.body);
                int replyId = buffer.ReadShort();
                int code = buffer.ReadByte();
                std::string text = buffer.ReadString();
                // Asked once after the three reads, so no value is used unless all of them
                // succeeded.
                if (buffer.Failed()) return Fail(id, "the respone body does not read", callback);
                NetLog::Warning("http respone: id(" + std::to_string(replyId) + ") code(" +
                                std::to_string(code) + ") <<<<<------ " + text);
                // Any code but 1 ends here with the log line.
                if (code != 1) return;
                // If request 5 is answered with id 6, the listeners of 6 run and the callback gets
                // 6 too.
                ExecuteMessage(_stringEvents, replyId, 1, text);
                if (callback) callback(replyId, 1, text);
            },
            this);
}
