#include "engine/platform/UserDefault.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileSyncWriter.h"
#include "engine/platform/FileUtils.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

namespace {

using json = nlohmann::json;

UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

// Stored values keep their JSON type; reads convert like Value does, so a key written as text
// "12" reads back as the integer 12.
Value toValue(const json& stored) {
    switch (stored.type()) {
        case json::value_t::boolean: return Value(stored.get<bool>());
        case json::value_t::number_integer: return Value(stored.get<int64_t>());
        case json::value_t::number_unsigned: return Value(stored.get<uint64_t>());
        case json::value_t::number_float: return Value(stored.get<double>());
        case json::value_t::string: return Value(stored.get<std::string>());
        default: return Value();
    }
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    UserDefault*& instance = instanceSlot();
    if (!instance) {
        instance = new UserDefault();
        instance->load();
    }
    return instance;
}

void UserDefault::destroyInstance() {
    UserDefault*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

void UserDefault::flushPendingWrites() {
    UserDefault* instance = instanceSlot();
    if (!instance) return;
    instance->flush();
    instance->waitForTheDevice();
}

void UserDefault::flushFrameWrites() {
    UserDefault* instance = instanceSlot();
    if (!instance) return;
    std::lock_guard<std::mutex> lock(instance->mutex_);
    instance->reportFailedSyncLocked();
    if (instance->dirty_ && !instance->writeFailed_) instance->writeLocked();
    instance->syncs_->start();
}

UserDefault::UserDefault()
    : values_(std::make_unique<json>(json::object())), syncs_(std::make_unique<FileSyncWriter>()) {}

UserDefault::~UserDefault() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (dirty_) writeLocked();
    }
    waitForTheDevice();
}

// The syncs run without the lock, so that reads and writes go on meanwhile.
void UserDefault::waitForTheDevice() {
    syncs_->finish();
    std::lock_guard<std::mutex> lock(mutex_);
    reportFailedSyncLocked();
}

// A file that the device may not hold is written again by the next flush: after a failed sync the
// system may have dropped the pages it could not write, so syncing the same file again proves nothing.
void UserDefault::reportFailedSyncLocked() {
    std::string failure = syncs_->takeFailure();
    if (failure.empty()) return;
    engine::log("UserDefault: the device did not confirm the settings file %s; the next flush writes it again",
                failure.c_str());
    syncFailed_ = true;
}

std::string UserDefault::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::load() {
    std::lock_guard<std::mutex> lock(mutex_);
    removeStaleTemporaryFiles();
    std::string path = getFilePath();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return;
    JsonReader::Result parsed = JsonReader::read(files->getStringFromFile(path));
    if (!parsed.ok() || !parsed.value.is_object()) {
        engine::log("UserDefault: ignoring unreadable settings file %s (%s)", path.c_str(),
                    parsed.ok() ? "not an object" : parsed.explanation.c_str());
        return;
    }
    *values_ = std::move(parsed.value);
}

// A write cut short before its rename leaves a temporary file beside the settings file.
void UserDefault::removeStaleTemporaryFiles() const {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string prefix = std::string(kFileName) + ".tmp-";
    fs::directory_iterator it(FileUtils::getInstance()->getWritablePath(), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// A key stored as null (a double with no JSON form) reads as absent.
Value UserDefault::readLocked(const std::string& key) const {
    auto it = values_->find(key);
    return it == values_->end() ? Value() : toValue(*it);
}

template <typename T>
T UserDefault::readOr(const std::string& key, T defaultValue, T (Value::*convert)() const) const {
    std::lock_guard<std::mutex> lock(mutex_);
    Value value = readLocked(key);
    return value.isNull() ? defaultValue : (value.*convert)();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    return readOr(key, defaultValue, &Value::asBool);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return readOr(key, defaultValue, &Value::asInt);
}

int64_t UserDefault::getInt64ForKey(const std::string& key, int64_t defaultValue) const {
    return readOr(key, defaultValue, &Value::asInt64);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return readOr(key, defaultValue, &Value::asFloat);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    return readOr(key, defaultValue, &Value::asDouble);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return readOr(key, defaultValue, &Value::asString);
}

template <typename T>
void UserDefault::store(const std::string& key, const T& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    json stored(value);
    auto it = values_->find(key);
    // The launch stores the same settings every time: what changes nothing is not written again.
    if (it != values_->end() && it->type() == stored.type() && *it == stored) return;
    (*values_)[key] = std::move(stored);
    dirty_ = true;
    writeFailed_ = false;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, value); }
void UserDefault::setInt64ForKey(const std::string& key, int64_t value) { store(key, value); }
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, static_cast<double>(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, value); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_->contains(key);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_->erase(key) == 0) return;
    dirty_ = true;
    writeFailed_ = false;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    reportFailedSyncLocked();
    return (!dirty_ && !syncFailed_) || writeLocked();
}

bool UserDefault::writeLocked() {
    // Non-finite doubles have no JSON form; dump() would write null, which reads back as the default.
    std::string text = values_->dump(1, ' ', false, json::error_handler_t::replace);
    const std::string path = getFilePath();
    std::string replaced;
    writeFailed_ = !FileUtils::getInstance()->writeStringToFileWithoutSync(text, path, replaced);
    if (writeFailed_) return false;
    syncs_->add(path);
    if (!replaced.empty()) syncs_->removeLater(replaced);
    dirty_ = false;
    syncFailed_ = false;
    return true;
}

}  // namespace engine
