#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

class YWCircleSprite;
class YWLabel;
class ZQOnlineStatusView;
class ZQPlayer;

// What the friend row and the player-search row share: the round avatar at the row's top left with
// the online dot on its upper right, the player's name in the name colour beside the avatar's upper
// half and a caption beside its lower half. Rows of those lists have their final height at creation.
class ZQPlayerRowParts {
public:
    // Builds the four nodes into the row; false when one cannot be made.
    bool build(engine::Node* row);
    // Avatar, name and dot of the player (the caption is the row's own).
    void showPlayer(ZQPlayer* player);
    // The caption's text and colour, fitted and placed beside the avatar's lower half.
    void showCaption(const std::string& text, bool secondaryColour);

    YWCircleSprite* getAvatar() const { return avatar_; }
    ZQOnlineStatusView* getStatusDot() const { return statusDot_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getCaptionLbl() const { return captionLbl_; }

private:
    void placeBesideAvatar(YWLabel* label, float centreY);

    YWCircleSprite* avatar_ = nullptr;
    ZQOnlineStatusView* statusDot_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* captionLbl_ = nullptr;
};
