#include "engine/net/WebRequest.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/MainThread.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

struct WebRequestShared {
    std::atomic<bool> aborted{false};
};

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

    ~WebRequestJob() {
        // Only a loaded library makes these.
        if (!mime && !headerList && !easy) return;
        const detail::CurlApi& curl = *detail::Curl();
        if (mime) curl.mime_free(mime);
        if (headerList) curl.slist_free_all(headerList);
        if (easy) curl.easy_cleanup(easy);
    }
};

namespace detail {

namespace {

std::atomic<int> inFlight{0};

bool IsImage(const std::vector<std::uint8_t>& b) {
    bool png = b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
    bool jpeg = b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
    return png || jpeg;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<WebRequestJob*>(user);
    std::size_t length = size * count;
    if (job->response.body.size() + length > job->maxBodyBytes) {
        job->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    job->response.body.insert(job->response.body.end(), data, data + length);
    return length;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebRequestJob*>(user)->shared->aborted.load() ? 1 : 0;
}

}  // namespace

// The one worker: a thread driving a curl multi handle, so slow requests do not hold up the others. The thread
// loads libcurl before anything else; requests sent meanwhile wait in `incoming`. When the library cannot be
// loaded, every request fails with the reason.
class WebWorker {
public:
    static WebWorker& Get() {
        static WebWorker worker;
        return worker;
    }

    void Add(std::unique_ptr<WebRequestJob> job) {
        const CurlApi* api = nullptr;
        CURLM* wake = nullptr;
        {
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
    WebWorker() : thread([this] { Run(); }) {}
    ~WebWorker() {
        CURLM* wake = nullptr;
        {
            std::lock_guard guard(lock);
            stopping.store(true);
            wake = multi;
        }
        if (wake)
            curl->multi_wakeup(wake);
        else
            arrived.notify_one();
        if (thread.joinable()) thread.join();
        if (!multi) return;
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

    void FailAll(const std::string& error) {
        std::unique_lock guard(lock);
        while (true) {
            arrived.wait(guard, [this] { return stopping.load() || !incoming.empty(); });
            if (stopping.load()) return;
            std::vector<std::unique_ptr<WebRequestJob>> fresh;
            fresh.swap(incoming);
            guard.unlock();
            for (auto& job : fresh) {
                job->response.error = error;
                Complete(std::move(job));
            }
            guard.lock();
        }
    }

    void Step() {
        std::vector<std::unique_ptr<WebRequestJob>> fresh;
        {
            std::lock_guard guard(lock);
            fresh.swap(incoming);
        }
        for (auto& job : fresh) Start(std::move(job));
        int running = 0;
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
        curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    void Start(std::unique_ptr<WebRequestJob> job) {
        const CurlApi& c = *curl;
        const WebRequest& r = job->request;
        CURL* e = job->easy = c.easy_init();
        if (!e) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        c.easy_setopt(e, CURLOPT_URL, r.url.c_str());
        c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        c.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        c.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        c.easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorText);
        c.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        c.easy_setopt(e, CURLOPT_WRITEDATA, job.get());
        c.easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        c.easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        c.easy_setopt(e, CURLOPT_XFERINFODATA, job.get());
        c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        if (r.timeoutSeconds > 0)
            c.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        for (const auto& [name, value] : r.headers)
            job->headerList = c.slist_append(job->headerList, (name + ": " + value).c_str());
        switch (r.method) {
            case WebRequest::Method::Get:
                break;
            case WebRequest::Method::PostText:
                job->headerList = c.slist_append(job->headerList, ("Content-Type: " + r.contentType).c_str());
                c.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                c.easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
                break;
            case WebRequest::Method::PostForm:
                job->mime = c.mime_init(e);
                for (const auto& f : r.fields) {
                    curl_mimepart* part = c.mime_addpart(job->mime);
                    c.mime_name(part, f.name.c_str());
                    c.mime_data(part, reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
                    if (!f.fileName.empty()) {
                        c.mime_filename(part, f.fileName.c_str());
                        c.mime_type(part, f.contentType.c_str());
                    }
                }
                c.easy_setopt(e, CURLOPT_MIMEPOST, job->mime);
                break;
        }
        if (job->headerList) c.easy_setopt(e, CURLOPT_HTTPHEADER, job->headerList);
        if (c.multi_add_handle(multi, e) != CURLM_OK) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        active[e] = std::move(job);
    }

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
            if (job->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                res.error = "body larger than " + std::to_string(job->request.maxBodyBytes) + " bytes";
            else if (result == CURLE_OPERATION_TIMEDOUT)
                res.error = std::string("timed out: ") + job->errorText;
            else
                res.error = job->errorText[0] ? job->errorText : c.easy_strerror(result);
        } else if (res.status >= 400) {
            res.error = "HTTP " + std::to_string(res.status);
        } else if (job->request.imageOnly && !IsImage(res.body)) {
            res.error = "not an image";
        } else {
            res.ok = true;
        }
        Complete(std::move(job));
    }

    // Hands the response (ok, or with its error set) to the main thread.
    void Complete(std::unique_ptr<WebRequestJob> job) {
        inFlight.fetch_sub(1);
        MainThread::Post([handle = std::move(job->handle), shared = std::move(job->shared),
                          done = std::move(job->done), response = std::move(job->response)]() mutable {
            if (shared->aborted.load()) return;
            handle->done = true;
            handle->response = std::move(response);
            done(handle->response);
        });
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

}  // namespace detail

WebFormField WebFormField::Text(std::string name, const std::string& value) {
    return WebFormField{std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), "", ""};
}

WebFormField WebFormField::File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                                std::string contentType) {
    return WebFormField{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
}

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

WebRequest& WebRequest::SetTimeout(double seconds) {
    timeoutSeconds = seconds < 0 ? 0 : seconds;
    return *this;
}

WebRequest& WebRequest::SetMaxBodyBytes(std::size_t bytes) {
    maxBodyBytes = bytes;
    return *this;
}

WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::shared_ptr<WebRequestHandle> WebRequest::Send(std::function<void(const WebResponse&)> done,
                                                   const Object* owner) const {
    auto handle = std::make_shared<WebRequestHandle>();
    handle->shared = std::make_shared<WebRequestShared>();
    auto job = std::make_unique<WebRequestJob>(WebRequestJob{*this, handle, handle->shared, {}, {}});
    job->maxBodyBytes = maxBodyBytes;
    job->done = done ? Delegate<void(const WebResponse&)>::Function(std::move(done), owner)
                     : Delegate<void(const WebResponse&)>();
    detail::inFlight.fetch_add(1);
    detail::WebWorker::Get().Add(std::move(job));
    return handle;
}

int WebRequest::InFlight() {
    return detail::inFlight.load();
}

}  // namespace engine
