#pragma once

#include "cards/ZQCard.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWLabel;
class ZQBtn;
class ZQTimeUntilsStartGameLbl;
class XitoSelectOpenCardViewDelegate;

// The open-card chooser of Xì Tố: over the whole screen, a title, a seconds countdown and the player's
// first three cards; a tap on a card tells the delegate which one to turn face up. The player cannot
// close it: the table that made it takes it away.
class XitoSelectOpenCardView : public ZQModalView {
public:
    static constexpr int kShownCards = 3;

    static XitoSelectOpenCardView* createView(const engine::Size& size, const engine::Value& title,
                                              const engine::Vector<ZQCard*>& cards);
    bool initWithCards(const engine::Size& size, const engine::Value& title, const engine::Vector<ZQCard*>& cards);

    XitoSelectOpenCardViewDelegate* getDelegate() const { return delegate_; }
    // Not owned; may be null.
    void setDelegate(XitoSelectOpenCardViewDelegate* delegate) { delegate_ = delegate; }
    const engine::Value& getTitle() const { return title_; }
    // The title label keeps the text it was built with.
    void setTitle(const engine::Value& title) { title_ = title; }

    void updateTimeUntilsStartGameLbl(float seconds);
    bool cardSprite1Pressed(engine::Touch* touch, engine::Event* event);
    bool cardSprite2Pressed(engine::Touch* touch, engine::Event* event);
    bool cardSprite3Pressed(engine::Touch* touch, engine::Event* event);
    // Does nothing: the chooser has no close action.
    bool closePressed() override { return true; }

    YWLabel* getTitleLbl() const { return titleLbl_; }
    ZQTimeUntilsStartGameLbl* getCountdownLbl() const { return countdownLbl_; }
    const std::vector<ZQBtn*>& getCardBtns() const { return cardBtns_; }

private:
    void addCardButtons();
    bool cardPressed(int index);

    engine::Value title_;
    engine::Vector<ZQCard*> cards_;
    XitoSelectOpenCardViewDelegate* delegate_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    ZQTimeUntilsStartGameLbl* countdownLbl_ = nullptr;
    std::vector<ZQBtn*> cardBtns_;
};
