#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Waits for the device on a thread of its own, so that the thread that writes files never does:
// the files added since the last start are synced (each file, then its folder) together, once,
// however many times they were written in between. The names given up are removed there too, once
// the writes pause (freeing a file's blocks may wait for the device). The thread starts with the
// first run.
class FileSyncWriter {
public:
    FileSyncWriter() = default;
    // Finishes the syncs and removals started, then stops the thread.
    ~FileSyncWriter();
    FileSyncWriter(const FileSyncWriter&) = delete;
    FileSyncWriter& operator=(const FileSyncWriter&) = delete;

    // Remembers a file, written since its last sync; nothing starts yet.
    void add(const std::string& fullPath);
    // A name to remove after the next syncs.
    void removeLater(const std::string& fullPath);
    // Hands the files added so far to the thread and returns at once.
    void start();
    // start(), then returns when every file added has been synced or has failed to; the names
    // given up may still be there.
    void finish();
    // The first sync that failed since the last call, "path (reason)"; empty when none did.
    std::string takeFailure();

private:
    static constexpr std::chrono::milliseconds kQuietBeforeRemoving{1000};
    static constexpr std::size_t kManyRemovals = 10000;

    void run();
    bool mayRemoveNow() const;
    void syncAll(const std::set<std::string>& paths);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> added_;
    std::vector<std::string> addedRemovals_;
    std::set<std::string> started_;
    std::vector<std::string> startedRemovals_;
    std::chrono::steady_clock::time_point lastAdded_;
    std::uint64_t startedRuns_ = 0;
    std::uint64_t syncedRuns_ = 0;
    std::string failure_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
