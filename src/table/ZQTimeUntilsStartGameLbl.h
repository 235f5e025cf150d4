#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;

// The banner that counts down the seconds until the next game starts. The count is not bounded
// below: it goes on past zero until the scene hands it the room's time again.
class ZQTimeUntilsStartGameLbl : public YWNode {
public:
    // `format` holds one integer conversion and nothing else.
    static ZQTimeUntilsStartGameLbl* create(const std::string& format);

    void updateTime(float seconds);
    void setTransparentBg(bool transparent);

    YWLabel* getLabel() const { return label_; }
    float getRemaining() const { return remaining_; }

private:
    bool initWithFormat(const std::string& format);
    void tick(float dt);
    std::string textFor(float seconds) const;

    std::string format_;
    YWLabel* label_ = nullptr;
    float remaining_ = 0;
};
