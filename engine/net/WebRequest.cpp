/*
 * Sends web requests off the main thread and brings each response back to it. Send copies the
 * request into a job, and Route gives that job to one of two worker threads: WebWorker for plain
 * http and file addresses, CurlWorker for what is left to libcurl. A job has one owner at a time,
 * passed along by unique_ptr, and WebWorker may pass it on to CurlWorker in the middle of a
 * redirect chain. Both workers end a job through WebJobs::Complete, which posts the response to
 * the main thread. The workers share with the caller just the abort flag and the in-flight count.
 */
#include "engine/net/WebRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpClient.h"

namespace engine {

// The one piece of state that the caller's handle and a worker both touch. It is separate from the
// handle so that a worker can test for an abort without reading the handle, which belongs to the
// main thread.
struct WebRequestShared {
    std::atomic<bool> aborted{false};
};

// Everything one request needs from Send to its callback. libcurl is given raw pointers to the
// job, its error buffer and its body, so a job must stay at one address while a transfer runs;
// moving the unique_ptr keeps it there.
struct WebRequestJob {
    WebRequest request;
    std::shared_ptr<WebRequestHandle> handle;  // read and written on the main thread only
    std::shared_ptr<WebRequestShared> shared;
    Delegate<void(const WebResponse&)> done;
    WebResponse response;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headerList = nullptr;
    std::size_t maxBodyBytes = 0;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    // A job that has already followed two redirects in WebWorker arrives at libcurl with 3, so the
    // chain as a whole keeps its limit of 5.
    long maxRedirects = 5;  // fewer once the engine's client has followed some before handing it over

    ~WebRequestJob() {
        // Only a loaded library makes these.
        if (!mime && !headerList && !easy) return;
        const detail::CurlApi& curl = *detail::Curl();
        // The form and the header list are released before the easy handle that refers to them.
        // This runs after the handle has left the multi handle.
        if (mime) curl.mime_free(mime);
        if (headerList) curl.slist_free_all(headerList);
        if (easy) curl.easy_cleanup(easy);
    }
};

namespace detail {

namespace {

// Raised in Send and lowered in Complete, so each path that ends a job has to go through Complete
// exactly once.
std::atomic<int> inFlight{0};
std::atomic<bool> everyRequestThroughCurl{false};

// Looks at the leading bytes only: four of the PNG signature, though at least eight must be
// present, or three for JPEG. It does not decode anything, so a damaged image with a good start
// still passes.
bool IsImage(const std::vector<std::uint8_t>& b) {
    bool png = b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
    bool jpeg = b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
    return png || jpeg;
}

}  // namespace

// What both workers do with a job's end.
class WebJobs {
public:
    // A reply that came: an error status, or an image request's body that is not one, fails it.
    static void Conclude(WebResponse& res, const WebRequest& request);
    // Hands the response (ok, or with its error set) to the main thread.
    static void Complete(std::unique_ptr<WebRequestJob> job);
    // Gives the job to the engine's client, or to libcurl for what only it serves.
    static void Route(std::unique_ptr<WebRequestJob> job);
};

// The status is tested before the body, so a 404 whose body is an HTML page reports "HTTP 404" and
// not "not an image". The body stays in the response in either case. A 3xx reply that was not
// followed is below 400 and counts as a success.
void WebJobs::Conclude(WebResponse& res, const WebRequest& request) {
    if (res.status >= 400)
        res.error = "HTTP " + std::to_string(res.status);
    else if (request.imageOnly && !IsImage(res.body))
        res.error = "not an image";
    else
        res.ok = true;
}

void WebJobs::Complete(std::unique_ptr<WebRequestJob> job) {
    // Lowered here on the calling thread, before the posted function runs: InFlight() can already
    // be 0 while a callback is still waiting for the main thread.
    inFlight.fetch_sub(1);
    MainThread::Post([handle = std::move(job->handle), shared = std::move(job->shared), done = std::move(job->done),
                      response = std::move(job->response)]() mutable {
        // Tested again on the main thread, because an abort may come after the worker finished but
        // before this runs. The callback is then skipped and the handle never becomes done.
        if (shared->aborted.load()) return;
        handle->done = true;
        // The handle is filled before the callback runs, so the callback sees the same response
        // through the handle as through its argument.
        handle->response = std::move(response);
        done(handle->response);
    });
}

namespace {

// libcurl honours these for plain http: such a request keeps going through it, and its proxy.
bool ProxyFromEnvironment() {
    // The upper-case HTTP_PROXY is left out on purpose: libcurl ignores that spelling for plain
    // http. A variable that is set but empty counts as unset.
    for (const char* name : {"http_proxy", "all_proxy", "ALL_PROXY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::string TooLargeText(std::size_t cap) {
    return "body larger than " + std::to_string(cap) + " bytes";
}

// libcurl's write callback. A return value other than the length offered makes libcurl fail the
// transfer, and tooLarge tells Finish why.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<WebRequestJob*>(user);
    std::size_t length = size * count;
    // Tested before the insert, so the body never exceeds the cap. With a cap of 10 and 8 bytes
    // stored, a piece of 4 gives 12 and is refused whole.
    if (job->response.body.size() + length > job->maxBodyBytes) {
        job->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    job->response.body.insert(job->response.body.end(), data, data + length);
    return length;
}

// A non-zero return makes libcurl abort the transfer. The job then ends through Finish like any
// other failure, and Complete drops the callback.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebRequestJob*>(user)->shared->aborted.load() ? 1 : 0;
}

}  // namespace

// The libcurl worker, for what the engine's own client leaves to it (https:// and the like): a thread driving
// a curl multi handle, made on the first such request. The thread loads libcurl before anything else;
// requests sent meanwhile wait in `incoming`. When the library cannot be loaded, every request fails with the
// reason.
class CurlWorker {
public:
    // The local static is built on the first call, so neither the thread nor libcurl exists until
    // some request needs them.
    static CurlWorker& Get() {
        static CurlWorker worker;
        return worker;
    }

    void Add(std::unique_ptr<WebRequestJob> job) {
        const CurlApi* api = nullptr;
        CURLM* wake = nullptr;
        {
            // curl and multi are copied under the same lock that guards their setting in Run, so a
            // non-null wake always comes with a usable api. The wake-up itself is sent after the
            // lock is released.
            std::lock_guard guard(lock);
            incoming.push_back(std::move(job));
            api = curl;
            wake = multi;
        }
        if (wake)
            api->multi_wakeup(wake);
        else
            arrived.notify_one();  // still loading, or failed to load
    }

private:
    CurlWorker() : thread([this] { Run(); }) {}
    ~CurlWorker() {
        CURLM* wake = nullptr;
        {
            // The flag is atomic but is still set under the lock: FailAll tests it under that lock
            // before sleeping, so the notification cannot fall between its test and its wait.
            std::lock_guard guard(lock);
            stopping.store(true);
            wake = multi;
        }
        if (wake)
            curl->multi_wakeup(wake);
        else
            arrived.notify_one();
        if (thread.joinable()) thread.join();
        // After the join no other thread uses these members. Without a multi handle no transfer
        // was ever started, so there is nothing to take down.
        if (!multi) return;
        // The order matters to libcurl: easy handles leave the multi handle first, then clearing
        // the map cleans them up with their jobs, and the multi handle goes last. The jobs still
        // active here are dropped without a callback.
        for (auto& [easy, job] : active) curl->multi_remove_handle(multi, easy);
        active.clear();
        curl->multi_cleanup(multi);
    }

    void Run() {
        // Loaded even when the process is already stopping: the requests it was sent are work it had to do.
        std::string error;
        const CurlApi* api = Curl(&error);
        CURLM* handle = nullptr;
        if (api) {
            api->global_init(CURL_GLOBAL_DEFAULT);
            handle = api->multi_init();
            if (!handle) error = "libcurl could not make a multi handle";
        }
        {
            // Published together, so that Add sees both or neither. Requests queued while the
            // library was loading need no extra signal: the first Step takes them, or FailAll
            // finds `incoming` non-empty before it sleeps.
            std::lock_guard guard(lock);
            curl = api;
            multi = handle;
        }
        if (!handle) {
            FailAll(error);
            return;
        }
        while (!stopping.load()) {
            try {
                Step();
            } catch (const std::exception& e) {
                Console::Exception(std::string("WebRequest worker: ") + e.what());
            }
        }
    }

    // Stays in this loop until shutdown, so requests sent long after the failed load also get the
    // reason instead of waiting forever.
    void FailAll(const std::string& error) {
        std::unique_lock guard(lock);
        while (true) {
            arrived.wait(guard, [this] { return stopping.load() || !incoming.empty(); });
            if (stopping.load()) return;
            std::vector<std::unique_ptr<WebRequestJob>> fresh;
            fresh.swap(incoming);
            // Released while the jobs are completed, so a caller in Add is not held up by posting
            // to the main thread. It is taken again before the next wait, which needs it held.
            guard.unlock();
            for (auto& job : fresh) {
                job->response.error = error;
                WebJobs::Complete(std::move(job));
            }
            guard.lock();
        }
    }

    void Step() {
        std::vector<std::unique_ptr<WebRequestJob>> fresh;
        {
            std::lock_guard guard(lock);
            // Swapping empties the queue in one short locked step; the transfers are then set up
            // without holding the lock.
            fresh.swap(incoming);
        }
        for (auto& job : fresh) Start(std::move(job));
        int running = 0;
        // Moves every transfer on as far as it can go without blocking. Transfers that ended are
        // then collected as messages and matched to their jobs by easy handle.
        curl->multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            auto job = std::move(it->second);
            active.erase(it);
            curl->multi_remove_handle(multi, job->easy);
            Finish(std::move(job), msg->data.result);
        }
        // Sleeps until a socket is ready, a wake-up arrives or a second has passed. A wake-up sent
        // while the thread was not polling makes the next poll return at once, so a request added
        // after the swap above is not delayed.
        curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    void Start(std::unique_ptr<WebRequestJob> job) {
        const CurlApi& c = *curl;
        const WebRequest& r = job->request;
        CURL* e = job->easy = c.easy_init();
        // The job has no easy handle here, which is why Finish tests for one before asking it for
        // a status.
        if (!e) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        c.easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Keeps libcurl from using signals for its time-outs, which would not be sound in a
        // process with several threads.
        c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the list above: a file address may be asked for directly, but a server
        // cannot redirect a request to one.
        c.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        c.easy_setopt(e, CURLOPT_MAXREDIRS, job->maxRedirects);
        c.easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorText);
        c.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        c.easy_setopt(e, CURLOPT_WRITEDATA, job.get());
        c.easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        c.easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        c.easy_setopt(e, CURLOPT_XFERINFODATA, job.get());
        // Refuses early when the server announces a size over the cap. OnBody still has to count,
        // since a reply need not announce its length.
        c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        // Zero means no time limit, so the option is then left unset.
        if (r.timeoutSeconds > 0)
            c.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        for (const auto& [name, value] : r.headers)
            job->headerList = c.slist_append(job->headerList, (name + ": " + value).c_str());
        switch (r.method) {
            case WebRequest::Method::Get:
                break;
            case WebRequest::Method::PostText:
                job->headerList = c.slist_append(job->headerList, ("Content-Type: " + r.contentType).c_str());
                // The size is given explicitly so that a body with zero bytes in it is sent whole
                // and not cut at the first one.
                c.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                // libcurl keeps this pointer and does not copy the text. The body belongs to the
                // job, which outlives the transfer.
                c.easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
                break;
            case WebRequest::Method::PostForm:
                job->mime = c.mime_init(e);
                for (const auto& f : r.fields) {
                    curl_mimepart* part = c.mime_addpart(job->mime);
                    c.mime_name(part, f.name.c_str());
                    // Unlike the text body above, the bytes are copied into the part by libcurl.
                    c.mime_data(part, reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
                    if (!f.fileName.empty()) {
                        c.mime_filename(part, f.fileName.c_str());
                        c.mime_type(part, f.contentType.c_str());
                    }
                }
                c.easy_setopt(e, CURLOPT_MIMEPOST, job->mime);
                break;
        }
        // Set once the list is complete. libcurl reads it during the transfer without copying it,
        // so it is freed only in the job's destructor.
        if (job->headerList) c.easy_setopt(e, CURLOPT_HTTPHEADER, job->headerList);
        if (c.multi_add_handle(multi, e) != CURLM_OK) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        active[e] = std::move(job);
    }

    // Ends a job for every outcome, including one that never started. It runs on the worker thread
    // and takes ownership, so the job is gone when it returns.
    void Finish(std::unique_ptr<WebRequestJob> job, CURLcode result) {
        const CurlApi& c = *curl;
        WebResponse& res = job->response;
        if (job->easy) {
            c.easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &res.status);
            char* type = nullptr;
            c.easy_getinfo(job->easy, CURLINFO_CONTENT_TYPE, &type);
            if (type) res.contentType = type;
        }
        if (result != CURLE_OK) {
            // Tested first because stopping in OnBody reaches this point as a plain write error,
            // whose own text would not mention the size.
            if (job->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                res.error = TooLargeText(job->request.maxBodyBytes);
            else if (result == CURLE_OPERATION_TIMEDOUT)
                res.error = std::string("timed out: ") + job->errorText;
            else
                res.error = job->errorText[0] ? job->errorText : c.easy_strerror(result);
        } else {
            WebJobs::Conclude(res, job->request);
        }
        WebJobs::Complete(std::move(job));
    }

    std::mutex lock;
    std::condition_variable arrived;                        // incoming or stopping, before the library is up
    std::vector<std::unique_ptr<WebRequestJob>> incoming;   // under lock
    const CurlApi* curl = nullptr;                          // set with multi under lock, by the worker
    CURLM* multi = nullptr;
    std::atomic<bool> stopping{false};
    std::map<CURL*, std::unique_ptr<WebRequestJob>> active;  // worker thread only
    std::thread thread;                                      // last: it starts once the rest is built
};

// The engine's own worker: one thread running every http:// exchange without blocking (poll over their
// sockets and a wake-up descriptor) and reading file:// addresses, so a slow reply never holds up the others.
// Made on the first request, it never loads libcurl; a redirect to https:// hands the job to the CurlWorker.
class WebWorker {
public:
    static WebWorker& Get() {
        static WebWorker worker;
        return worker;
    }

    void Add(std::unique_ptr<WebRequestJob> job) {
        {
            std::lock_guard guard(lock);
            incoming.push_back(std::move(job));
        }
        Wake();
    }

private:
    using Clock = std::chrono::steady_clock;
    // One http job in progress. `start` and `deadline` are set once and kept across redirects, so
    // the time-out covers the whole chain and not each hop.
    struct Active {
        std::unique_ptr<WebRequestJob> job;
        std::unique_ptr<HttpExchange> exchange;
        Clock::time_point start;
        Clock::time_point deadline;  // max() without a time-out
        int redirectsLeft = 5;
    };

    // Non-blocking, so neither a write in Wake nor the read in Step can hold up its thread.
    WebWorker() : wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread([this] { Run(); }) {}
    ~WebWorker() {
        stopping.store(true);
        Wake();
        if (thread.joinable()) thread.join();
        if (wake >= 0) ::close(wake);
    }

    // The descriptor holds a counter: several wake-ups before the worker looks add up and are
    // cleared by one read. One sent before poll is entered makes poll return at once.
    void Wake() {
        std::uint64_t one = 1;
        if (wake >= 0) [[maybe_unused]] ssize_t n = ::write(wake, &one, sizeof one);
    }

    void Run() {
        while (!stopping.load()) {
            try {
                Step();
            } catch (const std::exception& e) {
                Console::Exception(std::string("WebRequest worker: ") + e.what());
            }
        }
    }

    void Step() {
        std::vector<std::unique_ptr<WebRequestJob>> fresh;
        {
            std::lock_guard guard(lock);
            fresh.swap(incoming);
        }
        // New jobs are started before the poll list is built, so each job in `active` has its
        // entry. From here to the end of the loop below `active` must not change size, because
        // fds[i + 1] belongs to active[i].
        for (auto& job : fresh) Start(std::move(job));

        std::vector<pollfd> fds;
        // Entry 0 is the wake-up descriptor. If it is -1, poll skips it and reports no events for
        // it.
        fds.push_back({wake, POLLIN, 0});
        Clock::time_point next = Clock::time_point::max();
        for (Active& a : active) {
            fds.push_back({a.exchange->Fd(), a.exchange->Events(), 0});
            next = std::min(next, a.deadline);
        }
        // -1 lets poll sleep without limit, which is what an idle worker does until Wake is
        // called.
        int waitMs = -1;
        if (next != Clock::time_point::max()) {
            // Rounded up: with 0.4 ms left, rounding down would give a wait of 0 and spin until
            // the deadline. The clamp turns an overdue deadline into 0 and keeps the value within
            // an int.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            waitMs = static_cast<int>(std::clamp<long long>(left, 0, 60000));
        }
        // Aborts are seen within a second, as libcurl's progress calls saw them; without a wake-up descriptor
        // (none could be made) new requests are seen at least every 10 ms.
        if (!active.empty() && (waitMs < 0 || waitMs > 1000)) waitMs = 1000;
        if (wake < 0 && (waitMs < 0 || waitMs > 10)) waitMs = 10;
        ::poll(fds.data(), fds.size(), waitMs);
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] ssize_t n = ::read(wake, &count, sizeof count);
        }

        // Jobs that go on are moved into a new list and the rest are left behind, so nothing is
        // erased from `active` while its indexes are in use.
        std::vector<Active> still;
        still.reserve(active.size());
        Clock::time_point now = Clock::now();
        for (std::size_t i = 0; i < active.size(); ++i) {
            Active& a = active[i];
            // Tested first, so an aborted job gets no more work even if its reply has just
            // arrived. Destroying the old list afterwards also destroys its exchange.
            if (a.job->shared->aborted.load()) {
                a.job->response.error = "aborted";
                WebJobs::Complete(std::move(a.job));
                continue;
            }
            bool finished = a.exchange->Finished();
            if (!finished && fds[i + 1].revents != 0) finished = a.exchange->Step();
            if (finished || Redirecting(*a.exchange)) {
                if (Advance(a)) still.push_back(std::move(a));
                continue;
            }
            // Reached only when the exchange neither finished nor began a redirect, so a reply
            // completed in this round is accepted even if the deadline has just passed.
            if (now >= a.deadline) {
                TimedOut(a, now);
                continue;
            }
            still.push_back(std::move(a));
        }
        active.swap(still);
    }

    // Other 3xx codes, such as 304, are treated as ordinary replies and go on to Conclude.
    static bool IsRedirect(long status) {
        return status == 300 || status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    // A redirect is taken as soon as its head is in; its body is not read.
    static bool Redirecting(HttpExchange& exchange) {
        // Without a Location header there is nowhere to go, so such a reply is read to its end and
        // concluded like any other.
        HttpResponseReader& reader = exchange.Reader();
        return reader.HeadRead() && IsRedirect(reader.Status()) && reader.Header("Location");
    }

    void Start(std::unique_ptr<WebRequestJob> job) {
        const WebRequest& r = job->request;
        if (UrlScheme(r.url) == "file") {
            // Read on this thread within the call; the job never enters `active` and has no
            // deadline.
            ReadFile(*job);
            WebJobs::Complete(std::move(job));
            return;
        }
        Active a;
        a.start = Clock::now();
        // The clock starts when the worker takes up the job, not at Send. The limit of 1e9 seconds
        // keeps the conversion in range: with nanosecond ticks it is 1e18, and a signed 64-bit
        // count ends near 9.2e18.
        a.deadline = r.timeoutSeconds > 0
                         ? a.start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(std::min(r.timeoutSeconds, 1e9)))
                         : Clock::time_point::max();
        a.job = std::move(job);
        if (Open(a)) active.push_back(std::move(a));
    }

    // Starts the exchange for the job's current address; false when the job is over.
    bool Open(Active& a) {
        // Whenever this returns false the job has been moved out of `a`, so the caller must drop
        // `a` without touching the job.
        WebRequest& r = a.job->request;
        std::string error;
        auto url = ParseHttpUrl(r.url, &error);
        if (!url) {
            a.job->response.error = "URL rejected: " + error;
            WebJobs::Complete(std::move(a.job));
            return false;
        }
        std::string bytes = RequestBytes(r, *url, &error);
        if (!error.empty()) {
            a.job->response.error = error;
            WebJobs::Complete(std::move(a.job));
            return false;
        }
        // The address is moved only now, after RequestBytes has used it for the request line and
        // the Host header.
        a.exchange = std::make_unique<HttpExchange>(std::move(*url), std::move(bytes), r.maxBodyBytes);
        // The first Step may already end the exchange. Advance can then call Open again for a
        // redirect; this recursion is bounded by redirectsLeft.
        if (a.exchange->Step() || Redirecting(*a.exchange)) return Advance(a);
        return true;
    }

    // The exchange finished or is redirecting: follows the redirect (true: still active) or completes.
    bool Advance(Active& a) {
        HttpExchange& exchange = *a.exchange;
        HttpResponseReader& reader = exchange.Reader();
        WebRequestJob& job = *a.job;
        WebResponse& res = job.response;
        // Overwritten at each hop, so the response describes the last one. If the connection to a
        // redirect's target fails, the status is 0 and not the earlier 302.
        res.status = reader.HeadRead() ? reader.Status() : 0;
        res.contentType = reader.HeadRead() ? reader.Header("Content-Type").value_or("") : "";
        if (Redirecting(exchange)) {
            // The count starts at 5: five redirects are followed and the sixth ends the job with
            // this error.
            if (a.redirectsLeft == 0) {
                res.error = "Maximum (5) redirects followed";
                WebJobs::Complete(std::move(a.job));
                return false;
            }
            // Resolved against the address of the current hop, because r.url is replaced each
            // time; a relative Location depends on that.
            std::string next = ResolveLocation(job.request.url, *reader.Header("Location"));
            std::string scheme = UrlScheme(next);
            if (scheme != "http" && scheme != "https") {
                res.error = "redirect to a \"" + scheme + "\" address refused";
                WebJobs::Complete(std::move(a.job));
                return false;
            }
            --a.redirectsLeft;
            WebRequest& r = job.request;
            // Copied because resetting the exchange below destroys the reader. After that reset
            // neither `exchange` nor `reader` may be used.
            long status = reader.Status();
            // As libcurl: 301 and 302 turn a POST into a GET, 303 turns anything into one; 307 and 308 keep it.
            if (status == 303 || ((status == 301 || status == 302) && r.method != WebRequest::Method::Get)) {
                r.method = WebRequest::Method::Get;
                r.body.clear();
                r.contentType.clear();
                r.fields.clear();
            }
            r.url = std::move(next);
            a.exchange.reset();
            bool forCurl = false;
            // Parsed only to learn whether the address must go to libcurl. If it is malformed,
            // Open parses it again and reports the reason.
            if (scheme == "http") ParseHttpUrl(r.url, nullptr, &forCurl);
            if (scheme == "https" || forCurl) {
                HandToCurl(a);
                return false;
            }
            return Open(a);
        }
        if (!exchange.Ok()) {
            res.error = reader.TooLarge() ? TooLargeText(job.request.maxBodyBytes) : exchange.Error();
        } else {
            res.body = std::move(reader.Body());
            WebJobs::Conclude(res, job.request);
        }
        WebJobs::Complete(std::move(a.job));
        return false;
    }

    // The rest of the job, its remaining time and redirects, goes to libcurl.
    void HandToCurl(Active& a) {
        WebRequestJob& job = *a.job;
        // May be 0, in which case libcurl refuses any further redirect.
        job.maxRedirects = a.redirectsLeft;
        if (a.deadline != Clock::time_point::max()) {
            double left = std::chrono::duration<double>(a.deadline - Clock::now()).count();
            // At least a millisecond, because 0 would mean no time limit: a job whose deadline has
            // just passed gets 1 ms and so still times out.
            job.request.timeoutSeconds = std::max(left, 0.001);
        }
        CurlWorker::Get().Add(std::move(a.job));
    }

    void TimedOut(Active& a, Clock::time_point now) {
        HttpResponseReader& reader = a.exchange->Reader();
        WebResponse& res = a.job->response;
        // The head may have arrived before time ran out, so a timed-out response can still carry a
        // real status and type.
        res.status = reader.HeadRead() ? reader.Status() : 0;
        res.contentType = reader.HeadRead() ? reader.Header("Content-Type").value_or("") : "";
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - a.start);
        res.error = "timed out: " + TimeoutText(elapsed, reader.BytesReceived());
        WebJobs::Complete(std::move(a.job));
    }

    // What goes on the wire: the request line, the headers as libcurl sends them, and the body.
    static std::string RequestBytes(const WebRequest& r, const HttpUrl& url, std::string* error) {
        std::string body;
        std::string contentType;
        bool post = r.method != WebRequest::Method::Get;
        if (r.method == WebRequest::Method::PostText) {
            body = r.body;
            contentType = r.contentType;
        } else if (r.method == WebRequest::Method::PostForm) {
            std::vector<FormPart> parts;
            // Each part points at the field's bytes instead of copying them, so `r.fields` must
            // stay unchanged until the body has been built.
            for (const auto& f : r.fields) parts.push_back({f.name, &f.bytes, f.fileName, f.contentType});
            std::string boundary;
            // Drawn again until the boundary appears in none of the fields' bytes, since a match
            // inside the data would end a part too early.
            do {
                boundary = Boundary();
                body = MultipartBody(parts, boundary);
            } while (Occurs(r.fields, boundary));
            contentType = "multipart/form-data; boundary=" + boundary;
        }
        std::vector<std::pair<std::string, std::string>> fields = {{"Host", url.HostHeader()}, {"Accept", "*/*"}};
        if (post) fields.emplace_back("Content-Type", contentType);
        auto same = [](const std::string& a, const std::string& b) { return text::EqualsNoCase(a, b); };
        for (const auto& header : r.headers) {
            const std::string& name = header.first;
            const std::string& value = header.second;
            // The lengths 6 and 3 are given because the lists end in a zero byte, which a plain C
            // string would lose. A line break in a value would end the header line and turn the
            // rest into another header.
            bool bad = name.empty() || name.find_first_of(std::string(": \t\r\n\0", 6)) != std::string::npos ||
                       value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
            if (bad) {
                *error = "header \"" + name + "\" refused: a name or value with a line break or a bad character";
                return "";
            }
            // The body's framing is the client's own.
            if (same(name, "Content-Length") || same(name, "Transfer-Encoding") || same(name, "Connection") ||
                same(name, "Expect"))
                continue;
            // As libcurl: a header of the client's own name replaces it, one without a value removes it.
            std::erase_if(fields, [&](const auto& f) { return same(name, f.first); });
            // An earlier header of the caller's with the same name is erased as well, so the last
            // one wins. Setting "Accept" to an empty value sends no Accept header at all.
            if (!value.empty()) fields.emplace_back(name, value);
        }
        std::string out = (post ? "POST " : "GET ") + url.target + " HTTP/1.1\r\n";
        for (const auto& [name, value] : fields) out += name + ": " + value + "\r\n";
        // Sent even for an empty body, as "Content-Length: 0", so the server does not wait for
        // one.
        if (post) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += body;
        return out;
    }

    // 24 dashes followed by 16 hex digits, 40 characters in all. The digits are taken from the
    // lowest four bits up, so a number ending in 0x1f gives "f1" first.
    static std::string Boundary() {
        static thread_local std::mt19937_64 random{std::random_device{}()};
        static const char digits[] = "0123456789abcdef";
        std::string b(24, '-');
        std::uint64_t bits = random();
        for (int i = 0; i < 16; ++i) b += digits[(bits >> (4 * i)) & 15];
        return b;
    }

    static bool Occurs(const std::vector<WebFormField>& fields, const std::string& boundary) {
        for (const auto& f : fields) {
            std::string_view bytes(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
            if (bytes.find(boundary) != std::string_view::npos) return true;
        }
        return false;
    }

    // A file:// address, read at once and bounded by the body cap; only regular files (a pipe could block).
    static void ReadFile(WebRequestJob& job) {
        WebResponse& res = job.response;
        std::string error;
        auto path = FileUrlPath(job.request.url, &error);
        if (!path) {
            res.error = error;
            return;
        }
        // O_NONBLOCK keeps the open itself from waiting on a pipe with no writer, and O_NOCTTY
        // keeps a terminal device from becoming the process's controlling terminal.
        int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            res.error = "Couldn't open file " + *path;
            return;
        }
        struct stat info {};
        // Checks the opened descriptor and not the path, so what was checked is what is read, even
        // if the name is replaced meanwhile.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            res.error = "Couldn't open file " + *path + ": not a regular file";
            return;
        }
        std::size_t cap = job.request.maxBodyBytes;
        // Refuses a file that is already too large before any of it is read.
        if (static_cast<std::uint64_t>(info.st_size) > cap) {
            ::close(fd);
            res.error = TooLargeText(cap);
            return;
        }
        std::vector<std::uint8_t>& body = res.body;
        char buffer[16384];
        while (true) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                res.error = "Couldn't read file " + *path + ": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            if (body.size() + static_cast<std::size_t>(n) > cap) {  // it grew while read
                res.error = TooLargeText(cap);
                break;
            }
            body.insert(body.end(), buffer, buffer + n);
        }
        ::close(fd);
        // A failed read gives no partial body.
        if (!res.error.empty()) {
            body.clear();
            return;
        }
        // A file gets the same check as a reply, so an image request for a file that is not an
        // image fails.
        WebJobs::Conclude(res, job.request);
    }

    std::mutex lock;
    std::vector<std::unique_ptr<WebRequestJob>> incoming;  // under lock
    std::atomic<bool> stopping{false};
    std::vector<Active> active;  // worker thread only
    int wake = -1;
    std::thread thread;  // last: it starts once the rest is built
};

// Runs on the thread that called Send. It may complete the job on the spot, and it rewrites the
// job's address when that has no scheme.
void WebJobs::Route(std::unique_ptr<WebRequestJob> job) {
    std::string& url = job->request.url;
    // Without "scheme://" libcurl guesses from the host ("ftp." and the like, which requests may not use), else
    // http.
    std::string scheme = UrlScheme(url);
    if (scheme.empty()) {
        scheme = "http";
        for (const char* guess : {"ftp", "dict", "ldap", "imap", "smtp", "pop3"})
            if (url.rfind(std::string(guess) + ".", 0) == 0) scheme = guess;
        if (scheme == "http") url = "http://" + url;
    }
    bool forCurl = everyRequestThroughCurl.load() || scheme == "https";
    if (scheme == "http" && !forCurl) {
        // Only forCurl matters here. A malformed address still goes to WebWorker, where Open fails
        // it with the reason.
        ParseHttpUrl(url, nullptr, &forCurl);
        forCurl = forCurl || ProxyFromEnvironment();
    }
    if (forCurl) {
        CurlWorker::Get().Add(std::move(job));
        return;
    }
    if (scheme != "http" && scheme != "file") {
        job->response.error = "Protocol \"" + scheme + "\" not supported";
        Complete(std::move(job));
        return;
    }
    WebWorker::Get().Add(std::move(job));
}

void RouteEveryRequestToCurl(bool on) {
    everyRequestThroughCurl.store(on);
}

}  // namespace detail

// The empty file name is what marks the field as text: both workers send a file name and type only
// when it is set.
WebFormField WebFormField::Text(std::string name, const std::string& value) {
    return WebFormField{std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), "", ""};
}

WebFormField WebFormField::File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                                std::string contentType) {
    return WebFormField{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
}

// Only raises the flag. The worker notices it later and stops the transfer, and the callback is
// dropped even if the reply is already in. Without shared state there is no request to stop.
void WebRequestHandle::Abort() {
    if (shared) shared->aborted.store(true);
}

WebRequest WebRequest::PostText(std::string url, std::string body, std::string contentType) {
    WebRequest r(Method::PostText, std::move(url));
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

WebRequest WebRequest::PostForm(std::string url, std::vector<WebFormField> fields) {
    WebRequest r(Method::PostForm, std::move(url));
    r.fields = std::move(fields);
    return r;
}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(Method::Get, std::move(url));
}

WebRequest WebRequest::GetImage(std::string url) {
    WebRequest r(Method::Get, std::move(url));
    r.imageOnly = true;
    return r;
}

// 0 stands for no time limit, and negative values are turned into it.
WebRequest& WebRequest::SetTimeout(double seconds) {
    timeoutSeconds = seconds < 0 ? 0 : seconds;
    return *this;
}

WebRequest& WebRequest::SetMaxBodyBytes(std::size_t bytes) {
    maxBodyBytes = bytes;
    return *this;
}

// Kept as given, repeats included; nothing is checked or merged at this point.
WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::shared_ptr<WebRequestHandle> WebRequest::Send(std::function<void(const WebResponse&)> done,
                                                   const Object* owner) const {
    auto handle = std::make_shared<WebRequestHandle>();
    handle->shared = std::make_shared<WebRequestShared>();
    // The job holds its own copy of the request, so the caller may change, reuse or destroy this
    // one as soon as Send returns.
    auto job = std::make_unique<WebRequestJob>(WebRequestJob{*this, handle, handle->shared, {}, {}});
    job->maxBodyBytes = maxBodyBytes;
    job->done = done ? Delegate<void(const WebResponse&)>::Function(std::move(done), owner)
                     : Delegate<void(const WebResponse&)>();
    // Counted before routing, because Route can complete a refused request at once, and Complete
    // lowers the count.
    detail::inFlight.fetch_add(1);
    detail::WebJobs::Route(std::move(job));
    return handle;
}

int WebRequest::InFlight() {
    return detail::inFlight.load();
}

}  // namespace engine
