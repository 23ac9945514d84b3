#pragma once
// A real web and resource server for the tests (cpp-httplib on 127.0.0.1, a free port): "/Player/Register",
// "/Player/SubmitFriendCode", "/Player/GetInvitReward" answer with the reply envelope, "/uploadpic" keeps a
// picture under the MD5 of its bytes + ".jpg" and "/downloadpic/<name>" serves it. Misbehaves on command.
// Runs on its own threads; every method may be called from the test's thread.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

class HttpFixture {
public:
    enum class Mode { Normal, ServerError, NotJson, Hold, NoAnswer };
    struct Request {
        std::string path;
        std::string contentType;
        std::string body;                           // as received
        std::string decoded;                        // the body with its %xx escapes undone
        std::map<std::string, std::string> fields;  // multipart parts: name -> content
        std::map<std::string, std::string> fileNames;
        std::map<std::string, std::string> partTypes;
    };

    HttpFixture();
    ~HttpFixture();
    int Port() const { return port; }
    void SetMode(Mode mode);
    void Release();                           // lets held replies go
    void SetChannelReply(std::string bytes);  // what "/channel" answers
    // Friend codes the server knows; any code of 6 characters while the list is empty.
    void SetKnownFriendCodes(std::vector<std::string> codes);
    std::vector<Request> Requests() const;
    int Count(const std::string& path) const;

    static std::string Decode(const std::string& text);

private:
    void Handle(const std::string& path, Request request, std::string& reply, int& status, std::string& type);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex lock;
    std::condition_variable released;
    bool release = false;
    bool stopping = false;
    Mode mode = Mode::Normal;
    std::vector<Request> requests;
    std::map<std::string, std::string> pictures;
    std::string channelReply;
    std::vector<std::string> knownFriendCodes;
};
