#pragma once

#include "kit/YWNode.h"

namespace engine {
class DrawNode;
}

// A progress bar whose fill is a rounded segment from the left end, drawn by a draw node.
class ZQExpBarView : public YWNode {
public:
    static ZQExpBarView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // 0 to 100; values outside are clamped.
    void updateProgress(float percent);
    float getProgress() const { return percent_; }
    engine::DrawNode* getFill() const { return fill_; }

private:
    engine::DrawNode* fill_ = nullptr;
    float percent_ = 0;
};
