#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;

// What every field of the Roulette betting tables shares: a caption and a translucent yellow
// highlight drawn above everything else in the field. The tables find fields by their rectangles;
// a field has no touch handling of its own.
class ZQRouletteCellView : public YWNode {
public:
    // Lit while a dragged chip would cover the field's numbers; a blink of the win stops at once.
    void setIsHighlight(bool isHighlight);
    bool getIsHighlight() const;

    YWNode* getHighlightView() const { return highlightView_; }
    YWLabel* getCaptionLbl() const { return captionLbl_; }

protected:
    // The caption is white and centred; shifted fields move it a little to the left.
    bool addCaption(const std::string& text, float fontSize, bool shifted);
    bool addHighlight(bool visible);
    // The highlight is the field less a thin margin on every side.
    void layoutHighlight();
    // Shows the highlight and blinks it three times over the duration; it stays lit afterwards.
    void runWinBlink(float duration);

private:
    YWLabel* captionLbl_ = nullptr;
    YWNode* highlightView_ = nullptr;
};
