#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;

// A bar across the lobby, 80 design units high, over its picture; the top and bottom bars build on it.
class ZQLobbyBar : public YWNode {
public:
    static constexpr float kDesignHeight = 80;

protected:
    bool initBar(float width, const char* backgroundFile);
    // The label's text, fitted, at that design x and centred vertically in the bar.
    void setLabelText(YWLabel* label, const std::string& text, float designX);
};
