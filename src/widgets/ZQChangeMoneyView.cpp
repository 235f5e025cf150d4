/*
 * Shows a gain or loss as a bubble that rises while fading in, holds, and fades out. One view
 * serves many runs: runChangeMoneyAnimation fills in the picture and texts and starts the
 * sequence, and finishRun puts the view back, whether the run ended by itself or was cut short by
 * the next. The running flag and the resting position link the two.
 */
#include "widgets/ZQChangeMoneyView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQPlistData.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/DelayTime.h"
#include "engine/scene/actions/FadeIn.h"
#include "engine/scene/actions/FadeOut.h"
#include "engine/scene/actions/MoveBy.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/scene/actions/Spawn.h"

using engine::Size;

ZQChangeMoneyView* ZQChangeMoneyView::create() {
    return engine::createInitialised<ZQChangeMoneyView>();
}

bool ZQChangeMoneyView::init() {
    if (!YWNode::init()) {
        return false;
    }
    Size size(ZQViewUtils::sizeForXSize(180), ZQViewUtils::sizeForYSize(50));
    setContentSize(size);
    // The run fades this view as a whole, so its opacity has to carry over to the picture and the
    // labels.
    setCascadeOpacityEnabled(true);
    background_ = ZQWidgetPictures::spriteOf("icon/green_round_bg.png", size);
    amountLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(30));
    reasonLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(22));
    if (!background_ || !amountLabel_ || !reasonLabel_) {
        return false;
    }
    addChild(background_);
    addChild(amountLabel_, 1);
    addChild(reasonLabel_, 1);
    for (engine::Node* part : {static_cast<engine::Node*>(amountLabel_), static_cast<engine::Node*>(reasonLabel_)}) {
        part->setCascadeOpacityEnabled(true);
    }
    setVisible(false);
    return true;
}

void ZQChangeMoneyView::runChangeMoneyAnimation(int64_t amount, const std::string& reason, engine::Node* parent) {
    // A zero amount shows nothing and leaves a bubble that is already running undisturbed.
    if (amount == 0) {
        return;
    }
    if (isRunningBubble_) {
        // Stopping the action skips its final callback, so finishRun is called by hand. It must
        // come before the position is saved below; otherwise a half-risen spot would become the
        // resting place and the bubble would creep upwards with each interruption.
        stopActionByTag(kRunActionTag);
        finishRun();
    }
    if (parent && getParent() != parent) {
        // Held across the move, because the old parent may own the only reference.
        retain();
        removeFromParent();
        parent->addChild(this);
        release();
    }
    bool won = amount > 0;
    std::string digits = ZQUtils::formatMoney(amount);
    if (!won) {
        // The formatted loss loses its first character, the sign, because the sign is added
        // separately below: -500 becomes 500 and then -500, while a gain of 500 becomes +500.
        digits.erase(0, 1);
    }
    background_->setImage(won ? "icon/green_round_bg.png" : "icon/red_round_bg.png");
    amountLabel_->setString((won ? "+" : "-") + digits);
    amountLabel_->sizeToFit();
    ZQUtils::setHCenter(this, amountLabel_);
    ZQUtils::setVCenter(this, amountLabel_);
    reasonLabel_->setString(ZQPlistData::getInstance()->serverMessageFromKey(reason));
    reasonLabel_->sizeToFit();
    ZQUtils::setHCenter(this, reasonLabel_);
    // The reason hangs below the view: with a height of 28 its bottom edge is at -28 and its top
    // edge touches the view's bottom.
    ZQUtils::setY(reasonLabel_, -ZQUtils::getHeight(reasonLabel_));

    isRunningBubble_ = true;
    // The rise is relative and is not undone by the sequence, so finishRun needs this position to
    // bring the view back.
    restingPosition_ = getPosition();
    setOpacity(0);
    setVisible(true);
    auto* run = engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kRiseDuration, engine::Vec2(0, ZQViewUtils::sizeForYSize(kRise))),
                              engine::FadeIn::create(kRiseDuration), nullptr),
        engine::DelayTime::create(kHoldDuration), engine::FadeOut::create(kFadeOutDuration),
        engine::CallFunc::create([this]() { finishRun(); }), nullptr);
    run->setTag(kRunActionTag);
    runAction(run);
}

void ZQChangeMoneyView::finishRun() {
    isRunningBubble_ = false;
    setVisible(false);
    setPosition(restingPosition_);
}
