/*
 * Builds the frame of a player panel and answers its taps. initFrame runs the header, the list and
 * the outside area in that order, since the outside area is laid beside the background that the
 * header makes. A derived panel supplies the Frame values and the corner button's action, and
 * gives the list its page sender and cell maker itself. A tap on the search field opens a dialog
 * with this panel as its delegate, and isSearchDialog lets the derived panel recognise that
 * dialog's answer.
 */
#include "social/friends/ZQPartialPlayerListView.h"

#include "social/ZQProfileView.h"
#include "social/ZQSidePanelOutside.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQRefreshableList.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

// A derived panel must see this succeed before it uses list_, which is null until buildList has
// run. The chain stops at the first step that fails.
bool ZQPartialPlayerListView::initFrame(const engine::Size& size, const Frame& frame) {
    if (!ZQPartialView::init()) return false;
    setContentSize(size);
    return buildHeader(frame) && buildList(frame) && buildTapCatcher();
}

bool ZQPartialPlayerListView::buildHeader(const Frame& frame) {
    background_ = ZQWidgetPictures::spriteOf("icon/bg_partial.png", engine::Size(h(480), getContentSize().height));
    cornerBtn_ = ZQBtn::createWithSprite(engine::Size(h(60), h(60)), "", frame.cornerFile);
    title_ = ZQSocialLooks::label("BẠN BÈ", ZQSocialLooks::kBoldFont, 50);
    searchBtn_ = ZQBtn::createWithSprite(engine::Size(h(360), v(50)), "", "icon/bg_search.png");
    // Nothing has been added to the panel at this point, so a missing piece fails the build
    // without leaving half a header on it.
    if (!background_ || !cornerBtn_ || !title_ || !searchBtn_) return false;
    background_->setName("players window");
    background_->setPosition(engine::Vec2::ZERO);
    addChild(background_);
    ZQUtils::enableSwallowTouches(background_, ZQSocialLooks::dispatcher());

    cornerBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setX(cornerBtn_, h(330));
    ZQUtils::setPaddingTop(this, cornerBtn_, v(8));
    addChild(cornerBtn_);
    ZQUtils::setX(title_, h(20));
    // The title takes its vertical centre from the corner button, so the button has to be placed
    // first.
    ZQUtils::setVCenterSameWithNode(cornerBtn_, title_);
    addChild(title_);

    searchBtn_->setBtnType(ZQBtnTypeNoFeedback);
    searchBtn_->getLabel()->setTextColor(ZQSocialLooks::kCaptionColor);
    searchBtn_->setFont(ZQSocialLooks::kRegularFont, ZQViewUtils::fontSizeForSize(26));
    // The inset is scaled by the vertical ratio and then divided by the horizontal scale.
    searchBtn_->setText("Tìm người chơi", v(frame.searchCaptionInset) / ZQViewUtils::getScaleX(), 0);
    searchBtn_->setName("search field");
    ZQUtils::setX(searchBtn_, h(20));
    ZQUtils::setPaddingTop(this, searchBtn_, v(78));
    addChild(searchBtn_);

    engine::EventDispatcher* dispatcher = ZQSocialLooks::dispatcher();
    ZQUtils::addTapForNode(cornerBtn_, dispatcher, [this](engine::Touch*, engine::Event*) { return cornerPressed(); });
    ZQUtils::addTapForNode(searchBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return searchPressed(touch, event); });
    return true;
}

bool ZQPartialPlayerListView::buildList(const Frame& frame) {
    list_ = ZQRefreshableList::create(engine::Size(h(450), v(485)));
    if (!list_) return false;
    list_->setShowsEmptyRowBeforeAnswer(false);
    // The empty row's height goes in as design units, while the fixed row height below is first
    // turned into screen points.
    list_->setEmptyRowHeight(frame.rowDesignHeight);
    list_->setEmptyText(frame.emptyText);
    list_->setFixedRowHeight(v(frame.rowDesignHeight));
    list_->setRowTouched([this](const nlohmann::json& row, ssize_t) { openProfile(row); });
    list_->setPosition(engine::Vec2::ZERO);
    addChild(list_);
    return true;
}

bool ZQPartialPlayerListView::buildTapCatcher() {
    tapCatcher_ = ZQSidePanelOutside::addBeside(
        this, background_, "players outside",
        [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return tapCatcher_ != nullptr;
}

bool ZQPartialPlayerListView::closePressed(engine::Touch*, engine::Event*) {
    closeAll();
    return true;
}

// The dialog lies within the panel, so it goes with it.
bool ZQPartialPlayerListView::searchPressed(engine::Touch*, engine::Event*) {
    // At most one search dialog is kept. The old one loses its delegate before it is removed, so
    // it can no longer call this panel, and the parent check covers a dialog that has already left
    // the screen.
    if (searchDialog_) {
        searchDialog_->setDelegate(nullptr);
        if (searchDialog_->getParent()) searchDialog_->removeFromParent();
    }
    ZQDialogView* dialog = ZQDialogView::createAsTextField(
        getContentSize(), engine::Value("Tìm người chơi trong game"),
        engine::Value("Gõ tên để tìm tất cả người chơi trong game"), engine::Value("Huỷ"), engine::Value("Ok"));
    // A failed creation is stored as null, which still lets go of the old dialog, and the tap
    // counts as handled either way.
    searchDialog_.reset(dialog);
    if (!dialog) return true;
    dialog->setDelegate(this);
    dialog->setPurpose(kSearchDialogPurpose);
    dialog->setTextForTextBox(searchDialogText());
    addChild(dialog, 10);
    return true;
}

// Null is refused first because searchDialog_ can be null too, and the two would then compare
// equal. A dialog that has since been replaced fails the pointer test.
bool ZQPartialPlayerListView::isSearchDialog(const ZQDialogView* dialog) const {
    return dialog && dialog == searchDialog_.get() && dialog->getPurpose() == kSearchDialogPurpose;
}

// The row carries just the number, so {"id": 42} asks the manager for player 42 at each call and
// no row holds a pointer to a record.
ZQPlayer* ZQPartialPlayerListView::playerOf(const nlohmann::json& row) {
    return ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(row, "id"));
}

void ZQPartialPlayerListView::openProfile(const nlohmann::json& row) const {
    if (ZQProfileView* profile = ZQProfileView::create(getContentSize(), playerOf(row))) profile->display();
}
