/*
 * Builds a disc whose plate, pieces and bowl share one content node, so a shake moves them
 * together while the bowl also slides on its own. initDisc must succeed first, and addBowl must
 * come before opening or closing, which use bowl_ unchecked. Two flags make a repeated start,
 * stop, open or close do nothing.
 */
#include "games/common/ZQChipTableDiscView.h"

#include "kit/Shake.h"
#include "util/ZQUtils.h"

#include "engine/scene/Actions.h"

namespace {

constexpr float kShakeSeconds = 3;
constexpr float kShakeStrength = 10;

}  // namespace

bool ZQChipTableDiscView::initDisc(const engine::Size& size, YWSprite* plate) {
    isOpen_ = false;
    isShaking_ = false;
    setContentSize(size);
    contentNode_ = YWNode::create();
    if (!contentNode_ || !plate) return false;
    contentNode_->setContentSize(size);
    addChild(contentNode_);
    plate->setContentSize(size);
    contentNode_->addChild(plate);
    plate_ = plate;
    return true;
}

void ZQChipTableDiscView::addPiece(YWSprite* piece) {
    contentNode_->addChild(piece);
    pieces_.pushBack(piece);
}

void ZQChipTableDiscView::addBowl(YWSprite* bowl, float slideDistance, float slideSeconds) {
    ZQUtils::setHCenter(contentNode_, bowl);
    ZQUtils::setVCenter(contentNode_, bowl);
    contentNode_->addChild(bowl);
    bowl_ = bowl;
    slideDistance_ = slideDistance;
    slideSeconds_ = slideSeconds;
}

void ZQChipTableDiscView::runShakeAnimation() {
    if (isShaking_) return;
    isShaking_ = true;
    engine::Action* shake = engine::RepeatForever::create(Shake::actionWithDuration(kShakeSeconds, kShakeStrength));
    // The tag lets stopShakeAnimation end this endless action alone.
    shake->setTag(kShakeActionTag);
    contentNode_->runAction(shake);
}

void ZQChipTableDiscView::stopShakeAnimation() {
    if (!isShaking_) return;
    isShaking_ = false;
    contentNode_->stopActionByTag(kShakeActionTag);
    // A shake can be cut off while displaced, so the node is centred again.
    ZQUtils::setHCenter(this, contentNode_);
    ZQUtils::setVCenter(this, contentNode_);
}

void ZQChipTableDiscView::runOpenBowlAnimation(const std::string& roll) {
    if (isOpen_) return;
    isOpen_ = true;
    const std::vector<std::string> values = ZQUtils::splitString(roll, '_');
    // Three values with four pieces set the first three; a surplus on either side is ignored.
    for (size_t i = 0; i < values.size() && i < pieces_.size(); ++i) showFace(pieces_.at(i), values[i]);
    bowl_->runAction(engine::MoveBy::create(slideSeconds_, engine::Vec2(slideDistance_, 0)));
}

void ZQChipTableDiscView::runCloseBowlAnimation() {
    if (!isOpen_) return;
    isOpen_ = false;
    // Both slides are relative, so the bowl returns to its place only because isOpen_ makes them
    // alternate.
    bowl_->runAction(engine::MoveBy::create(slideSeconds_, engine::Vec2(-slideDistance_, 0)));
}
