/*
 * Passes each job along a chain of owners. send() fills it on the main thread, the worker moves it
 * from the pending queue to the active list and drives it with one curl multi handle, and a
 * scheduled function empties the shared delivery list on the main thread. mutex_ guards the
 * pending queue and the stop flag, and the delivery has its own mutex; active_ needs none, as only
 * the worker touches it until it is joined. A transport's answer skips the worker and enters at
 * the delivery list.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

// Threading: Ref counts are not atomic, so requests and responses are only retained, released and
// called back on the main thread. The worker sees a plain copy of each request and hands the finished
// job back through the delivery list; the main thread turns it into a response.

struct HttpClient::Job {
    HttpRequest* request = nullptr;  // retained; released on the main thread only
    CURL* easy = nullptr;            // the worker's transfer while it runs
    Scheduler* scheduler = nullptr;
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutMs = 0;
    long readTimeoutMs = 0;

    // curl does not copy this list, so it must outlive the easy handle.
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool succeed = false;
    long responseCode = 0;
    std::vector<char> responseData;
    std::vector<char> responseHeader;
    std::string error;

    ~Job() {
        curl_slist_free_all(headerList);
        if (request) request->release();
    }
};

// Shared by the client and the functions it schedules, so one that runs after the client's
// destruction still finds a valid mutex and an empty list.
struct HttpClient::Delivery {
    std::mutex mutex;
    HttpClient* client = nullptr;  // null once the client is gone
    std::vector<std::unique_ptr<Job>> completed;
};

namespace {

HttpClient*& instanceSlot() {
    static HttpClient* instance = nullptr;
    return instance;
}

// Returns the full byte count, since a smaller one would make curl abort the transfer.
std::size_t appendToVector(char* data, std::size_t size, std::size_t count, void* target) {
    auto* out = static_cast<std::vector<char>*>(target);
    out->insert(out->end(), data, data + size * count);
    return size * count;
}

// Null where the verb needs no override: GET is curl's default, and POST, like UNKNOWN, becomes a
// POST through the body options.
const char* methodName(HttpRequest::Type type) {
    switch (type) {
        case HttpRequest::Type::PUT: return "PUT";
        case HttpRequest::Type::DELETE: return "DELETE";
        default: return nullptr;
    }
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    HttpClient*& instance = instanceSlot();
    if (!instance) instance = new HttpClient();
    return instance;
}

void HttpClient::destroyInstance() {
    HttpClient*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

HttpClient::HttpClient() : delivery_(std::make_shared<Delivery>()) {
    // A static, so curl's global set-up runs once per process, before the first multi handle,
    // however often the client is recreated.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK) engine::log("HttpClient: curl_global_init failed (%d)", static_cast<int>(globalInit));
    delivery_->client = this;
    multi_ = curl_multi_init();
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_TOTAL_CONNECTIONS, 16L);
    // Started last, because the worker uses multi_ at once.
    worker_ = std::thread([this] { workerLoop(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Ends the worker's poll so that it sees the flag now; otherwise the join could wait out the
    // poll timeout, up to a second when idle.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    // Only after the join, when the worker has detached and freed its easy handles.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    pending_.clear();
    active_.clear();
    // Declared outside the locked block so that the jobs die after the unlock: releasing a request
    // may destroy whatever its callback captured, which should not run under the mutex.
    std::vector<std::unique_ptr<Job>> undelivered;
    {
        std::lock_guard<std::mutex> lock(delivery_->mutex);
        undelivered.swap(delivery_->completed);
        delivery_->client = nullptr;
    }
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = std::make_unique<Job>();
    request->retain();
    job->request = request;
    // Looked up here so that the worker need not call the Director.
    job->scheduler = Director::getInstance()->getScheduler();
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->headers = request->getHeaders();
    job->body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    // Negative seconds count as 0, and 30 becomes 30000 ms. curl takes 0 as its own default for
    // connecting, but as no limit for the whole transfer.
    job->connectTimeoutMs = std::max(0, connectTimeoutSeconds_) * 1000L;
    job->readTimeoutMs = std::max(0, readTimeoutSeconds_) * 1000L;
    // On true the job has already been moved to the delivery list; on false it is untouched.
    if (answeredByTransport(job, *request)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(job));
    }
    // Not lost if the worker is not polling yet: its next poll then returns at once.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

HttpClient::Transport& HttpClient::transport() {
    static Transport installed;
    return installed;
}

void HttpClient::setTransport(Transport transport) {
    HttpClient::transport() = std::move(transport);
}

bool HttpClient::answeredByTransport(std::unique_ptr<Job>& job, const HttpRequest& request) {
    if (!transport()) return false;
    std::optional<TransportAnswer> answer = transport()(request);
    if (!answer) return false;
    job->responseCode = answer->responseCode;
    job->responseData = std::move(answer->data);
    // The same 2xx rule as in finishJob, so a 404 from a transport fails with "HTTP status 404".
    job->succeed = job->responseCode >= 200 && job->responseCode < 300;
    if (!job->succeed) job->error = "HTTP status " + std::to_string(job->responseCode);
    complete(std::move(job));
    return true;
}

void HttpClient::workerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    while (true) {
        std::vector<std::unique_ptr<Job>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Jobs still pending stay in the queue for the destructor, which releases their
            // requests on the main thread.
            if (stopping_) break;
            while (!pending_.empty()) {
                incoming.push_back(std::move(pending_.front()));
                pending_.pop_front();
            }
        }
        startJobs(multi, incoming);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        // finishJob gets the handle and result themselves, because removing the handle invalidates
        // the message.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) finishJob(multi, message->easy_handle, message->data.result);
        }
        // Returns early on socket activity or a wakeup; the timeout is only an upper bound.
        curl_multi_poll(multi, nullptr, 0, active_.empty() ? 1000 : 100, nullptr);
    }
    // Frees the easy handles but leaves the jobs in active_, since destroying one here would
    // release its request on the worker.
    for (const std::unique_ptr<Job>& job : active_) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
        job->easy = nullptr;
    }
}

void HttpClient::startJobs(void* multiHandle, std::vector<std::unique_ptr<Job>>& jobs) {
    auto* multi = static_cast<CURLM*>(multiHandle);
    for (std::unique_ptr<Job>& job : jobs) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            // The job still goes to delivery, so the callback learns of the failure, with response
            // code 0.
            job->error = "cannot start the transfer";
            complete(std::move(job));
            continue;
        }
        job->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for timeouts, which is unsafe in a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job->connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job->readTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToVector);
        // curl keeps raw pointers into the job. They stay valid while the unique_ptr moves between
        // lists, as the job itself does not move.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job->responseData);
        // When redirects are followed, the header lines of each response in the chain are appended
        // here, not just the last one's.
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendToVector);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job->responseHeader);
        for (const std::string& header : job->headers) {
            job->headerList = curl_slist_append(job->headerList, header.c_str());
        }
        if (job->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headerList);
        if (job->type != HttpRequest::Type::GET) {
            // The explicit size lets the body contain zero bytes. curl reads the body in place, so
            // the job must keep it unchanged until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job->body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job->body.data());
            if (const char* method = methodName(job->type)) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
        }
        curl_multi_add_handle(multi, easy);
        active_.push_back(std::move(job));
    }
}

void HttpClient::finishJob(void* multiHandle, void* easyHandle, int result) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [easyHandle](const std::unique_ptr<Job>& job) { return job->easy == easyHandle; });
    if (it == active_.end()) return;
    // Moved out before the erase, which would otherwise destroy the job on this thread.
    std::unique_ptr<Job> job = std::move(*it);
    active_.erase(it);

    auto code = static_cast<CURLcode>(result);
    // Must come before the cleanup, which frees the handle that holds the status.
    curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &job->responseCode);
    curl_multi_remove_handle(static_cast<CURLM*>(multiHandle), job->easy);
    curl_easy_cleanup(job->easy);
    job->easy = nullptr;

    // Both checks are needed: curl reports CURLE_OK for a 404 too, as the transfer itself worked.
    job->succeed = code == CURLE_OK && job->responseCode >= 200 && job->responseCode < 300;
    if (code != CURLE_OK) {
        // The buffer has the more specific text, but curl may leave it empty.
        job->error = job->errorBuffer[0] ? job->errorBuffer : curl_easy_strerror(code);
    } else if (!job->succeed) {
        job->error = "HTTP status " + std::to_string(job->responseCode);
    }
    complete(std::move(job));
}

// The scheduler is told after the job is in the list, so the function it runs always finds it.
void HttpClient::complete(std::unique_ptr<Job> job) {
    // Read before the move: once listed, the job may be delivered and destroyed by the main thread
    // before the call below.
    Scheduler* scheduler = job->scheduler;
    {
        std::lock_guard<std::mutex> lock(delivery_->mutex);
        delivery_->completed.push_back(std::move(job));
    }
    std::shared_ptr<Delivery> delivery = delivery_;
    scheduler->performFunctionInMainThread([delivery] { deliverCompleted(delivery); });
}

void HttpClient::deliverCompleted(const std::shared_ptr<Delivery>& delivery) {
    std::vector<std::unique_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(delivery->mutex);
        // Takes the whole list, so a later scheduled function may find it empty. Callbacks must
        // run without this lock, since a send() answered by the transport locks it again in
        // complete().
        jobs.swap(delivery->completed);
    }
    for (std::unique_ptr<Job>& job : jobs) {
        RefPtr<HttpResponse> response(new HttpResponse(job->request));
        // Drops the count from new; the RefPtr holds its own, so the response ends with this pass
        // unless the callback retains it.
        response->release();
        response->setSucceed(job->succeed);
        response->setResponseCode(job->responseCode);
        response->setResponseData(std::move(job->responseData));
        response->setResponseHeader(std::move(job->responseHeader));
        response->setErrorBuffer(job->error);
        // Gives back the count taken in send(); the response still holds the request.
        job.reset();
        // A copy, so a callback that replaces the request's callback does not destroy the function
        // being run.
        HttpRequest::ResponseCallback callback = response->getHttpRequest()->getResponseCallback();
        if (!callback) continue;
        // Read each time: an earlier callback may have destroyed the client.
        HttpClient* client = nullptr;
        {
            std::lock_guard<std::mutex> lock(delivery->mutex);
            client = delivery->client;
        }
        // One throwing callback must not stop the rest of the batch.
        try {
            callback(client, response.get());
        } catch (const std::exception& e) {
            engine::log("HttpClient: callback for %s threw: %s", response->getHttpRequest()->getUrl().c_str(), e.what());
        } catch (...) {
            engine::log("HttpClient: callback for %s threw", response->getHttpRequest()->getUrl().c_str());
        }
    }
}

}  // namespace engine
