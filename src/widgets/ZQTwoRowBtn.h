#pragma once

#include "widgets/ZQBtn.h"

// A button with two lines of text, the pair centred as one block (the first line on top).
class ZQTwoRowBtn : public ZQBtn {
public:
    static ZQTwoRowBtn* createWithSprite(const engine::Size& size, const std::string& file);
    bool initWithSizeAndFile(const engine::Size& size, const std::string& file);

    void setSecondRowFont(const std::string& fontFile, float fontSize);
    void setSecondRowText(const std::string& text);
    YWLabel* getSecondRowLabel() const { return secondRowLabel_; }

    void runLoadingAnimation() override;
    void endLoadingAnimation() override;

protected:
    void placeLabels() override;

private:
    YWLabel* secondRowLabel_ = nullptr;
};
