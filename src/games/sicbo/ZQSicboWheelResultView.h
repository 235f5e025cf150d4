#pragma once

#include "kit/YWNode.h"

#include <vector>

// One past round in the Sic Bo wheel history: a column with the faces from the bottom up, each in
// its own colour, and the round's class under them (no class outside the target country).
class ZQSicboWheelResultView : public YWNode {
public:
    static ZQSicboWheelResultView* create(std::vector<int> faces);
    bool init(std::vector<int> faces);
};
