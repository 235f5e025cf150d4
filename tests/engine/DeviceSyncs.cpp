/*
 * Puts a counting function in place of the file layer's device sync for as long as the object
 * lives. Each call notes what it was asked under the mutex, waits and reads the file without it,
 * then takes it again to record the result. The getters and setters use the same mutex, so a test
 * may call them while syncs run on other threads.
 */
#include "engine/DeviceSyncs.h"

#include "engine/platform/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

// Through a descriptor of its own: the synced one may be open for writing only.
std::string textOf(int fd) {
    std::ifstream file("/proc/self/fd/" + std::to_string(fd), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DeviceSyncs::DeviceSyncs() {
    engine::FileUtils::setSyncFunction([this](int fd) { return sync(fd); });
}

DeviceSyncs::~DeviceSyncs() {
    // The installed function captures this, so it must be gone before the object is.
    engine::FileUtils::setSyncFunction(nullptr);
}

int DeviceSyncs::sync(int fd) {
    const bool folder = isFolder(fd);
    std::chrono::milliseconds time;
    bool fail;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++(folder ? folders_ : files_);
        if (std::this_thread::get_id() == creator_) ++onCreator_;
        bool& failNext = folder ? failFolder_ : failFile_;
        fail = failNext;
        // The request to fail is used up here, so it hits a single sync.
        failNext = false;
        ++underWay_;
        time = time_;
    }
    // Sleeping without the mutex lets underWay be read meanwhile and lets several syncs overlap.
    std::this_thread::sleep_for(time);
    const std::string text = folder ? std::string() : textOf(fd);
    std::lock_guard<std::mutex> lock(mutex_);
    --underWay_;
    if (fail) {
        // Set after the file was read, so that reading can't overwrite errno. A failed sync is
        // counted but leaves the last text as it was.
        errno = EIO;
        return -1;
    }
    if (!folder) lastFileText_ = text;
    return 0;
}

int DeviceSyncs::files() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_;
}

int DeviceSyncs::folders() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return folders_;
}

int DeviceSyncs::onTheCreatingThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return onCreator_;
}

int DeviceSyncs::underWay() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return underWay_;
}

std::string DeviceSyncs::lastFileText() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastFileText_;
}

void DeviceSyncs::failNext(bool folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    (folder ? failFolder_ : failFile_) = true;
}

void DeviceSyncs::takeEach(std::chrono::milliseconds time) {
    std::lock_guard<std::mutex> lock(mutex_);
    time_ = time;
}
