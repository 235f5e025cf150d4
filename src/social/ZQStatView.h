#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;

// A caption over a value: the caption in the secondary colour at the node's top left, the value 30
// design units lower.
class ZQStatView : public YWNode {
public:
    static ZQStatView* create(const engine::Size& size);

    // The value grouped by "." (1.234.567).
    void updateView(const std::string& caption, int64_t value);
    void updateView(const std::string& caption, const std::string& value);

    YWLabel* getCaptionLbl() const { return captionLbl_; }
    YWLabel* getValueLbl() const { return valueLbl_; }

private:
    bool initWithSize(const engine::Size& size);

    YWLabel* captionLbl_ = nullptr;
    YWLabel* valueLbl_ = nullptr;
};
