#pragma once
// HTTP requests (and file:// reads) run by a worker thread: plain http:// and file:// on the engine's own
// client (HttpClient.h), anything else (https://) on libcurl, loaded only then. Build a request, then Send
// it: the completion runs on the main thread in a later frame (MainThread::Post), and never once its owner
// object is destroyed. Time-outs, transport errors, HTTP error statuses and oversized bodies come back as
// error text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;
namespace detail {
class WebJobs;
class WebWorker;
class CurlWorker;
}

struct WebResponse {
    bool ok = false;    // completed with a status below 400 (or a file read)
    long status = 0;    // the HTTP status; 0 when no reply came
    std::string error;  // empty when ok
    std::vector<std::uint8_t> body;
    std::string contentType;

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

struct WebFormField {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string fileName;     // set: the field is a file part
    std::string contentType;  // of a file part; default application/octet-stream

    static WebFormField Text(std::string name, const std::string& value);
    static WebFormField File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                             std::string contentType = "application/octet-stream");
};

// What Send returns: poll it from a routine (co_await Until(...)) or ignore it. Main thread only.
class WebRequestHandle {
public:
    bool IsDone() const { return done; }
    const WebResponse& Response() const { return response; }
    void Abort();  // the completion will not run

private:
    friend class WebRequest;
    friend class detail::WebJobs;
    bool done = false;
    WebResponse response;
    std::shared_ptr<struct WebRequestShared> shared;
};

class WebRequest {
public:
    static constexpr double DefaultTimeoutSeconds = 30;
    static constexpr std::size_t DefaultMaxBodyBytes = 16u << 20;

    static WebRequest PostText(std::string url, std::string body, std::string contentType);
    static WebRequest PostForm(std::string url, std::vector<WebFormField> fields);  // multipart/form-data
    static WebRequest Get(std::string url);
    static WebRequest GetImage(std::string url);  // as Get; a body that is not a PNG or JPEG is an error

    WebRequest& SetTimeout(double seconds);  // the whole exchange; 0 waits for ever
    WebRequest& SetMaxBodyBytes(std::size_t bytes);
    WebRequest& SetHeader(std::string name, std::string value);

    const std::string& Url() const { return url; }

    // Hands the request to the worker. done runs on the main thread; with an owner it is dropped when the
    // owner is destroyed first.
    std::shared_ptr<WebRequestHandle> Send(std::function<void(const WebResponse&)> done,
                                           const Object* owner = nullptr) const;

    // Requests handed to the worker and not yet completed (any thread).
    static int InFlight();

private:
    friend struct WebRequestJob;
    friend class detail::WebJobs;
    friend class detail::WebWorker;
    friend class detail::CurlWorker;
    enum class Method { Get, PostText, PostForm };
    WebRequest(Method method, std::string url) : method(method), url(std::move(url)) {}

    Method method;
    std::string url;
    std::string body;
    std::string contentType;
    std::vector<WebFormField> fields;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = DefaultTimeoutSeconds;
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
    bool imageOnly = false;
};

}  // namespace engine
