#pragma once

#include "games/sicbo/ZQSicboHistoryPanel.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQBtn;
class ZQSicboHistoryStats;

// The Sic Bo wheel's history, over the whole screen: the last rounds side by side, the share of each
// face and (in the target country) of each class of round.
class ZQSicboWheelHistoryView : public ZQSicboHistoryPanel {
public:
    static ZQSicboWheelHistoryView* create(ZQSicboGame* game, const nlohmann::json& answer);
    bool init(ZQSicboGame* game, const nlohmann::json& answer);

    bool backPressed(engine::Touch* touch, engine::Event* event);
    ZQBtn* getBackBtn() const { return backBtn_; }

private:
    bool addBackAndTitle();
    void addRounds(const ZQSicboHistoryStats& stats);
    // A 60-high header and the note under it, centred on `centreX`; returns the note.
    YWNode* addHeader(const char* text, float centreX);
    void addFaceShares(const ZQSicboHistoryStats& stats, YWNode* note);
    void addClassShares(const ZQSicboHistoryStats& stats, YWNode* note);

    ZQBtn* backBtn_ = nullptr;
};
