// The engine's own HTTP client: its response reader and address handling on their own, then the server
// behaviours that matter through WebRequest, once through the engine's client and once through libcurl, with
// the same expectations, against a scripted server on 127.0.0.1 that can misbehave.
#include "engine/net/HttpClient.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/net/WebRequest.h"
#include "WebRequestTesting.h"

namespace {

using namespace std::chrono_literals;
using engine::detail::HttpResponseReader;

// ---- the reader, fed whole and one byte at a time ----

struct ReaderCase {
    const char* name;
    std::string bytes;
    // Leads to a call of End(). A failing case without it must fail from its bytes alone.
    bool closeAfter;  // the peer closes after the bytes
    bool done;
    // Stays 0 when the reply fails before its head is accepted, and holds the received code when
    // the failure comes later, in the framing or the body.
    long status;
    std::string body;
    std::string error;  // part of the error when !done
};

TEST(HttpResponseReader, ReadsEveryFramingAndFailsBrokenOnes) {
    // Twice the reader's cap of 1000 bytes. As a chunk its size line reads 7d0, which is
    // hexadecimal for 2000.
    const std::string big(2000, 'h');
    // Several cases sit right at a limit. A declared length of 1001 must fail from the header,
    // with no body byte sent. A chunk size of 1 followed by fifteen zeros is 2 to the power 60,
    // one more than 60 bits can hold. A body cut after 3 of 10 bytes must report the 7 that are
    // missing.
    std::vector<ReaderCase> cases = {
        {"content length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, true, 200, "hello", ""},
        {"bytes past the length are ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA", false, true,
         200, "ok", ""},
        {"chunked with extensions and trailers",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;x=y\r\n world\r\n0\r\nX-T: 1\r\n\r\n",
         false, true, 200, "hello world", ""},
        {"chunked wins over a length", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n"
         "2\r\nok\r\n0\r\n\r\n", false, true, 200, "ok", ""},
        {"until the connection closes", "HTTP/1.0 200 OK\r\n\r\nto the end", true, true, 200, "to the end", ""},
        {"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, true, 200, "ok", ""},
        {"interim reply skipped", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 1\r\n\r\nx",
         false, true, 201, "x", ""},
        {"no body for 204", "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n", false, true, 204, "", ""},
        {"folded header line", "HTTP/1.1 200 OK\r\nX-A: one\r\n two\r\nContent-Length: 0\r\n\r\n", false, true, 200,
         "", ""},
        {"empty reply", "", true, false, 0, "", "Empty reply"},
        {"closed in the head", "HTTP/1.1 200 OK\r\nContent-", true, false, 0, "", "closed"},
        {"closed in a length body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true, false, 200, "",
         "7 bytes remaining"},
        {"closed in a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhe", true, false, 200, "",
         "outstanding"},
        {"not HTTP", "SSH-2.0-x\r\n\r\n", false, false, 0, "", "status line"},
        {"bad status code", "HTTP/1.1 2x0 OK\r\n\r\n", false, false, 0, "", "status line"},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: 12a\r\n\r\n", false, false, 200, "", "Content-Length"},
        {"conflicting lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false, false,
         200, "", "Content-Length"},
        {"equal lengths are one", "HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nab", false, true, 200, "ab", ""},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, false, 200, "",
         "chunk size"},
        {"chunk size beyond 60 bits", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000000000000000\r\n",
         false, false, 200, "", "chunk size"},
        {"chunk without its line end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokXX", false, false,
         200, "", "chunk"},
        {"endless chunk size line",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(5000, 'e'), false, false, 200, "",
         "longer than"},
        {"length over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 1001\r\n\r\n", false, false, 200, "",
         "body larger"},
        {"chunks over the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n" + big, false, false,
         200, "", "body larger"},
        {"close-delimited over the cap", "HTTP/1.0 200 OK\r\n\r\n" + big, true, false, 200, "", "body larger"},
        {"head over the cap", "HTTP/1.1 200 OK\r\nX-Big: " + std::string(70000, 'a') + "\r\n\r\n", false, false, 0,
         "", "headers larger"},
        {"endless trailers", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" +
         std::string(70000, 't') + "\r\n\r\n", false, false, 200, "", "trailer"},
        {"protocol switch unasked", "HTTP/1.1 101 Switching Protocols\r\n\r\n", false, false, 0, "", "switched"},
    };
    for (const ReaderCase& c : cases) {
        // Feeding single bytes puts a break at every possible place, inside line ends, chunk sizes
        // and header names, so the reader has to carry its state from one call to the next. The
        // outcome must match that of one whole feed.
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byteByByte ? ", byte by byte" : ", whole"));
            HttpResponseReader reader(1000);
            if (byteByByte) {
                for (char ch : c.bytes)
                    if (!reader.Feed(&ch, 1)) break;
            } else {
                reader.Feed(c.bytes.data(), c.bytes.size());
            }
            // End of input is a result of its own: it completes a body that has no stated length
            // and breaks one that still owes bytes.
            if (c.closeAfter) reader.End();
            EXPECT_EQ(reader.Done(), c.done) << reader.Error();
            // Failure is expected to be the exact opposite of completion, so a reader that merely
            // waits for more bytes passes in neither kind of case.
            EXPECT_EQ(reader.Failed(), !c.done);
            EXPECT_EQ(reader.Status(), c.status);
            if (c.done) {
                EXPECT_EQ(std::string(reader.Body().begin(), reader.Body().end()), c.body);
            }
            if (!c.done) {
                EXPECT_NE(reader.Error().find(c.error), std::string::npos) << reader.Error();
            }
        }
    }
}

TEST(HttpResponseReader, KeepsHeadersByNameInAnyCaseTheLastWinning) {
    HttpResponseReader reader(100);
    // Location comes twice in different case, and the later value must win. White space around a
    // value is trimmed, while the space before the semicolon inside it is kept.
    std::string bytes = "HTTP/1.1 302 Found\r\nlocation: /a\r\nContent-Type:  text/plain ; x=1 \r\nLOCATION: /b\r\n"
                        "Content-Length: 0\r\n\r\n";
    reader.Feed(bytes.data(), bytes.size());
    ASSERT_TRUE(reader.Done());
    EXPECT_EQ(reader.Header("Location"), "/b");
    EXPECT_EQ(reader.Header("content-type"), "text/plain ; x=1");
    EXPECT_EQ(reader.Header("Set-Cookie"), std::nullopt);
}

// ---- addresses ----

TEST(HttpUrl, SplitsHttpAddressesAndRefusesBrokenOnes) {
    struct Case {
        const char* url;
        bool ok;
        std::string host;
        int port;
        std::string target;
        // Tells the two kinds of refusal apart. An address with user details or a non-ASCII host
        // is not taken by this parser but is marked for libcurl; the others refused in the table
        // are refused outright.
        bool forCurl;
    };
    // Dot segments are resolved in the path but left alone in the query, so /a/./b/../c?x=1&y=../z
    // becomes /a/c?x=1&y=../z, and the fragment is dropped. Steps above the root stop at the root.
    // Non-ASCII bytes are percent-encoded in the path and kept as they are in the query. An empty
    // port means 80, and 65536 is one past the largest port.
    std::vector<Case> cases = {
        {"http://127.0.0.1:8080/Player/Register", true, "127.0.0.1", 8080, "/Player/Register", false},
        {"HTTP://Example.test", true, "Example.test", 80, "/", false},
        {"http://h/a/./b/../c?x=1&y=../z#frag", true, "h", 80, "/a/c?x=1&y=../z", false},
        {"http://h/../../up", true, "h", 80, "/up", false},
        {"http://h/dir/", true, "h", 80, "/dir/", false},
        {"http://h/x\xc3\xa9?q=\xc3\xa9", true, "h", 80, "/x%c3%a9?q=\xc3\xa9", false},
        {"http://h/a b", false, "", 0, "", false},
        {"http://[::1]:81/x", true, "::1", 81, "/x", false},
        {"http://h?q", true, "h", 80, "/?q", false},
        {"http://h:/x", true, "h", 80, "/x", false},
        {"http://user:pw@h/x", false, "", 0, "", true},
        {"http://b\xc3\xbcro.test/", false, "", 0, "", true},
        {"http:///x", false, "", 0, "", false},
        {"http://h:65536/", false, "", 0, "", false},
        {"http://h:8x/", false, "", 0, "", false},
        {"http://h/a\r\nInjected: 1", false, "", 0, "", false},
        {"http://ho st/", false, "", 0, "", false},
        {"http://[::1/", false, "", 0, "", false},
        {"https://h/", false, "", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        bool forCurl = false;
        auto url = engine::detail::ParseHttpUrl(c.url, &error, &forCurl);
        ASSERT_EQ(url.has_value(), c.ok) << error;
        EXPECT_EQ(forCurl, c.forCurl);
        // A refusal must say why. There is no parsed address to compare then, so the loop goes on
        // to the next case.
        if (!url) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
    }
    // The host is stored without its brackets, so they have to be put back for the header. The
    // default port 80 is left out, and the error pointer may be null.
    EXPECT_EQ(engine::detail::ParseHttpUrl("http://[::1]:81/", nullptr)->HostHeader(), "[::1]:81");
    EXPECT_EQ(engine::detail::ParseHttpUrl("http://h:80/", nullptr)->HostHeader(), "h");
}

TEST(HttpUrl, ResolvesRedirectLocationsAgainstTheRequest) {
    // The base has a port, two directories, a file part and a query, so that each form of location
    // shows which of these it keeps. A bare name replaces what follows the last slash, giving
    // /a/b/d, while a lone query keeps the path and replaces just the old query.
    const std::string base = "http://h:1/a/b/c?q=1";
    EXPECT_EQ(engine::detail::ResolveLocation(base, "http://o/x"), "http://o/x");
    EXPECT_EQ(engine::detail::ResolveLocation(base, "HTTPS://o/x"), "HTTPS://o/x");
    EXPECT_EQ(engine::detail::ResolveLocation(base, "//o:2/x"), "http://o:2/x");
    EXPECT_EQ(engine::detail::ResolveLocation(base, "/x?y"), "http://h:1/x?y");
    EXPECT_EQ(engine::detail::ResolveLocation(base, "d"), "http://h:1/a/b/d");
    EXPECT_EQ(engine::detail::ResolveLocation(base, "../d"), "http://h:1/a/b/../d");  // dots go when it is sent
    EXPECT_EQ(engine::detail::ResolveLocation(base, "?z"), "http://h:1/a/b/c?z");
    // A base with no path still needs a slash between the host and the new name.
    EXPECT_EQ(engine::detail::ResolveLocation("http://h", "d"), "http://h/d");
}

TEST(HttpUrl, FileAddressesGiveTheirLocalPath) {
    std::string error;
    // The path is percent-decoded after the query and fragment are cut off. The host may be absent
    // or localhost; another host is refused, and so is an encoded zero byte, which would end the
    // path early in a C call.
    EXPECT_EQ(engine::detail::FileUrlPath("file:///tmp/a%20b.jpg?x#y", &error), "/tmp/a b.jpg");
    EXPECT_EQ(engine::detail::FileUrlPath("file://localhost/x", &error), "/x");
    EXPECT_EQ(engine::detail::FileUrlPath("file:////x", &error), "//x");  // "file:///" + an absolute path
    EXPECT_EQ(engine::detail::FileUrlPath("file://other/x", &error), std::nullopt);
    EXPECT_EQ(engine::detail::FileUrlPath("file:///a%00b", &error), std::nullopt);
    EXPECT_EQ(engine::detail::FileUrlPath("file://x", &error), std::nullopt);
}

TEST(HttpMultipart, EscapesNamesSoNoneCanEndItsPartHeader) {
    std::vector<std::uint8_t> bytes = {'v'};
    // A raw quote would close the name, and a raw line break would end the header line. In names
    // and file names they become %22 and %0D%0A, while the content type simply loses its line
    // break and reads image/jpegZ: 1 on one line.
    std::string body = engine::detail::MultipartBody(
        {{"a\"b\r\nX: y", &bytes, "", ""}, {"f", &bytes, "n\".jpg", "image/jpeg\r\nZ: 1"}}, "BOUND");
    EXPECT_EQ(body,
              "--BOUND\r\nContent-Disposition: form-data; name=\"a%22b%0D%0AX: y\"\r\n\r\nv\r\n"
              "--BOUND\r\nContent-Disposition: form-data; name=\"f\"; filename=\"n%22.jpg\"\r\n"
              "Content-Type: image/jpegZ: 1\r\n\r\nv\r\n--BOUND--\r\n");
}

// ---- a scripted server ----

struct Received {
    std::string method;
    std::string path;
    // Runs from the request line up to and including the blank line, so a test can search for a
    // header between its line breaks.
    std::string head;
    std::string body;
};

// Answers each connection with what `script` gives for its request; "" closes without a word, and a reply
// ending in "<hold>" sends what comes before it and then keeps the connection open, silent, until the server
// stops. Every socket is on 127.0.0.1 and every wait ends when the server stops.
class ScriptedServer {
public:
    using Script = std::function<std::string(const Received&)>;

    // The eventfd is the stop signal shared by the threads. It starts at 0, which poll does not
    // report as readable.
    explicit ScriptedServer(Script script) : script(std::move(script)), stop(::eventfd(0, EFD_CLOEXEC)) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed port asks the kernel for a free one, which getsockname reads back below, so
        // servers running at the same time do not clash.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 64) != 0)
            ADD_FAILURE() << "no listening socket";
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, once the listener and the port are set, because the thread uses the
        // listener straight away.
        acceptor = std::thread([this] { Accept(); });
    }
    // The order matters. The write wakes the waiting threads, and since nobody reads the eventfd
    // it stays readable for later waits too. The acceptor is joined first because it alone adds to
    // the list of connections; the descriptors are closed once no thread can use them.
    ~ScriptedServer() {
        std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(stop, &one, sizeof one);
        acceptor.join();
        for (auto& t : connections) t.join();
        ::close(listener);
        ::close(stop);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Port() const { return port; }
    // Returns a copy made under the lock, as connection threads may still be adding requests.
    std::vector<Received> Requests() {
        std::lock_guard guard(lock);
        return received;
    }

private:
    // Waits for fd to be readable; false once the server stops.
    bool Wait(int fd) {
        // The second entry watches the stop signal, and the wait has no timeout. If both
        // descriptors are ready, stopping wins.
        pollfd fds[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        // Tries again when poll itself fails, as it does when a signal interrupts it.
        while (::poll(fds, 2, -1) < 0) {
        }
        return !(fds[1].revents & POLLIN);
    }

    void Accept() {
        while (Wait(listener)) {
            int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // Each connection gets its own thread, so a reply that is held open does not keep
            // other clients waiting.
            connections.emplace_back([this, fd] {
                // Serve has several early returns, so the descriptor is closed here, once for
                // whichever way it ends.
                Serve(fd);
                ::close(fd);
            });
        }
    }

    // Reads one request, asks the script for the reply and sends it. It returns without answering
    // if the client closes, the server stops or more than 1 MiB has gathered before the request is
    // complete.
    void Serve(int fd) {
        Received r;
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t bodyLength = 0;
        while (true) {
            // Tested before waiting, so a request without a body is answered as soon as its head
            // is in. Until a length header is seen, the body counts as 0 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + bodyLength) break;
            if (data.size() > (1u << 20) || !Wait(fd)) return;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
            // The search covers everything received so far, so a blank line split between two
            // reads is still found.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                headEnd += 4;
                r.head = data.substr(0, headEnd);
                // The leading line break ties the match to the start of a header line. Two
                // spellings are tried, as the clients may write the name differently.
                std::size_t at = r.head.find("\r\nContent-Length: ");
                if (at == std::string::npos) at = r.head.find("\r\ncontent-length: ");
                // 18 is the length of the searched text: 2 for the line break, 14 for the name, 2
                // for the colon and space. The number parser then stops at the end of the line.
                if (at != std::string::npos) bodyLength = std::stoul(r.head.substr(at + 18));
            }
        }
        r.method = r.head.substr(0, r.head.find(' '));
        // For "GET /length HTTP/1.1" the method has 3 characters, so the path starts at 4 and runs
        // to the space at 11.
        std::size_t pathStart = r.method.size() + 1;
        r.path = r.head.substr(pathStart, r.head.find(' ', pathStart) - pathStart);
        r.body = data.substr(headEnd, bodyLength);
        // Runs on the connection's thread and outside the lock, so several calls can overlap. A
        // script must not change shared state without its own guard.
        std::string reply = script(r);
        {
            std::lock_guard guard(lock);
            // Recorded before the first byte of the reply goes out, so a test that has its
            // response also finds the request in the list.
            received.push_back(r);
        }
        // The marker is 6 characters long and is cut off before sending. What precedes it may be
        // nothing at all, which gives a server that accepts a request and stays silent.
        bool hold = reply.size() >= 6 && reply.compare(reply.size() - 6, 6, "<hold>") == 0;
        if (hold) reply.resize(reply.size() - 6);
        for (std::size_t sent = 0; sent < reply.size();) {
            // A send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error return; otherwise SIGPIPE could end the whole test
            // process.
            ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up (a head over its cap)
            sent += static_cast<std::size_t>(n);
        }
        if (hold) {
            // Reads and drops what arrives, to notice when the client closes its end.
            while (Wait(fd)) {
                if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return;
            }
        }
    }

    Script script;
    int stop;
    int listener = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<std::thread> connections;  // the acceptor's; joined once it has ended
    // Guards the received list, which connection threads write and the test reads.
    std::mutex lock;
    std::vector<Received> received;
};

std::string Gzip(const std::string& text) {
    z_stream z{};
    // The 31 is the largest window, 15 bits, plus 16, which tells zlib to write a gzip header and
    // trailer in place of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // The 256 spare bytes leave room for the wrapper and for text that does not shrink, so a
    // single deflate call can finish the stream.
    std::string out(256 + text.size(), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer to what was written; the count is read before the stream is released.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The server takes one request a connection and says so, or a client keeping the connection would send the
// next request down it and meet the close.
std::string Reply(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Chooses the reply by path. Well-formed replies go through Reply, which works out the length,
// while the ones written out by hand have other framing or are broken on purpose. It reads its
// arguments and changes nothing shared, so connection threads may call it at the same time.
std::string Behaviour(const Received& r, const std::string& zipped) {
    const std::string& p = r.path;
    if (p == "/length") return Reply("200 OK", "Content-Type: text/plain\r\n", "hello");
    if (p == "/chunked")
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n";
    if (p == "/close") return "HTTP/1.0 200 OK\r\n\r\nuntil the close";
    // Promises 100 bytes, sends 5 and closes.
    if (p == "/cut") return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort";
    if (p == "/cut-chunk") return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhe";
    if (p == "/nothing") return "";
    if (p == "/huge-head") return "HTTP/1.1 200 OK\r\nX-Big: " + std::string(1 << 20, 'a') + "\r\n\r\n";
    if (p == "/silent") return "<hold>";
    // Sends 3 of the 10 promised bytes and then goes quiet, so a timeout strikes after the head
    // has arrived and the status is known.
    if (p == "/drip") return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc<hold>";
    if (p == "/redirect") return Reply("302 Found", "Location: /length\r\n", "moved");
    if (p == "/redirect-303") return Reply("303 See Other", "Location: /method\r\n", "");
    if (p == "/redirect-307") return Reply("307 Temporary Redirect", "Location: /method\r\n", "");
    // Taken against /redirect-relative/a, this leads up one level to /length.
    if (p == "/redirect-relative/a") return Reply("301 Moved", "Location: ../length\r\n", "");
    if (p == "/loop") return Reply("302 Found", "Location: /loop\r\n", "");
    if (p == "/to-file") return Reply("302 Found", "Location: file:///etc/hostname\r\n", "");
    // Echoes the method and body, so a test can see from the response what a redirected request
    // turned into.
    if (p == "/method") return Reply("200 OK", "", r.method + " " + r.body);
    if (p == "/gzip") return Reply("200 OK", "Content-Encoding: gzip\r\nContent-Type: text/plain\r\n", zipped);
    if (p == "/missing") return Reply("404 Not Found", "", "nope");
    if (p == "/continue") return "HTTP/1.1 100 Continue\r\n\r\n" + Reply("200 OK", "", "ok");
    if (p == "/not-http") return "SSH-2.0-server\r\n\r\n";
    if (p == "/big") return Reply("200 OK", "", std::string(5000, 'b'));
    // The chunk size 1388 is hexadecimal for 5000, the size of the body that follows.
    if (p == "/big-chunks")
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + std::string(5000, 'b') + "\r\n0\r\n\r\n";
    // A path without a script still gets an answer that names it, so a mistyped path shows up as a
    // clear failure and not as a wait.
    return Reply("500 Internal Server Error", "", "no script for " + p);
}

using webtest::PumpUntil;
using webtest::Result;

// Which path the requests take: the engine's client, or libcurl as before it.
class ThreadedHttpBehaviour : public testing::TestWithParam<bool> {
protected:
    // The thread running the test becomes the main thread before a request is sent. The route is
    // then chosen by the parameter: true sends the requests through libcurl.
    void SetUp() override {
        engine::MainThread::SetMainThreadToCurrent();
        engine::detail::RouteEveryRequestToCurl(GetParam());
    }
    // The route is process-wide state, so it is put back for the tests that follow.
    void TearDown() override { engine::detail::RouteEveryRequestToCurl(false); }

    std::vector<Result> SendAll(const std::vector<engine::WebRequest>& requests) {
        std::vector<Result> results;
        // An ASSERT macro returns from a void function and cannot be used here, since this one
        // returns the results.
        EXPECT_TRUE(webtest::SendAll(requests, results));
        return results;
    }

    // Declared before the server, whose threads read it. Members are destroyed in reverse order,
    // so the server joins its threads while this text still exists.
    const std::string zipped = Gzip("a body the client passes on as it came");
    ScriptedServer server{[this](const Received& r) { return Behaviour(r, zipped); }};
};

}  // namespace

TEST_P(ThreadedHttpBehaviour, ServersThatMatterGiveTheSameResultsOnBothPaths) {
    struct Case {
        const char* name;
        engine::WebRequest request;
        bool ok;
        long status;       // -1: any
        std::string body;  // when ok
        std::string error;  // part of it when !ok
    };
    using engine::WebRequest;
    const std::string port = std::to_string(server.Port());
    // The cases hold for both routes, so an expectation may not depend on wording or a status that
    // differs between them. A status of -1 leaves it unchecked. The two timeouts of 0.3 s separate
    // a server that stays silent, status 0, from one that stops inside the body, status 200.
    std::vector<Case> cases = {
        {"content length", WebRequest::Get(server.Url("/length")), true, 200, "hello", ""},
        {"chunked", WebRequest::Get(server.Url("/chunked")), true, 200, "hello world", ""},
        {"until the close", WebRequest::Get(server.Url("/close")), true, 200, "until the close", ""},
        {"closed early", WebRequest::Get(server.Url("/cut")), false, 200, "", ""},
        {"closed in a chunk", WebRequest::Get(server.Url("/cut-chunk")), false, 200, "", ""},
        {"closed without a reply", WebRequest::Get(server.Url("/nothing")), false, 0, "", "Empty reply"},
        {"oversized headers", WebRequest::Get(server.Url("/huge-head")), false, -1, "", ""},
        {"never answers", WebRequest::Get(server.Url("/silent")).SetTimeout(0.3), false, 0, "", "timed out"},
        {"stops mid-body", WebRequest::Get(server.Url("/drip")).SetTimeout(0.3), false, 200, "", "timed out"},
        {"redirect", WebRequest::Get(server.Url("/redirect")), true, 200, "hello", ""},
        {"relative redirect", WebRequest::Get(server.Url("/redirect-relative/a")), true, 200, "hello", ""},
        {"303 turns a POST into a GET", WebRequest::PostText(server.Url("/redirect-303"), "b", "text/plain"), true,
         200, "GET ", ""},
        {"307 keeps the POST", WebRequest::PostText(server.Url("/redirect-307"), "b", "text/plain"), true, 200,
         "POST b", ""},
        {"redirect loop", WebRequest::Get(server.Url("/loop")), false, 302, "", "redirects"},
        {"redirect to a file", WebRequest::Get(server.Url("/to-file")), false, 302, "", ""},
        {"gzip body as it came", WebRequest::Get(server.Url("/gzip")), true, 200, zipped, ""},
        {"error status keeps its body", WebRequest::Get(server.Url("/missing")), false, 404, "", "HTTP 404"},
        {"interim reply", WebRequest::Get(server.Url("/continue")), true, 200, "ok", ""},
        {"not an HTTP server", WebRequest::Get(server.Url("/not-http")), false, 0, "", ""},
        {"length over the cap", WebRequest::Get(server.Url("/big")).SetMaxBodyBytes(1000), false, -1, "",
         "body larger than 1000 bytes"},
        {"chunks over the cap", WebRequest::Get(server.Url("/big-chunks")).SetMaxBodyBytes(1000), false, -1, "",
         "body larger than 1000 bytes"},
        {"a name looked up", WebRequest::Get("http://localhost:" + port + "/length"), true, 200, "hello", ""},
        {"no scheme is http", WebRequest::Get("127.0.0.1:" + port + "/length"), true, 200, "hello", ""},
        {"a name and no scheme", WebRequest::Get("localhost:" + port + "/length"), true, 200, "hello", ""},
    };
    std::vector<WebRequest> requests;
    for (auto& c : cases) requests.push_back(c.request);
    std::vector<Result> outcomes = SendAll(requests);
    // Results are matched with cases by position, so they must come back in the order of the
    // requests, whichever finished first.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const engine::WebResponse& r = outcomes[i].response;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // An error text must be there exactly when the request failed.
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
        if (c.status >= 0) {
            EXPECT_EQ(r.status, c.status);
        }
        if (c.ok) {
            EXPECT_EQ(r.Text(), c.body);
        }
        if (!c.ok) {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
    EXPECT_EQ(outcomes[0].response.contentType, "text/plain");
    // Index 16 is the 404 case and index 0 above is the first one, so adding or moving cases in
    // the table means changing these numbers. A failed status still hands over the body the server
    // sent.
    EXPECT_EQ(outcomes[16].response.Text(), "nope");
}

TEST_P(ThreadedHttpBehaviour, SendsTheHeadersAndBodiesTheServerExpects) {
    using engine::WebRequest;
    std::vector<WebRequest> requests = {
        WebRequest::Get(server.Url("/length")).SetHeader("X-Token", "abc"),
        WebRequest::PostText(server.Url("/method"), "k=v&x=%20", "application/x-www-form-urlencoded"),
        WebRequest::PostForm(server.Url("/method"), {engine::WebFormField::Text("extend", ".jpg")}),
    };
    std::vector<Result> outcomes = SendAll(requests);
    for (auto& o : outcomes) EXPECT_TRUE(o.response.ok) << o.response.error;
    std::vector<Received> got = server.Requests();
    ASSERT_EQ(got.size(), 3u);
    std::map<std::string, Received> byBody;
    // Separate threads serve the connections, so the order of arrival is not fixed. The method
    // plus the first three bytes of the body tells the requests apart: GET, POSTk=v and POST---,
    // the last from the dashes that open a multipart body.
    for (auto& r : got) byBody[r.method + r.body.substr(0, 3)] = r;
    const Received& get = byBody["GET"];
    EXPECT_NE(get.head.find("\r\nX-Token: abc\r\n"), std::string::npos) << get.head;
    EXPECT_NE(get.head.find("\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"), std::string::npos);
    const Received& text = byBody["POSTk=v"];
    EXPECT_EQ(text.body, "k=v&x=%20");
    EXPECT_NE(text.head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    const Received& form = byBody["POST---"];
    std::size_t at = form.head.find("Content-Type: multipart/form-data; boundary=");
    ASSERT_NE(at, std::string::npos) << form.head;
    // The client chooses the boundary, so the test reads it back from the header; 44 is the length
    // of the text searched for above. The whole body can then be compared byte for byte.
    std::string boundary = form.head.substr(at + 44, form.head.find("\r\n", at) - at - 44);
    EXPECT_EQ(form.body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"extend\"\r\n\r\n.jpg\r\n--" +
                             boundary + "--\r\n");
}

// "Threaded" first: the ThreadSanitizer run picks suites by that prefix.
INSTANTIATE_TEST_SUITE_P(ThreadedPaths, ThreadedHttpBehaviour, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in place of an index.
                             return info.param ? "ThroughLibcurl" : "ThroughOwnClient";
                         });

// A header that would smuggle another into the request is refused, not sent.
TEST(ThreadedHttpClient, RefusesHeadersWithLineBreaks) {
    engine::MainThread::SetMainThreadToCurrent();
    ScriptedServer server([](const Received&) { return Reply("200 OK", "", "x"); });
    Result o;
    engine::WebRequest::Get(server.Url("/")).SetHeader("X-A", "1\r\nX-Injected: 2").Send(webtest::Into(o));
    // The refusal arrives through the callback like another result, so the test has to pump for
    // it.
    ASSERT_TRUE(PumpUntil([&] { return o.called; }));
    EXPECT_FALSE(o.response.ok);
    EXPECT_NE(o.response.error.find("refused"), std::string::npos) << o.response.error;
    // The server records a request before it answers, so an empty list shows that none was
    // received in full.
    EXPECT_TRUE(server.Requests().empty());
}

// file:// reads: a regular file within the cap; a missing one, a folder, one over the cap and a pipe (which
// would block a reader for ever) fail at once.
TEST(ThreadedHttpClient, FileAddressesReadRegularFilesOnly) {
    engine::MainThread::SetMainThreadToCurrent();
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    auto dir = std::filesystem::temp_directory_path() / ("httpclient-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "a b.txt", std::ios::binary) << "file body"; }
    // No writer ever opens this pipe, so a plain blocking open for reading would not return.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The temporary directory's absolute path brings the third slash. The encoded %20 in the cases
    // stands for the space in the file's name.
    const std::string base = "file://" + dir.string() + "/";
    struct Case {
        const char* name;
        engine::WebRequest request;
        bool ok;
        std::string text;  // the body when ok, part of the error when not
    };
    std::vector<Case> cases = {
        {"a file", engine::WebRequest::Get(base + "a%20b.txt"), true, "file body"},
        {"missing", engine::WebRequest::Get(base + "none.txt"), false, "Couldn't open"},
        {"a folder", engine::WebRequest::Get(base), false, "not a regular file"},
        {"over the cap", engine::WebRequest::Get(base + "a%20b.txt").SetMaxBodyBytes(4), false, "body larger"},
        {"a pipe", engine::WebRequest::Get(base + "pipe"), false, "not a regular file"},
        {"another host", engine::WebRequest::Get("file://elsewhere/x"), false, "hostname"},
    };
    std::vector<engine::WebRequest> requests;
    for (auto& c : cases) requests.push_back(c.request);
    std::vector<Result> outcomes;
    ASSERT_TRUE(webtest::SendAll(requests, outcomes));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const engine::WebResponse& r = outcomes[i].response;
        EXPECT_EQ(r.ok, cases[i].ok) << r.error;
        // A file read has no HTTP status, so 0 is expected on success as well as on failure.
        EXPECT_EQ(r.status, 0);
        if (cases[i].ok) {
            EXPECT_EQ(r.Text(), cases[i].text);
        }
        if (!cases[i].ok) {
            EXPECT_NE(r.error.find(cases[i].text), std::string::npos) << r.error;
        }
    }
    std::filesystem::remove_all(dir);
}

// A process that makes only plain http:// and file:// requests never loads libcurl: run in a fresh process,
// as other tests here load it. The server ends before the exit, so no thread outlives the process's end.
void SendPlainRequestsAndExit() {
    // Starts as failure and becomes 0 only when every condition below holds, a finished wait
    // included.
    int code = 1;
    {
        engine::MainThread::SetMainThreadToCurrent();
        ScriptedServer server([](const Received&) { return Reply("200 OK", "", "x"); });
        Result web, file, refused;
        engine::WebRequest::Get(server.Url("/length")).Send(webtest::Into(web));
        engine::WebRequest::Get("file:///proc/self/status").Send(webtest::Into(file));
        // Nothing is expected to listen on this port. The failed connection is part of the test:
        // an error must not make the client turn to libcurl either.
        engine::WebRequest::Get("http://127.0.0.1:1/").Send(webtest::Into(refused));
        bool done = PumpUntil([&] { return web.called && file.called && refused.called; });
        // With RTLD_NOLOAD, dlopen gives a handle just when the library is already in the process,
        // so asking does not load it.
        bool loaded = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr;
        // The parent matches the text "libcurl not loaded" in this output, so the two must be
        // changed together.
        std::cerr << "web: " << web.response.error << "; file: " << file.response.error << "; libcurl "
                  << (loaded ? "loaded" : "not loaded") << "\n";
        if (done && web.response.ok && file.response.ok && !refused.response.ok && !loaded) code = 0;
    }
    std::exit(code);
}

TEST(ThreadedHttpClient, PlainRequestsNeverLoadLibcurl) {
    // The threadsafe style runs the test binary anew for the child. A plain fork would inherit a
    // libcurl that an earlier test had loaded into the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendPlainRequestsAndExit(), testing::ExitedWithCode(0), "libcurl not loaded");
}
