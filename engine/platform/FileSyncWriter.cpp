#include "engine/platform/FileSyncWriter.h"

#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <unistd.h>
#include <system_error>

namespace engine {

FileSyncWriter::~FileSyncWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileSyncWriter::add(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    added_.insert(fullPath);
    lastAdded_ = std::chrono::steady_clock::now();
}

void FileSyncWriter::removeLater(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    addedRemovals_.push_back(fullPath);
}

void FileSyncWriter::start() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (added_.empty() && addedRemovals_.empty()) return;
        started_.merge(added_);
        added_.clear();
        startedRemovals_.insert(startedRemovals_.end(), addedRemovals_.begin(), addedRemovals_.end());
        addedRemovals_.clear();
        ++startedRuns_;
        if (!thread_.joinable()) thread_ = std::thread(&FileSyncWriter::run, this);
    }
    changed_.notify_all();
}

void FileSyncWriter::finish() {
    start();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return syncedRuns_ == startedRuns_; });
}

std::string FileSyncWriter::takeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string failure;
    failure.swap(failure_);
    return failure;
}

// The syncs started while one run is under way wait for it and are done together after it. The
// names given up are removed one at a time between runs, and only once the writes have paused: a
// removal in the folder that the writes create files in slows each of them several times.
void FileSyncWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || syncedRuns_ != startedRuns_ || !startedRemovals_.empty(); });
        if (syncedRuns_ != startedRuns_) {
            std::set<std::string> paths;
            paths.swap(started_);
            const std::uint64_t runs = startedRuns_;
            lock.unlock();
            syncAll(paths);
            lock.lock();
            syncedRuns_ = runs;
            changed_.notify_all();
        } else if (!startedRemovals_.empty()) {
            if (!mayRemoveNow()) {
                changed_.wait_until(lock, lastAdded_ + kQuietBeforeRemoving);
                continue;
            }
            const std::string name = std::move(startedRemovals_.back());
            startedRemovals_.pop_back();
            lock.unlock();
            ::unlink(name.c_str());
            lock.lock();
        } else {
            return;
        }
    }
}

// When stopping, once the writes paused, or when so many names wait that steady writes would keep
// the folder growing.
bool FileSyncWriter::mayRemoveNow() const {
    return stopping_ || startedRemovals_.size() > kManyRemovals ||
           std::chrono::steady_clock::now() >= lastAdded_ + kQuietBeforeRemoving;
}

void FileSyncWriter::syncAll(const std::set<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FileUtils::syncFileAndFolder(path)) continue;
        const std::string reason = std::generic_category().message(errno);
        std::lock_guard<std::mutex> lock(mutex_);
        if (failure_.empty()) failure_ = path + " (" + reason + ")";
    }
}

}  // namespace engine
