/*
 * Lays out the bet chooser and turns taps into one of two reports to the delegate. A tap on the
 * confirm button sends the slider's current bet, and a tap elsewhere on the overlay sends a
 * cancel, while the panel keeps its own touches from counting as one. The view never removes
 * itself; it stays up until its owner reacts.
 */
#include "table/ZQChangeBetView.h"

#include "table/ZQBetSlider.h"
#include "table/ZQChangeBetViewDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

namespace {

float v(float value) {
    return ZQViewUtils::sizeForYSize(value);
}

}  // namespace

ZQChangeBetView* ZQChangeBetView::create(const std::vector<int64_t>& possibleBets, int64_t bet,
                                         const std::string& currencyType) {
    return engine::createWith<ZQChangeBetView>(
        [&](ZQChangeBetView* view) { return view->initWithBets(possibleBets, bet, currencyType); });
}

bool ZQChangeBetView::initWithBets(const std::vector<int64_t>& possibleBets, int64_t bet, const std::string& currencyType) {
    if (!YWNode::init()) {
        return false;
    }
    possibleBets_ = possibleBets;
    currencyType_ = currencyType;
    bet_ = bet;
    // Covers the whole visible area, so that a tap beside the panel lands on this view and
    // cancels.
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    panel_ = YWNode::create();
    confirmBtn_ = ZQBtn::createWithSprite(
        engine::Size(ZQViewUtils::sizeForMinScale(152), ZQViewUtils::sizeForMinScale(56)), "Xác Nhận",
        "icon/yellow_btn.png");
    YWNode* track = YWNode::create();
    background_ = ZQWidgetPictures::spriteOf("icon/change_bet_bg.png", engine::Size(v(119), v(541)));
    slider_ = ZQBetSlider::create(possibleBets_, currencyType_);
    // Checked before any part is attached; later code such as setMaxMin and confirm relies on the
    // slider being there.
    if (!panel_ || !confirmBtn_ || !track || !background_ || !slider_) {
        return false;
    }
    panel_->setContentSize(engine::Size(v(160), getContentSize().height));
    ZQUtils::setPaddingRight(this, panel_, 0);
    // Without this, a touch on the panel that misses the button and the slider would reach the
    // overlay's cancel tap.
    ZQUtils::enableSwallowTouches(panel_, dispatcher);
    addChild(panel_);

    confirmBtn_->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(confirmBtn_->getLabel());
    ZQUtils::setPaddingRight(panel_, confirmBtn_, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setY(confirmBtn_, v(10));
    panel_->addChild(confirmBtn_);
    ZQUtils::addTapForNode(confirmBtn_, dispatcher, [this](engine::Touch*, engine::Event*) {
        confirm();
        return true;
    });

    track->setContentSize(engine::Size(v(119), v(541)));
    // The button has to be in place first, since the track takes its centre line and height from
    // it. With equal scales the column measures 10 + 56 + 12 + 541 = 619 units from the panel's
    // bottom to the track's top.
    ZQUtils::setHCenterSameWithNode(confirmBtn_, track);
    ZQUtils::setNodeAboveNode(confirmBtn_, track, v(12));
    panel_->addChild(track);
    track->addChild(background_);
    ZQUtils::setX(slider_, v(55));
    ZQUtils::setVCenter(track, slider_);
    // Set before the delegate, so this view is not yet listening while the slider takes its
    // starting bet.
    slider_->setBet(bet_);
    slider_->setDelegate(this);
    track->addChild(slider_);

    ZQUtils::addTapForNode(this, dispatcher, [this](engine::Touch*, engine::Event*) {
        cancel();
        return true;
    });
    return true;
}

void ZQChangeBetView::setMaxMin(int64_t moneyLimit, ZQGame* game) {
    slider_->setMaxMin(moneyLimit, game);
}

void ZQChangeBetView::confirm() {
    // The owner removes the view during the callback; this reference keeps it alive until the
    // method returns.
    engine::RefPtr<ZQChangeBetView> self(this);
    if (delegate_) {
        delegate_->didChangeBet(this, slider_->getBet());
    }
}

void ZQChangeBetView::cancel() {
    // Held for the same reason as in confirm: the owner may drop the view inside didCancel.
    engine::RefPtr<ZQChangeBetView> self(this);
    if (delegate_) {
        delegate_->didCancel(this);
    }
}
