#pragma once

#include "widgets/ZQBtn.h"

class YWSprite;

// A button with a small square icon at its left and a caption; it can be made inactive (no taps,
// icon and caption tinted).
class ZQIconTextBtn : public ZQBtn {
public:
    static ZQIconTextBtn* createWithSprite(const engine::Size& size, const std::string& iconFile,
                                           const std::string& text, const std::string& backgroundFile);
    bool initWithIcon(const engine::Size& size, const std::string& iconFile, const std::string& text,
                      const std::string& backgroundFile);

    // The caption centred in the space right of the icon instead of over the whole button.
    void setAlignTextByIcon();
    void setIsActive(bool isActive);
    bool getIsActive() const { return isActive_; }

    void runLoadingAnimation() override;
    void endLoadingAnimation() override;

    YWSprite* getIcon() const { return icon_; }

protected:
    void placeLabels() override;

private:
    void applyActiveState();

    YWSprite* icon_ = nullptr;
    bool isActive_ = true;
    bool alignTextByIcon_ = false;
};
