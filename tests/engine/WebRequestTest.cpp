/*
 * Sends requests through engine::WebRequest to an HTTP server running inside the test process, and
 * to file and https addresses, and checks what comes back. A test hands Into(result) to Send and
 * then calls PumpUntil, which runs the main thread's posted calls until the results it waits for
 * are filled in. The fixture therefore names the test's own thread as the main thread before a
 * request is sent. Into captures its Result by reference, so the Result has to outlive the
 * request's completion.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/net/CurlLibrary.h"
#include "WebRequestTesting.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// A real HTTP server on 127.0.0.1; "/hold" answers only once Release() is called (or the server stops).
class TestServer {
public:
    TestServer() {
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Content type and body are joined with a bar, so one comparison covers both. A form
            // body of a%20b must come back as a%20b, which shows it was not percent-encoded a
            // second time.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(lock);
            // This runs on one of the server's worker threads while Files() is called from the
            // test's thread, hence the lock.
            files = req.files;
            res.set_content("got", "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length matters: the first byte is zero, so a string built from the bare
            // literal would be empty.
            res.set_content(std::string("\x00\x01\x02\xff", 4), "application/octet-stream");
        });
        server.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            // The eight-byte PNG signature and four filler bytes: enough to be accepted as an
            // image, though it is no complete picture.
            res.set_content(std::string("\x89PNG\r\n\x1a\n....", 12), "image/png");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100000, 'b'), "text/plain");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock guard(lock);
            // The predicate also covers a Release() that came before the request: release stays
            // true, so later calls answer at once. While blocked, wait gives the lock up, so /form
            // and Files() are not held up.
            released.wait(guard, [this] { return release; });
            res.set_content("late", "text/plain");
        });
        server.set_keep_alive_max_count(
            1);  // one request per connection, so stop() need not wait for idle ones
        // The system picks a free port, so test runs side by side do not collide. Binding happens
        // before the thread starts, so port is final by the time Url() can be used.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the accept loop runs would leave listen_after_bind waiting for ever.
        while (!server.is_running()) std::this_thread::yield();
    }
    // The order matters. A handler still blocked in /hold would keep the server from finishing, so
    // it is released first; the join then ends the listening thread before the members it uses are
    // destroyed.
    ~TestServer() {
        Release();
        server.stop();
        thread.join();
    }
    void Release() {
        {
            // Setting the flag under the lock keeps a handler from missing the wake-up between
            // testing the flag and going to sleep.
            std::lock_guard guard(lock);
            release = true;
        }
        released.notify_all();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Returns a copy, so the caller can search it without holding the lock.
    httplib::MultipartFormDataMap Files() {
        std::lock_guard guard(lock);
        return files;
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::condition_variable released;
    bool release = false;
    httplib::MultipartFormDataMap files;
};

using webtest::Into;
using webtest::PumpUntil;
using webtest::Result;

class ThreadedWebRequest : public testing::Test {
protected:
    void SetUp() override { engine::MainThread::SetMainThreadToCurrent(); }
    // A new server for each test, so a released /hold or received form parts do not carry over to
    // the next one.
    TestServer server;
};

}  // namespace

TEST_F(ThreadedWebRequest, PostsTextAndCompletesOnTheMainThreadInAFrame) {
    Result r;
    engine::WebRequest::PostText(server.Url("/echo"), "a%20b", "application/x-www-form-urlencoded")
        .Send(Into(r));
    ASSERT_TRUE(PumpUntil([&] { return r.called; }));
    EXPECT_TRUE(r.onMainThread);
    EXPECT_TRUE(r.response.ok) << r.response.error;
    EXPECT_EQ(r.response.status, 200);
    EXPECT_EQ(r.response.Text(), "application/x-www-form-urlencoded|a%20b");
}

TEST_F(ThreadedWebRequest, PostsAMultipartFormWithFileAndTextParts) {
    Result r;
    // No content type is given for the file part; the server must see application/octet-stream for
    // it.
    engine::WebRequest::PostForm(server.Url("/form"),
                                 {engine::WebFormField::File("file", {1, 2, 3}, "file.dat"),
                                  engine::WebFormField::Text("extend", ".jpg")})
        .Send(Into(r));
    ASSERT_TRUE(PumpUntil([&] { return r.called; }));
    EXPECT_TRUE(r.response.ok) << r.response.error;
    auto files = server.Files();
    ASSERT_EQ(files.count("file"), 1u);
    EXPECT_EQ(files.find("file")->second.filename, "file.dat");
    EXPECT_EQ(files.find("file")->second.content_type, "application/octet-stream");
    EXPECT_EQ(files.find("file")->second.content, std::string("\x01\x02\x03"));
    ASSERT_EQ(files.count("extend"), 1u);
    EXPECT_EQ(files.find("extend")->second.content, ".jpg");
}

TEST_F(ThreadedWebRequest, GetsBytesAndImages) {
    Result bytes, png, notImage;
    engine::WebRequest::Get(server.Url("/bytes")).Send(Into(bytes));
    engine::WebRequest::GetImage(server.Url("/png")).Send(Into(png));
    // The same four bytes as in the first request: fine as plain bytes, refused as an image.
    engine::WebRequest::GetImage(server.Url("/bytes")).Send(Into(notImage));
    ASSERT_TRUE(PumpUntil([&] { return bytes.called && png.called && notImage.called; }));
    EXPECT_EQ(bytes.response.body, (Bytes{0, 1, 2, 0xff}));
    EXPECT_TRUE(png.response.ok) << png.response.error;
    EXPECT_FALSE(notImage.response.ok);
    EXPECT_EQ(notImage.response.error, "not an image");
}

TEST_F(ThreadedWebRequest, ReadsLocalFilesThroughFileAddresses) {
    auto dir = std::filesystem::temp_directory_path() / ("webrequest-" + std::to_string(::getpid()));
    // The file is then written through a temporary stream, which closes at the end of its
    // statement, so the eight bytes are in place before the request reads them.
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "pic.jpg", std::ios::binary) << std::string("\xff\xd8\xff\xe0jpeg", 8); }
    Result r;
    engine::WebRequest::GetImage("file://" + (dir / "pic.jpg").string()).Send(Into(r));
    ASSERT_TRUE(PumpUntil([&] { return r.called; }));
    EXPECT_TRUE(r.response.ok) << r.response.error;
    EXPECT_EQ(r.response.body.size(), 8u);
    std::filesystem::remove_all(dir);
}

TEST_F(ThreadedWebRequest, FailuresComeBackAsErrorText) {
    struct Case {
        const char* name;
        engine::WebRequest request;
        // A fragment looked for anywhere in the error, not the full text.
        std::string error;
        long status;  // -1: any
    };
    TestServer closed;
    std::string refusedUrl = closed.Url("/echo");
    std::vector<Case> cases = {
        {"server error", engine::WebRequest::Get(server.Url("/fail")), "HTTP 500", 500},
        {"time-out", engine::WebRequest::Get(server.Url("/hold")).SetTimeout(0.2), "timed out", 0},
        {"body over the cap", engine::WebRequest::Get(server.Url("/big")).SetMaxBodyBytes(1000),
         "body larger", -1},
        {"bad address", engine::WebRequest::Get("http://127.0.0.1:0/x"), "", 0},
        {"scheme not allowed", engine::WebRequest::Get("gopher://127.0.0.1/x"), "", 0},
    };
    // Sized before the first Send, because Into keeps a reference to each element; growing the
    // vector later would leave those references dangling.
    std::vector<Result> results(cases.size());
    // /hold is not released during this test, so only its 0.2 s time-out can end that request.
    // /big sends 100000 bytes against a cap of 1000.
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i].request.Send(Into(results[i]));
    ASSERT_TRUE(PumpUntil([&] {
        for (auto& r : results)
            if (!r.called) return false;
        return true;
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(results[i].response.ok);
        EXPECT_FALSE(results[i].response.error.empty());
        EXPECT_NE(results[i].response.error.find(cases[i].error), std::string::npos)
            << results[i].response.error;
        if (cases[i].status >= 0) {
            EXPECT_EQ(results[i].response.status, cases[i].status);
        }
    }
    // Index 0 is the server error, so that case has to stay first in the table.
    EXPECT_EQ(results[0].response.Text(), "broken");  // an error reply keeps its body
}

TEST_F(ThreadedWebRequest, ASlowReplyDoesNotHoldUpTheOthers) {
    Result slow, fast;
    // The held request goes first: if requests were served one after another, the second would not
    // finish and PumpUntil would give up after ten seconds.
    engine::WebRequest::Get(server.Url("/hold")).Send(Into(slow));
    engine::WebRequest::Get(server.Url("/bytes")).Send(Into(fast));
    ASSERT_TRUE(PumpUntil([&] { return fast.called; }));
    EXPECT_FALSE(slow.called);
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return slow.called; }));
    EXPECT_EQ(slow.response.Text(), "late");
}

TEST_F(ThreadedWebRequest, NoCompletionRunsForADestroyedOwnerOrAnAbortedRequest) {
    struct Owner : engine::Object {};
    auto owner = std::make_unique<Owner>();
    Result owned, aborted, witness;
    engine::WebRequest::Get(server.Url("/bytes")).Send(Into(owned), owner.get());
    auto handle = engine::WebRequest::Get(server.Url("/bytes")).Send(Into(aborted));
    handle->Abort();
    // The owner goes away before PumpUntil runs any posted call, so its completion cannot have run
    // earlier.
    owner.reset();
    // Requests complete in any order; once none is in flight, every completion has been posted.
    engine::WebRequest::Get(server.Url("/bytes")).Send(Into(witness));
    ASSERT_TRUE(PumpUntil([&] { return witness.called && engine::WebRequest::InFlight() == 0; }));
    // Picks up a completion posted between PumpUntil's last round of posted calls and its check of
    // InFlight(); without this, one that wrongly survived could go unnoticed.
    engine::MainThread::RunPosted();
    EXPECT_FALSE(owned.called);
    EXPECT_FALSE(aborted.called);
    EXPECT_FALSE(handle->IsDone());
}

// libcurl is loaded on the first request it serves (https:// here; plain http:// never needs it), once per
// process: the case of a library that cannot be loaded runs in a fresh process of its own. Every such request
// fails with the reason, none crashes or hangs.
void SendWithoutTheLibraryAndExit() {
    engine::MainThread::SetMainThreadToCurrent();
    // Has to come before the first https request, which is what triggers loading.
    engine::detail::SetCurlLibraryName("libcurl-not-installed.so.4");
    Result first;
    Result second;
    engine::WebRequest::Get("https://127.0.0.1:1/first").Send(Into(first));
    engine::WebRequest::PostText("https://127.0.0.1:1/second", "x", "text/plain").Send(Into(second));
    bool done = PumpUntil([&] { return first.called && second.called; });
    // The parent matches its pattern against this process's error stream, so the reason has to be
    // printed there.
    std::cerr << "first: " << first.response.error << "\nsecond: " << second.response.error << "\n";
    // The second request, sent after loading was already due, must report the same reason as the
    // first.
    bool failed = !first.response.ok && !second.response.ok && first.response.error == second.response.error;
    std::exit(done && failed && engine::WebRequest::InFlight() == 0 ? 0 : 1);
}

TEST(ThreadedWebRequestWithoutLibrary, EachRequestFailsWithTheReason) {
    // In this style the child starts the test binary anew and does not inherit threads or an
    // already loaded library from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendWithoutTheLibraryAndExit(), testing::ExitedWithCode(0),
                "first: libcurl-not-installed.so.4 could not be loaded: ");
}

#if defined(__SANITIZE_THREAD__)
// Debian ships cpp-httplib as an uninstrumented shared library: the sanitizer sees the server's worker threads
// copy request bytes but not the synchronisation inside the library. Only the test server uses it.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }
#endif
