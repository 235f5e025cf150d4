/*
 * Lays out three dice with their number labels and runs them as one roll. runSpinAnimation starts
 * all six children, whose own actions repeat without end, and schedules endSpinAnimation on the
 * table, which stops them and then tells the delegate. Values, dice and labels are matched by
 * index in the order left, middle, right.
 */
#include "games/sicbo/ZQSicboDiceTableView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboDiceLblView.h"
#include "games/sicbo/ZQSicboDiceTableViewDelegate.h"
#include "games/sicbo/ZQSicboDiceView.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQSicboDiceTableView* ZQSicboDiceTableView::create() { return engine::createInitialised<ZQSicboDiceTableView>(); }

bool ZQSicboDiceTableView::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(m(596), m(298)));
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/dice_table_bg.png", getContentSize());
    midDice_ = ZQSicboDiceView::create(ZQSicboDiceSideMiddle);
    leftDice_ = ZQSicboDiceView::create(ZQSicboDiceSideLeft);
    rightDice_ = ZQSicboDiceView::create(ZQSicboDiceSideRight);
    if (!background || !midDice_ || !leftDice_ || !rightDice_) return false;
    addChild(background);
    // The middle die is placed first because the other two are positioned from it. At scale 1 it
    // covers 244 to 352, so with gaps of 22 the left die ends at 222 and the right one starts at
    // 374.
    addChild(midDice_);
    ZQUtils::setHCenter(this, midDice_);
    ZQUtils::setY(midDice_, m(52));
    addChild(leftDice_);
    ZQUtils::setNodeToTheLeftOfNode(midDice_, leftDice_, m(22));
    ZQUtils::setY(leftDice_, m(52));
    addChild(rightDice_);
    ZQUtils::setNodeToTheRightOfNode(midDice_, rightDice_, m(22));
    ZQUtils::setY(rightDice_, m(52));
    leftDiceLbl_ = addLabelOver(leftDice_);
    rightDiceLbl_ = addLabelOver(rightDice_);
    midDiceLbl_ = addLabelOver(midDice_);
    if (!leftDiceLbl_ || !rightDiceLbl_ || !midDiceLbl_) return false;
    leftDiceLbl_->setName("die_left");
    midDiceLbl_->setName("die_middle");
    rightDiceLbl_->setName("die_right");
    return true;
}

ZQSicboDiceLblView* ZQSicboDiceTableView::addLabelOver(ZQSicboDiceView* die) {
    ZQSicboDiceLblView* label = ZQSicboDiceLblView::create();
    if (!label) return nullptr;
    addChild(label);
    // The negative padding lets the label stand out above the table's top edge. The die must
    // already be in place, since the label takes over its horizontal centre.
    ZQUtils::setPaddingTop(this, label, -m(20));
    ZQUtils::setHCenterSameWithNode(die, label);
    return label;
}

void ZQSicboDiceTableView::runSpinAnimation(std::vector<int> values) {
    for (ZQSicboDiceView* die : {leftDice_, midDice_, rightDice_}) die->spin();
    for (ZQSicboDiceLblView* label : {leftDiceLbl_, midDiceLbl_, rightDiceLbl_}) label->spin();
    // The values are copied into the callback, which runs after this method has returned.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSpinSeconds),
                                       engine::CallFunc::create([this, values] { endSpinAnimation(values); }),
                                       nullptr));
}

void ZQSicboDiceTableView::endSpinAnimation(std::vector<int> values) {
    ZQSicboDiceView* dice[] = {leftDice_, midDice_, rightDice_};
    ZQSicboDiceLblView* labels[] = {leftDiceLbl_, midDiceLbl_, rightDiceLbl_};
    for (size_t i = 0; i < 3; ++i) {
        // With values {4, 9} the left die stops on 4, the middle one is hidden because 9 is no
        // face, and the right one freezes on its last random face.
        if (i >= values.size()) {
            dice[i]->stopAllActions();
            labels[i]->stopAllActions();
            continue;
        }
        dice[i]->endSpin(values[i]);
        labels[i]->endSpin(values[i]);
    }
    if (delegate_) delegate_->didEndSpinAnimation(this);
}
