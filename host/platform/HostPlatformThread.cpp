/*
 * Runs a worker that feeds queued envelopes to the bridge entry one by one. post adds to the queue
 * and wakes the worker; mutex_ guards the queue, the flags and the count.
 */
#include "host/platform/HostPlatformThread.h"

#include "bridge/NDKHelper.h"

namespace zqhost {

HostPlatformThread::HostPlatformThread() : thread_([this] { run(); }) {}

HostPlatformThread::~HostPlatformThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void HostPlatformThread::post(std::string envelope) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(envelope));
    }
    wake_.notify_one();
}

void HostPlatformThread::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t HostPlatformThread::getDeliveredCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return delivered_;
}

void HostPlatformThread::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping takes effect once the queue is empty, so envelopes still queued at destruction
        // are delivered first.
        if (queue_.empty()) {
            return;
        }
        std::string envelope = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Released during the call so that the entry can post more without deadlock; busy_ tells
        // waitIdle that the envelope taken off the queue is not finished.
        lock.unlock();
        Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, envelope.c_str());
        lock.lock();
        busy_ = false;
        ++delivered_;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace zqhost
