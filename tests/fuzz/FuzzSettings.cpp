// Feeds arbitrary text as the settings file found on disk at start: the store loads it or starts
// empty, and every kind of read and a write afterwards work.
#include "FuzzFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string settingsPath() {
    static const std::string path = [] {
        engine::setLogCapture([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(makeFuzzFolder("zq-fuzz-settings"));
        return engine::UserDefault::getInstance()->getFilePath();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = settingsPath();
    engine::UserDefault::destroyInstance();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const char* key : {"a", "token", "player_id", "sound", ""}) {
        (void)settings->getBoolForKey(key, false);
        (void)settings->getIntegerForKey(key, 0);
        (void)settings->getInt64ForKey(key, 0);
        (void)settings->getFloatForKey(key, 0);
        (void)settings->getDoubleForKey(key, 0);
        (void)settings->getStringForKey(key, "");
    }
    settings->setStringForKey("a", "b");
    if (settings->getStringForKey("a", "") != "b") std::abort();
    return 0;
}
