/*
 * Lays the betting grid on a content node inside the view, so that the grid is placed apart from
 * the time bar and the back button. init makes and checks these parts before it adds them, and
 * builds the grid last. Points that come in the view's coordinates are turned into the content
 * node's by subtracting gridOrigin, and setData feeds both the time bar and the chips.
 */
#include "games/roulette/ZQRouletteZoomTableView.h"

#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteZoomTableViewDelegate.h"
#include "kit/YWSprite.h"
#include "table/ZQHTurnTimeDisplayView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQRouletteZoomTableView* ZQRouletteZoomTableView::create(const engine::Size& size, int64_t requirement,
                                                         ZQRouletteGame* game) {
    return engine::createWith<ZQRouletteZoomTableView>(
        [&](ZQRouletteZoomTableView* table) { return table->init(size, requirement, game); });
}

bool ZQRouletteZoomTableView::init(const engine::Size& size, int64_t requirement, ZQRouletteGame* game) {
    static const Metrics metrics{70, {52, 52, 52, 52, 39}, 64, false, true};
    if (!initTable(size, requirement, game, metrics)) return false;
    background_ = ZQWidgetPictures::spriteOf("icon/sicbo_bg.png", size);
    contentArea_ = YWNode::create();
    turnTimeView_ = ZQHTurnTimeDisplayView::create(engine::Size(size.width, ZQViewUtils::sizeForYSize(6)), 1);
    backBtn_ = ZQBtn::createWithSprite(engine::Size(s(60), s(60)), "", "icon/square_back_btn.png");
    if (!background_ || !contentArea_ || !turnTimeView_ || !backBtn_) return false;
    // An opaque felt under the picture: the zoom table hides the table beneath it.
    setBackgroundColor(engine::Color4B(16, 52, 38, 255));
    addChild(background_);

    // Sized before it is centred, and then lifted by 30 from the middle.
    contentArea_->setContentSize(engine::Size(s(1050), s(448)));
    ZQUtils::setHCenter(this, contentArea_);
    ZQUtils::setVCenter(this, contentArea_);
    ZQUtils::setY(contentArea_, ZQUtils::getY(contentArea_) + s(30));
    addChild(contentArea_);

    ZQUtils::setY(turnTimeView_, 0);
    ZQUtils::setHCenter(this, turnTimeView_);
    if (game) turnTimeView_->setSecondsForEachTurn(game->getSecondsForEachTurn());
    addChild(turnTimeView_);

    ZQUtils::setX(backBtn_, s(20));
    ZQUtils::setPaddingTop(this, backBtn_, s(15));
    ZQUtils::addTapForNode(backBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    addChild(backBtn_);
    return buildGrid(contentArea_);
}

void ZQRouletteZoomTableView::setVisible(bool visible) {
    ZQRouletteBettingTable::setVisible(visible);
    // The check covers a call that comes before init has made the button.
    if (backBtn_) backBtn_->setVisible(visible);
}

bool ZQRouletteZoomTableView::closePressed(engine::Touch*, engine::Event*) {
    // The delegate is told while the table is still visible; the table then hides itself whether
    // or not there is a delegate.
    if (delegate_) delegate_->zoomTableViewDidClose(this);
    setVisible(false);
    return true;
}

engine::Vec2 ZQRouletteZoomTableView::gridOrigin() const { return contentArea_->getPosition(); }

ZQRouletteChipView* ZQRouletteZoomTableView::createTempChip(ZQRouletteChipColor color, const engine::Vec2& point) {
    ZQRouletteChipView* chip = ZQRouletteChipView::createForCurrentPlayer(engine::Size(s(64), s(64)), color, getGame());
    if (!chip) return nullptr;
    chip->getPicture()->setOpacity(127);
    // The chip becomes a child of the content node, so the point loses that node's position: with
    // the origin at (100, 80), a point (300, 200) puts the centre at (200, 120).
    const engine::Vec2 origin = gridOrigin();
    ZQUtils::setXCenter(chip, point.x - origin.x);
    ZQUtils::setYCenter(chip, point.y - origin.y);
    contentArea_->addChild(chip);
    return chip;
}

// The form without the time is private in this class, so callers holding a zoom table must give
// the seconds along with the chips.
void ZQRouletteZoomTableView::setData(const engine::Vector<ZQRouletteChipData*>& chipData,
                                      double secondsUntilGameEnd) {
    turnTimeView_->updateSeconds(secondsUntilGameEnd);
    ZQRouletteBettingTable::setData(chipData);
}
