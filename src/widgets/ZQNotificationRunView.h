#pragma once

#include "kit/YWNode.h"

#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class ClippingNode;
}

class YWLabel;

// The big-win ticker: a strip across the screen in which the server's list of recent big wins
// scrolls from right to left, one entry after another. It asks for the list when it is created and
// again each time it has shown the whole list; while it is off the screen it does not scroll.
class ZQNotificationRunView : public YWNode {
public:
    static constexpr float kSpeed = 120;  // design units (horizontal ratio) per second
    // Where a screen shows it: its top this far below the screen's top (horizontal ratio), this high
    // (vertical ratio); screens keep that band clear.
    static constexpr float kDesignTop = 100;
    static constexpr float kDesignHeight = 40;
    static constexpr float kEmptyRetryDelay = 30;
    static constexpr int kScrollActionTag = 7601;
    static constexpr const char* kRetryKey = "notification_run_retry";

    // Sends the list request, keeping `keepAlive` until the answer, and calls `done` once with the
    // answer's response, null when the request failed; returns the request id. The socket client
    // installs it when it is made (the widgets know no network); without one the ticker keeps its list.
    using ListLoader = std::function<engine::Value(engine::Ref* keepAlive,
                                                   std::function<void(const nlohmann::json* response)> done)>;
    static ListLoader& listLoader();

    static ZQNotificationRunView* create();
    bool init() override;

    // The texts shown for an answer of "get_congrat_list" (entries without text are skipped).
    static std::vector<std::string> entriesFromResponse(const nlohmann::json& response);

    void requestList();
    void setEntries(const std::vector<std::string>& entries);
    const std::vector<std::string>& getEntries() const { return entries_; }
    std::size_t getCurrentIndex() const { return index_; }
    bool getIsScrolling() const { return isScrolling_; }
    // The id of the list request waiting for its answer (null when none).
    const engine::Value& getPendingRequestId() const { return pendingRequestId_; }
    YWLabel* getLabel() const { return label_; }

    void onEnter() override;
    void onExit() override;

private:
    void scrollCurrent();
    void didScrollEntry();
    void stopScrolling();

    engine::ClippingNode* clipper_ = nullptr;
    YWLabel* label_ = nullptr;
    std::vector<std::string> entries_;
    std::size_t index_ = 0;
    bool isScrolling_ = false;
    engine::Value pendingRequestId_;
};
