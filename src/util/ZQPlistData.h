#pragma once

#include "engine/base/Value.h"

#include <string>
#include <vector>

// The packaged text lists: error texts, server-message texts and the feedback texts, each read once
// at first use through the engine's search paths.
class ZQPlistData {
public:
    static constexpr const char* kErrorMessageFile = "plist/error_message.plist";
    static constexpr const char* kServerMessageFile = "plist/server_message.plist";
    static constexpr const char* kFeedbackFile = "plist/feedback.plist";

    static ZQPlistData* getInstance();
    // Tests: drop the instance; the next getInstance() reads the files again.
    static void destroyInstance();

    // The text for the key, or the key itself when there is no entry or an empty one.
    std::string errorMessageFromKey(const std::string& key) const;
    std::string serverMessageFromKey(const std::string& key) const;
    // The elements of the root array of the feedback list, in order.
    const std::vector<std::string>& getFeedbackTexts() const { return feedbackTexts_; }

private:
    ZQPlistData() = default;
    void initInstance();
    static std::string textFromMap(const engine::ValueMap& texts, const std::string& key);

    engine::ValueMap errorMessages_;
    engine::ValueMap serverMessages_;
    std::vector<std::string> feedbackTexts_;
};
