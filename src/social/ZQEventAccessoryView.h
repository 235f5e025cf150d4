#pragma once

#include "kit/YWNode.h"
#include "model/ZQEvent.h"
#include "model/ZQPlayerManagerObserver.h"

class YWLabel;
class YWSprite;


// A small sign with the first event's tip title and tip description, shown only while the first event
// of the player manager's list has both; a tap opens the events panel.
class ZQEventAccessoryView : public YWNode, public ZQPlayerManagerObserver {
public:
    static ZQEventAccessoryView* create(const engine::Size& size);

    void playerManagerEventListChange(engine::Vector<ZQEvent*>* list) override;
    void onEnter() override;
    void onExit() override;
    bool accessoryPressed();

    YWLabel* getTipTitleLbl() const { return tipTitleLbl_; }
    YWLabel* getTipDescLbl() const { return tipDescLbl_; }

private:
    bool initWithSize(const engine::Size& size);
    void showFirstEvent(engine::Vector<ZQEvent*>* list);

    YWSprite* background_ = nullptr;
    YWLabel* tipTitleLbl_ = nullptr;
    YWLabel* tipDescLbl_ = nullptr;
};
