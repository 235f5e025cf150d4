/*
 * Gives the bridge tests a node whose methods can be registered as selectors and whose records can
 * be read back after a delivery.
 */
#pragma once

#include "bridge/NDKHelper.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

// A handler target that records what the bridge hands it, as JSON (null for no value).
class BridgeTestTarget : public engine::Node {
public:
    void record(engine::Node* sender, void* data) {
        senders.push_back(sender);
        received.push_back(data ? NDKHelper::GetJsonFromRef(static_cast<engine::Ref*>(data)) : nlohmann::json());
        // Kept apart from the JSON because an empty array also converts to null.
        hadValue.push_back(data != nullptr);
    }
    void recordSecond(engine::Node* sender, void* data) {
        secondCalls++;
        record(sender, data);
    }
    void fail(engine::Node*, void*) {
        // Counted before the throw, so the test can tell that the handler ran.
        failures++;
        throw std::runtime_error("handler failure");
    }

    void registerAs(const std::string& name) {
        NDKHelper::AddSelector("Test", name.c_str(), static_cast<NDKSelector>(&BridgeTestTarget::record), this);
    }

    // The three lists grow together in record, so one index means the same call in all of them.
    std::vector<engine::Node*> senders;
    std::vector<nlohmann::json> received;
    std::vector<bool> hadValue;
    int secondCalls = 0;
    int failures = 0;
};
