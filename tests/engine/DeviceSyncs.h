#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

// Stands in for the device behind the file layer's syncs while it exists: counts the syncs of files
// and of folders, keeps what the last file sync found in its file, tells the syncs that ran on the
// thread that made it (the engine thread in the tests), and can make syncs fail or take time.
class DeviceSyncs {
public:
    DeviceSyncs();
    ~DeviceSyncs();
    DeviceSyncs(const DeviceSyncs&) = delete;
    DeviceSyncs& operator=(const DeviceSyncs&) = delete;

    int files() const;
    int folders() const;
    int onTheCreatingThread() const;
    // Syncs begun and not yet returned.
    int underWay() const;
    std::string lastFileText() const;

    // The next sync of a file (or of a folder) fails with EIO.
    void failNext(bool folder);
    // Each sync takes this long before it returns.
    void takeEach(std::chrono::milliseconds time);

private:
    int sync(int fd);

    mutable std::mutex mutex_;
    const std::thread::id creator_ = std::this_thread::get_id();
    int files_ = 0;
    int folders_ = 0;
    int onCreator_ = 0;
    int underWay_ = 0;
    std::string lastFileText_;
    bool failFile_ = false;
    bool failFolder_ = false;
    std::chrono::milliseconds time_{0};
};
