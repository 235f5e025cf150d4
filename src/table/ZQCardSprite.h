#pragma once

#include "kit/YWNode.h"

class YWSprite;
class ZQCard;

// One card, face or back. The pictures come through the picture download and cache:
// "icon/game/<suit>_<value>.png" for a face, "icon/game/cardback.png" for the back.
class ZQCardSprite : public YWNode {
public:
    static constexpr const char* kBackPath = "icon/game/cardback.png";

    static ZQCardSprite* create(const engine::Size& size);
    ~ZQCardSprite() override;

    virtual ZQCard* getGsCard() const { return card_; }
    // Retains the card until replaced or the sprite goes; setCard also redraws.
    virtual void setGsCard(ZQCard* card);

    void setCard(ZQCard* card);
    ZQCard* getCard() const { return card_; }
    void setIsUp(bool isUp);
    bool getIsUp() const { return isUp_; }
    void toggle();
    // Same size, position, face and card; not added anywhere.
    ZQCardSprite* clone() const;

    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;

    void setupView();
    void updateView();
    YWSprite* getPicture() const { return picture_; }

private:
    bool initWithSize(const engine::Size& size);

    ZQCard* card_ = nullptr;
    bool isUp_ = false;
    YWSprite* picture_ = nullptr;
};
