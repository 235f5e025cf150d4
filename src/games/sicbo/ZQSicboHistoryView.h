#pragma once

#include "games/sicbo/ZQSicboHistoryPanel.h"

#include <nlohmann/json_fwd.hpp>

class ZQSicboHistoryStats;

// The Sic Bo history panel: the last rounds with their sums and classes, and the share of each face
// and of each class over the server's counting window.
class ZQSicboHistoryView : public ZQSicboHistoryPanel {
public:
    static ZQSicboHistoryView* create(ZQSicboGame* game, const nlohmann::json& answer);
    bool init(ZQSicboGame* game, const nlohmann::json& answer);

private:
    YWNode* addRoundsColumn(const ZQSicboHistoryStats& stats);
    YWNode* addBlock(const char* header, float gapUnder, engine::Node* above, YWNode* column, YWNode** headerNode);
    void addFaceShares(const ZQSicboHistoryStats& stats, YWNode* block, YWNode* header);
    void addClassShares(const ZQSicboHistoryStats& stats, YWNode* block, YWNode* header);
};
