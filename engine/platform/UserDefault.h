#pragma once

#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class FileSyncWriter;

// The persistent key-value settings store: one JSON file in the writable path. Changes are kept in
// memory and the changes of one frame are written together when the frame ends (the director calls
// flushFrameWrites), in one atomic write (temporary file, then rename): a crash loses at most the
// changes of that frame and leaves the old or the new file, never a damaged one. flush() writes at
// once. A write that fails (a full disk, a folder that refuses it) is not tried again by the frames
// until a new change comes; flush() still tries. A file that cannot be read on load is ignored: the
// store starts empty.
//
// The engine thread never waits for the device: the writes replace the file by a rename, and the
// sync of the file and its folder runs on a writer thread, started at the end of the frame, once for
// all the writes of that frame. Going to the background and exiting (flushPendingWrites, and
// destroyInstance) wait for it. A sync that fails is logged once and the next flush writes again.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault* getInstance();
    // Writes the pending changes first and waits for the device; the next getInstance() loads from
    // disk again.
    static void destroyInstance();
    // Writes the pending changes of the store, if there is one (it makes none), and returns when the
    // device holds the file. Going to the background, exiting.
    static void flushPendingWrites();
    // The end of every frame: writes the changes made since the last write was tried and starts the
    // sync of the frame's writes.
    static void flushFrameWrites();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    int64_t getInt64ForKey(const std::string& key, int64_t defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setInt64ForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    // Writes the pending changes now, or again after a failed sync; true when the settings file
    // matches the store. The device sync follows on the writer thread.
    bool flush();

    std::string getFilePath() const;

    ~UserDefault();

private:
    UserDefault();
    void load();
    Value readLocked(const std::string& key) const;
    template <typename T>
    T readOr(const std::string& key, T defaultValue, T (Value::*convert)() const) const;
    void removeStaleTemporaryFiles() const;
    template <typename T>
    void store(const std::string& key, const T& value);
    bool writeLocked();
    void waitForTheDevice();
    void reportFailedSyncLocked();

    mutable std::mutex mutex_;
    std::unique_ptr<nlohmann::json> values_;
    bool dirty_ = false;
    // The last write failed and nothing changed since.
    bool writeFailed_ = false;
    // A sync failed and no write followed it.
    bool syncFailed_ = false;
    std::unique_ptr<FileSyncWriter> syncs_;
};

}  // namespace engine
