/*
 * Runs an HTTP server on its own thread and answers the game's requests from a few fields that the
 * test sets. The handler copies each request into a Request and passes it to Handle, which records
 * it, applies the current mode and then picks a reply by path. One mutex guards the mode, the
 * recorded requests, the pictures and the canned answers, because the server's threads and the
 * test's thread share them.
 */
#include "HttpFixture.h"

#include <httplib.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/Util.h"

std::string HttpFixture::Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign: "%41" becomes "A", while a
        // cut-off "%4" at the end is copied as it stands. A plus sign stays a plus sign.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

HttpFixture::HttpFixture() : server(std::make_unique<httplib::Server>()) {
    server->set_keep_alive_max_count(1);  // stop() need not wait for idle connections
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.path = req.path;
        r.contentType = req.get_header_value("Content-Type");
        r.body = req.body;
        r.decoded = Decode(req.body);
        // The three maps share the part's name as their key; if a name is sent twice, the last
        // part wins.
        for (const auto& [name, file] : req.files) {
            r.fields[name] = file.content;
            r.fileNames[name] = file.filename;
            r.partTypes[name] = file.content_type;
        }
        std::string reply, type = "text/plain";
        int status = 200;
        // The path is taken from req, not from r, because r is moved away in the same call.
        Handle(req.path, std::move(r), reply, status, type);
        res.status = status;
        res.set_content(reply, type);
    };
    for (const char* path :
         {"/Player/Register", "/Player/SubmitFriendCode", "/Player/GetInvitReward", "/uploadpic", "/channel"})
        server->Post(path, handler);
    server->Get(R"(/downloadpic/(.*))", handler);
    // Binding comes before the thread starts, so the port is already known when the constructor
    // returns.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() before the accept loop runs would leave listen_after_bind waiting for ever.
    while (!server->is_running()) std::this_thread::yield();
}

HttpFixture::~HttpFixture() {
    {
        // Setting the flag under the lock means a handler about to sleep cannot miss the wake-up.
        // A handler still held would keep its worker busy, and the join below would not return.
        std::lock_guard guard(lock);
        stopping = true;
    }
    released.notify_all();
    server->stop();
    thread.join();
}

void HttpFixture::SetKnownFriendCodes(std::vector<std::string> codes) {
    std::lock_guard guard(lock);
    knownFriendCodes = std::move(codes);
}

void HttpFixture::SetMode(Mode m) {
    std::lock_guard guard(lock);
    mode = m;
    // Forgets an earlier Release; otherwise a new Hold would let its requests straight through.
    release = false;
}

void HttpFixture::SetChannelReply(std::string bytes) {
    std::lock_guard guard(lock);
    channelReply = std::move(bytes);
}

void HttpFixture::Release() {
    {
        std::lock_guard guard(lock);
        release = true;
    }
    released.notify_all();
}

std::vector<HttpFixture::Request> HttpFixture::Requests() const {
    std::lock_guard guard(lock);
    return requests;
}

int HttpFixture::Count(const std::string& path) const {
    std::lock_guard guard(lock);
    int n = 0;
    for (const auto& r : requests) n += r.path == path;
    return n;
}

void HttpFixture::Handle(const std::string& path, Request request, std::string& reply, int& status,
                         std::string& type) {
    std::unique_lock guard(lock);
    // Recorded before any waiting or failing, so the test can count a request that is still held
    // or that got an error.
    requests.push_back(request);
    // The wait gives up the lock, so the test can go on calling the other methods. Hold ends on
    // Release or shutdown, NoAnswer only on shutdown; both then go on to the normal reply.
    if (mode == Mode::Hold || mode == Mode::NoAnswer)
        released.wait(guard, [&] { return stopping || (mode == Mode::Hold && release); });
    if (mode == Mode::ServerError) {
        status = 500;
        reply = "server error";
        return;
    }
    if (mode == Mode::NotJson) {
        reply = "<html>not json</html>";
        return;
    }
    type = "application/json";
    if (path == "/Player/Register") {
        // With exceptions turned off, bad JSON yields a discarded value, which is not an object
        // and so gets the "bad record" reply.
        auto record = nlohmann::json::parse(request.decoded, nullptr, false);
        bool ok = record.is_object() && record.contains("UniqueId");
        reply = ok ? R"({"SC":1,"EC":0,"EM":null,"A":"gid-1001","B":"K7Q2ZX","C":null})"
                   : R"({"SC":0,"EC":2,"EM":"bad record"})";
    } else if (path == "/Player/SubmitFriendCode") {
        auto tuple = nlohmann::json::parse(request.decoded, nullptr, false);
        const std::string code = tuple.is_object() ? tuple.value("B", "") : "";
        bool ok = knownFriendCodes.empty() ? code.size() == 6
                                           : std::find(knownFriendCodes.begin(), knownFriendCodes.end(),
                                                       code) != knownFriendCodes.end();
        reply = ok ? R"({"SC":1,"EC":0,"EM":null})" : R"({"SC":0,"EC":3,"EM":"unknown code"})";
    } else if (path == "/Player/GetInvitReward") {
        // This is the id that the register reply hands out; any other body gets an A of 0.
        reply = request.decoded == "gid-1001" ? R"({"SC":1,"EC":0,"EM":null,"A":2})"
                                              : R"({"SC":0,"EC":0,"EM":null,"A":0})";
    } else if (path == "/channel") {
        type = "application/octet-stream";
        reply = channelReply;
    } else if (path == "/uploadpic") {
        auto file = request.fields.find("file");
        auto ext = request.fields.find("extend");
        if (file == request.fields.end() || ext == request.fields.end() || ext->second != ".jpg") {
            status = 400;
            return;
        }
        std::vector<std::uint8_t> bytes(file->second.begin(), file->second.end());
        // The name depends on the bytes, as the extension is fixed by now, so the same picture
        // sent twice lands on the same entry.
        std::string name = Util::MD5Bytes(bytes) + ext->second;
        pictures[name] = file->second;
        type = "text/plain";
        reply = name;
    } else {  // /downloadpic/<name>
        auto it = pictures.find(path.substr(std::string("/downloadpic/").size()));
        if (it == pictures.end()) {
            status = 404;
            return;
        }
        type = "image/jpeg";
        reply = it->second;
    }
}

#if defined(__SANITIZE_THREAD__)
// Debian ships cpp-httplib as an uninstrumented shared library: the sanitizer sees the server's worker
// threads copy request bytes but not the synchronisation inside the library. Only the test server uses it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
