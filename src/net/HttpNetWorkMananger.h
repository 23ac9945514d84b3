#pragma once
// A form-POST messaging channel: each request posts "msgId" and "json"; a reply is read with the binary
// buffer as a 16-bit reply id, an 8-bit code and a text, and handed to the callbacks of that id (code 1
// only). Failures (transport, a body of 4 bytes or less, a body that does not read) reach the request's id
// with code 0. Nothing in the game uses it. Scene singleton; main thread.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"

class HttpNetWorkMananger : public SingleObject<HttpNetWorkMananger> {
public:
    using HttpResqustCallBack = engine::Delegate<void(int id, int code, const std::string& data)>;
    using EventMap = std::map<int, std::vector<HttpResqustCallBack>>;

    void Init(const std::string& url) { _url = url; }
    void AddStringEvent(int id, HttpResqustCallBack callback);
    void RemoveStringEvent(int id, const HttpResqustCallBack& callback);
    void SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callback = {},
                           const std::string& specialUrl = "");

    static void DoRemoveEvent(EventMap& map, int id, const HttpResqustCallBack& callback);
    static void ExecuteMessage(EventMap& map, int id, int code, const std::string& data);

private:
    void Fail(int id, const std::string& error, const HttpResqustCallBack& callback);

    std::string _url;
    EventMap _stringEvents;
};
