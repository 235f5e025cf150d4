/*
 * Loads three packaged text lists into memory when getInstance() first creates the instance, and
 * answers later lookups from there. Both lookups go through textFromMap, which falls back to the
 * key, so a caller can detect a missing text by comparing the result with its key. Creation takes
 * no lock, so the first use belongs on one thread.
 */
#include "util/ZQPlistData.h"

#include "engine/platform/FileUtils.h"

#include <memory>

namespace {

// Function-local, so the slot exists at its first use, whatever order other static objects are
// built in.
std::unique_ptr<ZQPlistData>& instanceSlot() {
    static std::unique_ptr<ZQPlistData> instance;
    return instance;
}

}  // namespace

ZQPlistData* ZQPlistData::getInstance() {
    std::unique_ptr<ZQPlistData>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new ZQPlistData());
        slot->initInstance();
    }
    return slot.get();
}

void ZQPlistData::destroyInstance() {
    instanceSlot().reset();
}

void ZQPlistData::initInstance() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    errorMessages_ = files->getValueMapFromFile(kErrorMessageFile);
    serverMessages_ = files->getValueMapFromFile(kServerMessageFile);
    for (const engine::Value& text : files->getValueVectorFromFile(kFeedbackFile)) {
        feedbackTexts_.push_back(text.asString());
    }
}

std::string ZQPlistData::textFromMap(const engine::ValueMap& texts, const std::string& key) {
    auto it = texts.find(key);
    if (it == texts.end()) {
        return key;
    }
    std::string text = it->second.asString();
    return text.empty() ? key : text;
}

std::string ZQPlistData::errorMessageFromKey(const std::string& key) const {
    return textFromMap(errorMessages_, key);
}

std::string ZQPlistData::serverMessageFromKey(const std::string& key) const {
    return textFromMap(serverMessages_, key);
}
