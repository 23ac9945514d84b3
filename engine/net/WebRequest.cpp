#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/MainThread.h"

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
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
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

// The one worker: a thread driving a curl multi handle, so slow requests do not hold up the others.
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
        curl_multi_wakeup(multi);
    }

private:
    WebWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }
    ~WebWorker() {
        stopping.store(true);
        curl_multi_wakeup(multi);
        if (thread.joinable()) thread.join();
        for (auto& [easy, job] : active) curl_multi_remove_handle(multi, easy);
        active.clear();
        curl_multi_cleanup(multi);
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
        for (auto& job : fresh) Start(std::move(job));
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            auto job = std::move(it->second);
            active.erase(it);
            curl_multi_remove_handle(multi, job->easy);
            Finish(std::move(job), msg->data.result);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    void Start(std::unique_ptr<WebRequestJob> job) {
        const WebRequest& r = job->request;
        CURL* e = job->easy = curl_easy_init();
        if (!e) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, job.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, job.get());
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        if (r.timeoutSeconds > 0)
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        for (const auto& [name, value] : r.headers)
            job->headerList = curl_slist_append(job->headerList, (name + ": " + value).c_str());
        switch (r.method) {
            case WebRequest::Method::Get:
                break;
            case WebRequest::Method::PostText:
                job->headerList =
                    curl_slist_append(job->headerList, ("Content-Type: " + r.contentType).c_str());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
                break;
            case WebRequest::Method::PostForm:
                job->mime = curl_mime_init(e);
                for (const auto& f : r.fields) {
                    curl_mimepart* part = curl_mime_addpart(job->mime);
                    curl_mime_name(part, f.name.c_str());
                    curl_mime_data(part, reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
                    if (!f.fileName.empty()) {
                        curl_mime_filename(part, f.fileName.c_str());
                        curl_mime_type(part, f.contentType.c_str());
                    }
                }
                curl_easy_setopt(e, CURLOPT_MIMEPOST, job->mime);
                break;
        }
        if (job->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, job->headerList);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            Finish(std::move(job), CURLE_FAILED_INIT);
            return;
        }
        active[e] = std::move(job);
    }

    void Finish(std::unique_ptr<WebRequestJob> job, CURLcode result) {
        WebResponse& res = job->response;
        if (job->easy) {
            curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &res.status);
            char* type = nullptr;
            curl_easy_getinfo(job->easy, CURLINFO_CONTENT_TYPE, &type);
            if (type) res.contentType = type;
        }
        if (result != CURLE_OK) {
            if (job->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                res.error = "body larger than " + std::to_string(job->request.maxBodyBytes) + " bytes";
            else if (result == CURLE_OPERATION_TIMEDOUT)
                res.error = std::string("timed out: ") + job->errorText;
            else
                res.error = job->errorText[0] ? job->errorText : curl_easy_strerror(result);
        } else if (res.status >= 400) {
            res.error = "HTTP " + std::to_string(res.status);
        } else if (job->request.imageOnly && !IsImage(res.body)) {
            res.error = "not an image";
        } else {
            res.ok = true;
        }
        inFlight.fetch_sub(1);
        MainThread::Post([handle = std::move(job->handle), shared = std::move(job->shared),
                          done = std::move(job->done), response = std::move(res)]() mutable {
            if (shared->aborted.load()) return;
            handle->done = true;
            handle->response = std::move(response);
            done(handle->response);
        });
    }

    CURLM* multi = nullptr;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::mutex lock;
    std::vector<std::unique_ptr<WebRequestJob>> incoming;    // under lock
    std::map<CURL*, std::unique_ptr<WebRequestJob>> active;  // worker thread only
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
