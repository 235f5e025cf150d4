#pragma once

#include "model/ZQTimeBonus.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Ref.h"

class YWLabel;

// "FREE BONUS!": the amount of a claimed time bonus. A tap outside its body, or its close button,
// closes it.
class ZQTimeBonusView : public ZQModalView {
public:
    static ZQTimeBonusView* create(const engine::Size& size, ZQTimeBonus* timeBonus);
    bool init(const engine::Size& size, ZQTimeBonus* timeBonus);
    using ZQModalView::init;
    ~ZQTimeBonusView() override;

    ZQTimeBonus* getTimeBonus() const { return timeBonus_.get(); }
    // Holds the new record and drops the old one.
    void setTimeBonus(ZQTimeBonus* timeBonus) { timeBonus_ = timeBonus; }

    YWNode* getBody() const { return body_; }
    YWLabel* getAmountLabel() const { return amountLabel_; }

private:
    bool buildBody();

    engine::RefPtr<ZQTimeBonus> timeBonus_;
    YWNode* body_ = nullptr;
    YWLabel* amountLabel_ = nullptr;
};
