/*
 * Builds the modal that shows the amount of a claimed time bonus. create passes the size and the
 * record to init, which sets up the modal base, holds the record, puts a tap catcher behind a
 * centred body and lets buildBody fill that body. The record has to be held before buildBody runs,
 * because the amount text is read from it there, once; a later setTimeBonus swaps the record but
 * leaves the label as it was.
 */
#include "shop/rewards/ZQTimeBonusView.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQTimeBonus.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

using engine::Size;

namespace {
float m(float design) { return ZQViewUtils::sizeForMinScale(design); }
}  // namespace

ZQTimeBonusView* ZQTimeBonusView::create(const Size& size, ZQTimeBonus* timeBonus) {
    return engine::createInitialised<ZQTimeBonusView>(size, timeBonus);
}

bool ZQTimeBonusView::init(const Size& size, ZQTimeBonus* timeBonus) {
    // A null record is refused at once, since buildBody reads the bonus through timeBonus_ without
    // another check.
    if (!timeBonus || !initWithSize(size)) return false;
    setTimeBonus(timeBonus);
    if (YWSprite* panel = getPanelBackground()) panel->setVisible(false);
    ZQBtn* close = getCloseBtn();
    YWNode* content = getContentNode();
    YWNode* tapCatcher = YWNode::create();
    body_ = YWNode::create();
    if (!close || !tapCatcher || !body_) return false;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    // The catcher covers the whole modal, in the content node's space.
    tapCatcher->setContentSize(getContentSize());
    // The catcher is a child of the content node, so the node's own offset has to be cancelled:
    // with the content at (40, 30) the catcher goes to (-40, -30), which is the modal's origin.
    ZQUtils::setPosition(tapCatcher, -ZQUtils::getX(content), -ZQUtils::getY(content));
    content->addChild(tapCatcher);
    ZQUtils::addTapForNode(tapCatcher, dispatcher, [this](engine::Touch*, engine::Event*) {
        // Closing can drop the last other reference to the view, so this one keeps it alive until
        // the handler has returned.
        engine::RefPtr<ZQTimeBonusView> self(this);
        return closePressed();
    });

    body_->setContentSize(Size(m(779), m(455)));
    ZQUtils::setHCenter(content, body_);
    ZQUtils::setVCenter(content, body_);
    content->addChild(body_);
    // The body keeps the touches that land on it, otherwise a tap on the amount would reach the
    // catcher behind and close the modal.
    ZQUtils::enableSwallowTouches(body_, dispatcher);
    if (!buildBody()) return false;

    close->setContentSize(Size(m(66), m(66)));
    if (engine::Sprite* picture = close->getBackground()) picture->setContentSize(close->getContentSize());
    const float side = close->getContentSize().height;
    // The button overlaps the body's top right corner by three quarters of its side. With a side
    // of 66, 49.5 lies over the body and 16.5 sticks out, both to the right and upwards.
    ZQUtils::setPosition(close, ZQUtils::getMaxX(body_) - 0.75f * side, ZQUtils::getMaxY(body_) - 0.75f * side);
    // Leaving the old parent releases that parent's reference, so the button is held until the
    // content node has taken it. Z order 1 then puts it above the body, which was added at 0.
    engine::RefPtr<ZQBtn> keep(close);
    close->removeFromParentAndCleanup(false);
    content->addChild(close, 1);
    return true;
}

bool ZQTimeBonusView::buildBody() {
    const Size bodySize = body_->getContentSize();
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/time_bonus_bg.png", bodySize);
    YWLabel* title = ZQShopViews::createLabel("FREE BONUS!", ZQShopViews::kBoldCondFont, 72,
                                              engine::Color4B(178, 251, 255, 255));
    YWLabel* caption = ZQShopViews::createLabel("BẠN NHẬN ĐƯỢC:", ZQShopViews::kCondFont, 26);
    YWNode* amountRow = YWNode::create();
    YWSprite* icon = ZQWidgetPictures::spriteOf(ZQShopViews::kMoneyIconFile, Size(m(48), m(48)));
    amountLabel_ = ZQShopViews::createLabel(ZQUtils::formatMoneyCompact(timeBonus_->bonus),
                                            ZQShopViews::kBoldCondFont, 72);
    // All parts are checked before the first is added, so a failure leaves the body empty.
    if (!background || !title || !caption || !amountRow || !icon || !amountLabel_) return false;
    body_->addChild(background);
    ZQUtils::enableLblShadow(title);
    ZQUtils::setHCenter(body_, title);
    ZQUtils::setPaddingTop(body_, title, m(14));
    body_->addChild(title);

    amountRow->setContentSize(Size(m(300), m(100)));
    ZQUtils::setVCenter(amountRow, icon);
    amountRow->addChild(icon);
    amountLabel_->getLabel()->enableShadow(engine::Color4B(0, 0, 0, 255), Size(-m(2), -m(4)), 0);
    ZQUtils::setNodeToTheRightOfNode(icon, amountLabel_, m(10));
    ZQUtils::setVCenterSameWithNode(icon, amountLabel_);
    amountRow->addChild(amountLabel_);
    // The width of 300 was provisional. The row is cut to the label's right edge before it is
    // centred, so that icon and amount stand in the middle together: an icon of 48, a gap of 10
    // and a label of 150 make a row of 208.
    ZQUtils::setWidth(amountRow, ZQUtils::getMaxX(amountLabel_));
    ZQUtils::setHCenter(body_, amountRow);
    ZQUtils::setVCenter(body_, amountRow);
    body_->addChild(amountRow);

    ZQUtils::setHCenter(body_, caption);
    // The caption stands on the row's top edge, so the row needs its final position first.
    ZQUtils::setY(caption, ZQUtils::getMaxY(amountRow));
    body_->addChild(caption);
    return true;
}

ZQTimeBonusView::~ZQTimeBonusView() = default;
