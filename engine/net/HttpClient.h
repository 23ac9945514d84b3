#pragma once
// The engine's own HTTP/1.1 client, for plain http:// addresses (and file:// reads): the web worker uses it
// so that a run making only such requests never loads libcurl. It behaves as the libcurl path does for the
// requests WebRequest makes: redirects, time-outs, the body cap, statuses and errors (net/README.md).
//
// Everything here is the worker thread's; the parts are separate so that tests can drive each one.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/socket.h>

namespace engine::detail {

// "http://host[:port]/path?query" split; the fragment is dropped. `target` is what the request line asks
// for (the path, "/" when empty, without "." and ".." segments, then the query), encoded as libcurl does.
struct HttpUrl {
    std::string host;  // an IPv6 literal without its brackets
    int port = 80;
    std::string target = "/";
    bool ipv6 = false;

    std::string HostHeader() const;  // host[:port], bracketed for IPv6
};

// The scheme before "://" in lower case ("http", "https", "file", ...), empty when there is none.
std::string UrlScheme(std::string_view url);

// Parses an http:// address; nullopt with the reason in *error when it is not one. An address this client
// leaves to libcurl (a user name in it, a host name beyond ASCII) sets *forCurl as well.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string* error, bool* forCurl = nullptr);

// The absolute address a Location header points to from `base` (absolute, "//host/..", "/path" or relative).
std::string ResolveLocation(std::string_view base, std::string_view location);

// The local path of a file:// address (host empty or localhost; %xx undone), or nullopt with the reason.
std::optional<std::string> FileUrlPath(std::string_view url, std::string* error);

// multipart/form-data as libcurl writes it: one part per field, a file part with its file name and type.
struct FormPart {
    std::string name;
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::string fileName;  // empty: a text part
    std::string contentType;
};
std::string MultipartBody(const std::vector<FormPart>& parts, const std::string& boundary);

// Reads one response from the bytes a connection delivers, in pieces of any size. Every buffer it keeps is
// bounded: the head by maxHeadBytes, a chunk's size line by a few kilobytes, the body by maxBodyBytes.
class HttpResponseReader {
public:
    static constexpr std::size_t DefaultMaxHeadBytes = 64u << 10;

    HttpResponseReader(std::size_t maxBodyBytes, std::size_t maxHeadBytes = DefaultMaxHeadBytes)
        : maxBody(maxBodyBytes), maxHead(maxHeadBytes) {}

    // The response's body is absent whatever its headers say (a reply to HEAD; not used by WebRequest).
    void SetNoBody() { noBody = true; }

    // Takes the next bytes; false once the response is complete or failed (then the rest is not read).
    bool Feed(const char* data, std::size_t size);
    // The peer closed the connection: completes a body read to the end, or fails.
    void End();

    bool Done() const { return state == State::Done; }
    bool Failed() const { return state == State::Failed; }
    bool HeadRead() const { return status != 0; }  // a final (non-1xx) status line and its headers
    bool TooLarge() const { return tooLarge; }
    const std::string& Error() const { return error; }

    long Status() const { return status; }
    // The value of the last header of that name (any case), trimmed; nullopt when absent.
    std::optional<std::string> Header(std::string_view name) const;
    std::vector<std::uint8_t>& Body() { return body; }  // empty once failed
    std::size_t BytesReceived() const { return received; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailers, Done, Failed };
    bool Fail(std::string why);
    bool TakeHead();
    bool Append(const char* data, std::size_t size);
    bool Line(std::string& line, const char*& data, const char* end, std::size_t cap, const char* what);

    std::size_t maxBody;
    std::size_t maxHead;
    bool noBody = false;
    State state = State::Head;
    std::string head;  // the head read so far, up to maxHead
    std::string line;  // a chunk size or trailer line read so far
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    bool untilClose = false;
    int interim = 0;  // 1xx replies skipped
    std::uint64_t remaining = 0;  // of the Content-Length, or of the current chunk
    std::vector<std::uint8_t> body;
    std::size_t received = 0;
    bool tooLarge = false;
    std::string error;
};

// The time-out text both paths give, after "timed out: ".
std::string TimeoutText(std::chrono::milliseconds elapsed, std::size_t bytesReceived);

// A name looked up on a thread of its own, so a slow resolver holds up neither the worker nor its time-outs.
// Numeric addresses are taken at once. `Fd()` becomes readable once the result is in.
class HostLookup {
public:
    static std::unique_ptr<HostLookup> Start(const std::string& host, int port, std::string* error);
    ~HostLookup();
    int Fd() const;
    // The addresses once the lookup is over (empty with the reason in *error when it failed); nullopt while
    // it runs.
    std::optional<std::vector<sockaddr_storage>> Result(std::string* error) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

// One request over one connection of its own, without blocking: the worker polls Fd() for Events() and calls
// Step() when poll reports anything (and once at the start). The caller keeps the time-out.
class HttpExchange {
public:
    HttpExchange(HttpUrl url, std::string request, std::size_t maxBodyBytes);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    int Fd() const { return fd >= 0 ? fd : (lookup ? lookup->Fd() : -1); }
    short Events() const;
    // True once finished: the reader is done, or the exchange failed (Error() or the reader's).
    bool Step();
    bool Finished() const { return state == State::Finished; }
    bool Ok() const { return error.empty() && reader.Done(); }
    std::string Error() const;
    HttpResponseReader& Reader() { return reader; }

private:
    enum class State { Lookup, Connecting, Sending, Receiving, Finished };
    bool Fail(std::string why);
    bool ConnectNext();
    bool Receive();
    void Close();

    HttpUrl url;
    std::string request;
    std::size_t sent = 0;
    HttpResponseReader reader;
    State state = State::Lookup;
    std::unique_ptr<HostLookup> lookup;
    std::vector<sockaddr_storage> addresses;
    std::size_t nextAddress = 0;
    int connectError = 0;
    int fd = -1;
    std::string sendError;
    std::string error;
};

// For tests: every request goes through libcurl, as all did before this client.
void RouteEveryRequestToCurl(bool on);

}  // namespace engine::detail
