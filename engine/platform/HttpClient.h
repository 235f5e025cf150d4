#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;

// Runs HTTP(S) requests on one worker thread (libcurl, many transfers at once) and delivers each
// answer to the request's callback on the main thread, through the director's scheduler, in the
// frame after it completed. A request is retained from send() until its callback has run.
// Only http and https are followed, redirects included. Main-thread API.
class HttpClient {
public:
    // An answer given in place of the network.
    struct TransportAnswer {
        long responseCode = 200;
        std::vector<char> data;
    };
    // Answers a request in place of the network, or declines it (nullopt) so that it goes out as usual.
    // A test seam: the desktop host's scripted peer serves its pictures through it; nothing sets it on
    // a phone. Called on the main thread from send(); the answer reaches the callback like a network
    // answer, in a later frame.
    using Transport = std::function<std::optional<TransportAnswer>(const HttpRequest& request)>;

    static HttpClient* getInstance();
    // Stops the worker; requests not yet answered are dropped without their callbacks.
    static void destroyInstance();

    void send(HttpRequest* request);
    // For every client, present and future; an empty function sends everything to the network again.
    static void setTransport(Transport transport);

    // Seconds; they apply to requests sent afterwards. The read timeout bounds the whole transfer.
    void setTimeoutForConnect(int seconds) { connectTimeoutSeconds_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeoutSeconds_; }
    void setTimeoutForRead(int seconds) { readTimeoutSeconds_ = seconds; }
    int getTimeoutForRead() const { return readTimeoutSeconds_; }

    ~HttpClient();

private:
    struct Job;
    struct Delivery;

    HttpClient();
    void workerLoop();
    void startJobs(void* multi, std::vector<std::unique_ptr<Job>>& jobs);
    void finishJob(void* multi, void* easy, int result);
    void complete(std::unique_ptr<Job> job);
    static void deliverCompleted(const std::shared_ptr<Delivery>& delivery);
    static Transport& transport();
    // True when the transport answered the job (which then is on its way to the callback).
    bool answeredByTransport(std::unique_ptr<Job>& job, const HttpRequest& request);

    int connectTimeoutSeconds_ = 30;
    int readTimeoutSeconds_ = 60;

    std::mutex mutex_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Job>> pending_;
    // The worker's transfers; the main thread releases what is left after joining it.
    std::vector<std::unique_ptr<Job>> active_;
    void* multi_ = nullptr;
    std::shared_ptr<Delivery> delivery_;
    std::thread worker_;
};

}  // namespace engine
