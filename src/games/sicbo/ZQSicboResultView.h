#pragma once

#include "kit/YWNode.h"

#include <vector>

// One past round in the Sic Bo history: the faces, their sum and the class, in the class's colour.
class ZQSicboResultView : public YWNode {
public:
    static ZQSicboResultView* create(std::vector<int> faces);
    bool init(std::vector<int> faces);
};
