#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

#include <string>

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQEvent;

// One promotion event: icon, title, wrapped description, an action button and, for an event with an
// end date, the time left, stepped while the row is on screen. The row retains its event.
class ZQEventCell : public engine::TableViewCell {
public:
    static constexpr float kDesignHeight = 134;  // horizontal ratio
    static constexpr float kTimerInterval = 0.05f;

    static ZQEventCell* create(const engine::Size& size);

    virtual ZQEvent* getEvent() const { return event_.get(); }
    // Retained until replaced or the cell goes; the same event again changes nothing.
    virtual void setEvent(ZQEvent* event);

    void updateView(ZQEvent* event);
    // One countdown step; the label changes only when the text does.
    void updateTimer(float elapsed);
    void onEnter() override;
    void onExit() override;

    // Event icons load only from web addresses (the picture cache caps what it takes).
    static bool isLoadableIconUrl(const std::string& url);

    YWCircleSprite* getIcon() const { return icon_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWLabel* getDescLbl() const { return descLbl_; }
    YWLabel* getCountdownLbl() const { return countdownLbl_; }
    YWLabel* getCountdownCaption() const { return countdownCaption_; }
    ZQBtn* getButton() const { return button_; }

private:
    bool initWithSize(const engine::Size& size);
    void placeCountdown();
    void placeDescription();

    engine::RefPtr<ZQEvent> event_;
    YWCircleSprite* icon_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    YWLabel* descLbl_ = nullptr;
    YWLabel* countdownLbl_ = nullptr;
    YWLabel* countdownCaption_ = nullptr;
    ZQBtn* button_ = nullptr;
    YWSprite* separator_ = nullptr;
    std::string lastCountdownText_;
};
