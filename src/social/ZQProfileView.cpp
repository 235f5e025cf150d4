/*
 * Lays out one player's profile and keeps it in step with the player manager. Creation builds the
 * header, then the info box, then the contact texts of the signed-in player; later stages position
 * their nodes against earlier ones. Entering the screen registers the view as an observer and
 * requests data, and a change report for the shown id refills the nodes through updateView. Nodes
 * that belong to the own profile stay null for other players, so shared layout methods test for
 * them. Taps check ownership again when they arrive.
 */
#include "social/ZQProfileView.h"

#include "social/ZQAvatarOptionView.h"
#include "social/ZQSocialLinks.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQExpBarView.h"
#include "widgets/ZQProfileMoneyBoxView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Ref.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/EditBox.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr engine::Color4B kPhoneColor{255, 198, 249, 255};
constexpr engine::Color4B kOfferColor{62, 255, 0, 255};
constexpr engine::Color4B kTipColor{110, 196, 199, 255};
constexpr const char* kOfferText = "Bạn sẽ được nhận 10% giá trị thẻ nạp cho lần nạp thẻ đầu tiên.";
constexpr int64_t kVipPointStep = 5000;

// Starts empty because updateOwnTexts supplies the text.
YWLabel* ownLabel(const engine::Color4B& colour) {
    return ZQSocialLooks::label("", ZQSocialLooks::kBoldItalicFont, ZQSocialLooks::kFontSize, colour);
}

}  // namespace

ZQProfileView* ZQProfileView::create(const engine::Size& size, ZQPlayer* player) {
    return engine::createWith<ZQProfileView>(
        [&](ZQProfileView* view) { return view->initWithPlayer(size, player); });
}

bool ZQProfileView::initWithPlayer(const engine::Size& size, ZQPlayer* player) {
    // The null test has to come first: isOwn and the builders below work on player_ without
    // checking it.
    if (!player || !initWithSize(size)) return false;
    player_ = player;
    const bool own = isOwn();
    // The order matters: the info box is placed beside the avatar from buildHeader, and the own
    // texts hang below the separator from buildInfoBox. The first failure stops the chain and
    // fails the creation.
    return buildHeader(own) && buildInfoBox(own) && (!own || buildOwnTexts());
}

bool ZQProfileView::isOwn() const { return ZQPlayerManager::getInstance()->isCurrentPlayer(player_); }

// Makes a picture button, wires its tap and adds it to the parent; the caller names and places it.
// The result of `pressed` becomes the result of the tap handler. Returns null, with nothing added,
// when the button cannot be made.
ZQBtn* ZQProfileView::addButton(engine::Node* parent, const engine::Size& size, const char* file,
                                std::function<bool()> pressed) {
    ZQBtn* button = ZQBtn::createWithSprite(size, "", file);
    if (!button) return nullptr;
    ZQUtils::addTapForNode(button, ZQSocialLooks::dispatcher(),
                           [pressed = std::move(pressed)](engine::Touch*, engine::Event*) { return pressed(); });
    parent->addChild(button);
    return button;
}

bool ZQProfileView::buildHeader(bool own) {
    YWNode* content = getContentNode();
    titleLbl_ = ZQSocialLooks::title(player_->getUsername().asString());
    // Both sides use the horizontal ratio, so the avatar stays round on screens of other
    // proportions.
    avatar_ = ZQSocialLooks::avatar(engine::Size(h(190), h(190)));
    if (!titleLbl_ || !avatar_) return false;
    content->addChild(titleLbl_);
    content->addChild(avatar_);
    ZQUtils::setPaddingTop(content, titleLbl_, v(20));
    // The edit button does not exist yet, so this centres the title alone. The avatar is placed
    // under the title next and needs its position.
    placeTitle();
    ZQUtils::setX(avatar_, h(57));
    ZQUtils::setNodeUnderNode(titleLbl_, avatar_, v(30));
    // Another player's title and avatar carry the same taps, which open nothing for him.
    ZQUtils::addTapForNode(titleLbl_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return usernamePressed(); });
    ZQUtils::addTapForNode(avatar_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return avatarPressed(); });
    // For another player editBtn_ and cameraBtn_ stay null from here on, and placeTitle relies on
    // that.
    if (!own) return true;
    editBtn_ = addButton(content, engine::Size(h(50), h(50)), "icon/edit_btn.png", [this] { return usernamePressed(); });
    cameraBtn_ =
        addButton(content, engine::Size(h(50), h(50)), "icon/camera_btn.png", [this] { return avatarPressed(); });
    if (!editBtn_ || !cameraBtn_) return false;
    editBtn_->setName("edit");
    cameraBtn_->setName("camera");
    // Run again now that the edit button exists, to put it beside the title.
    placeTitle();
    // The negative gaps pull the button back over the avatar's lower right corner. At a scale of 1
    // the avatar ends at 247, so the 50 wide button covers 187 to 237.
    ZQUtils::setNodeToTheRightOfNode(avatar_, cameraBtn_, h(-60));
    ZQUtils::setNodeUnderNode(avatar_, cameraBtn_, h(-60));
    return true;
}

bool ZQProfileView::buildInfoBox(bool own) {
    YWNode* content = getContentNode();
    infoBox_ = YWNode::create();
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/profile_transparent_bg.png", engine::Size(h(658), h(190)));
    moneyBox_ = ZQProfileMoneyBoxView::create();
    vipIcon_ = ZQWidgetPictures::spriteOf("icon/vip_full_icon.png", engine::Size(h(83), h(79)));
    vipLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    expBar_ = ZQExpBarView::create(engine::Size(h(194), v(15)));
    separator_ = ZQSocialLooks::separator(engine::Size(h(906), h(46)));
    if (!infoBox_ || !background || !moneyBox_ || !vipIcon_ || !vipLbl_ || !expBar_ || !separator_) return false;
    // The box takes the size of its background before it is placed, because centring it on the
    // avatar needs its height.
    infoBox_->setContentSize(background->getContentSize());
    infoBox_->addChild(background);
    ZQUtils::setNodeToTheRightOfNode(avatar_, infoBox_, h(30));
    ZQUtils::setVCenterSameWithNode(avatar_, infoBox_);
    content->addChild(infoBox_);

    ZQUtils::setImage(moneyBox_->getIcon(), "icon/money_icon.png");
    ZQUtils::setX(moneyBox_, h(30));
    ZQUtils::setPaddingTop(infoBox_, moneyBox_, h(30));
    ZQUtils::setNodeToTheRightOfNode(moneyBox_, vipIcon_, h(32));
    ZQUtils::setPaddingTop(infoBox_, vipIcon_, h(20));
    ZQUtils::setNodeToTheRightOfNode(vipIcon_, expBar_, h(15));
    infoBox_->addChild(moneyBox_);
    infoBox_->addChild(vipIcon_);
    infoBox_->addChild(vipLbl_);
    infoBox_->addChild(expBar_);
    // Needs the box's width and the icon's position, so it runs after both are set; it also places
    // the VIP label and sets the bar's height in the box.
    updateVip();

    // The negative gap lets the separator overlap the bottom of the info box by 24 design units.
    ZQUtils::setNodeUnderNode(infoBox_, separator_, v(-24));
    ZQUtils::setHCenter(content, separator_);
    content->addChild(separator_);
    if (!own) return true;
    historyBtn_ = addButton(infoBox_, engine::Size(h(232), h(56)), "icon/transaction_history_btn.png",
                            [this] { return historyPressed(); });
    if (!historyBtn_) return false;
    historyBtn_->setName("history");
    // The button is a child of the info box, as the VIP icon is, so the icon's x can be used
    // directly to align their left edges.
    ZQUtils::setPosition(historyBtn_, ZQUtils::getX(vipIcon_), v(30));
    return true;
}

bool ZQProfileView::buildOwnTexts() {
    YWNode* content = getContentNode();
    phoneLbl_ = ownLabel(kPhoneColor);
    offerLbl_ = ownLabel(kOfferColor);
    verifiedLbl_ = ownLabel(kPhoneColor);
    // The tip is read and placed once here; updateOwnTexts leaves it alone.
    tipLbl_ = ZQSocialLooks::label(ZQPlayerManager::getInstance()->getOtpTipText().asString(),
                                   ZQSocialLooks::kRegularFont, 24, kTipColor);
    if (!phoneLbl_ || !offerLbl_ || !verifiedLbl_ || !tipLbl_) return false;
    for (YWLabel* label : {phoneLbl_, offerLbl_, verifiedLbl_, tipLbl_}) content->addChild(label);
    // Hidden until updateOwnTexts decides whether the offer applies.
    offerLbl_->setVisible(false);
    ZQUtils::setHCenter(content, tipLbl_);
    ZQUtils::setY(tipLbl_, v(30));
    updateOwnTexts();
    return true;
}

// --- Data ---

void ZQProfileView::onEnter() {
    ZQModalView::onEnter();
    // Registered before the request, so that a change reported during the fetch already reaches
    // this view. Every return to the screen registers and fetches again, paired with the removal
    // in onExit.
    ZQPlayerManager::getInstance()->addObserver(this);
    fetchPlayer();
}

void ZQProfileView::onExit() {
    ZQModalView::onExit();
    ZQPlayerManager::forgetObserver(this);
}

void ZQProfileView::fetchPlayer() {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // The signed-in player's data has its own request; anyone else is asked for by id.
    if (isOwn()) {
        players->fetchPlayerData(false);
    } else {
        players->fetchPlayerData(player_->getIdObject());
    }
}

void ZQProfileView::playerManagerFriendListShouldTryToRefresh() { fetchPlayer(); }

void ZQProfileView::playerManagerPlayerDidChange(ZQPlayer* changed) {
    // Compared by id and not by pointer, so a different record object for the same player is
    // accepted and replaces the held one. Reports about other players are ignored.
    if (!changed || changed->getIdObject() != player_->getIdObject()) return;
    player_ = changed;
    updateView();
}

// Refills the nodes from player_. The builders already fill the title, VIP line and own texts, but
// the avatar picture and the money amount are set only here. The title is placed after its text
// changes, since its centring and the edit button beside it follow its width.
void ZQProfileView::updateView() {
    ZQSocialLooks::showText(titleLbl_, player_->getUsername().asString());
    placeTitle();
    if (isOwn()) updateOwnTexts();
    ZQUtils::setAvatarImage(avatar_, player_);
    moneyBox_->updateView(player_->getMoney("money"));
    updateVip();
}

void ZQProfileView::placeTitle() {
    ZQUtils::setHCenter(getContentNode(), titleLbl_);
    if (!editBtn_) return;
    ZQUtils::setNodeToTheLeftOfNode(titleLbl_, editBtn_, h(20));
    ZQUtils::setVCenterSameWithNode(titleLbl_, editBtn_);
}

void ZQProfileView::updateOwnTexts() {
    // These labels exist only when the profile was built as the own one, while updateView asks
    // isOwn afresh; this check covers a view built for another player.
    if (!phoneLbl_) return;
    YWNode* content = getContentNode();
    const std::string phone = player_->getPhoneNumber().asString();
    ZQSocialLooks::showText(phoneLbl_, phone);
    ZQUtils::setHCenter(content, phoneLbl_);
    // The labels form a chain: phone under the separator, confirmation under the phone, offer
    // under the confirmation. Each is filled and placed before the next one is measured against
    // it.
    ZQUtils::setNodeUnderNode(separator_, phoneLbl_, h(60));
    ZQSocialLooks::showText(verifiedLbl_, "Đã xác nhận");
    ZQUtils::setHCenter(content, verifiedLbl_);
    ZQUtils::setNodeUnderNode(phoneLbl_, verifiedLbl_, v(15));
    // The offer needs both conditions: the first purchase reward not yet received and the player
    // valid for it.
    const bool offered = !player_->getAlreadyReceiveFirstPurchaseReward() && player_->getValidForFPR();
    offerLbl_->setVisible(offered);
    if (offered) ZQSocialLooks::showText(offerLbl_, kOfferText);
    ZQUtils::setHCenter(content, offerLbl_);
    ZQUtils::setNodeUnderNode(verifiedLbl_, offerLbl_, v(15));
}

int64_t ZQProfileView::vipPointsOf(ZQPlayer* player, bool own) {
    if (own) return player->getMoney("vip_point");
    const int64_t money = player->getMoney("money");
    // Dropping the remainder rounds down: 12345 gives 12345 - 2345 = 10000. Below one step,
    // negative amounts included, the result is 0.
    return money >= kVipPointStep ? money - money % kVipPointStep : 0;
}

void ZQProfileView::updateVip() {
    const int64_t points = vipPointsOf(player_, isOwn());
    const int level = ZQUtils::getVipLevelByPoints(points);
    // The label is placed before its text is fitted, because the space left for it is the box
    // width minus the label's x and a margin of 15 design units.
    ZQUtils::setNodeToTheRightOfNode(vipIcon_, vipLbl_, h(15));
    ZQSocialLooks::showTextWithin(vipLbl_, "VIP " + std::to_string(level) + " (Đã nạp " + ZQUtils::formatMoney(points) + ")",
                                  ZQSocialLooks::kFontSize, ZQUtils::getWidth(infoBox_) - ZQUtils::getX(vipLbl_) - h(15));
    ZQUtils::setY(vipLbl_, ZQUtils::getYCenter(vipIcon_));
    // The bar hangs directly under the label, so the label's height and y must be final by now.
    ZQUtils::setNodeUnderNode(vipLbl_, expBar_, 0);
    // Each level adds 10 to the progress: level 7 gives 70, and level 10 or higher stays at 100.
    expBar_->updateProgress(static_cast<float>(std::min(level * 10, 100)));
}

// --- Own edits ---

bool ZQProfileView::usernamePressed() {
    // Each path returns true, so a tap on another player's title has the same result as one on the
    // own title, without a dialog.
    if (!isOwn()) return true;
    ZQDialogView* dialog = ZQDialogView::createAsTextField(getContentSize(), engine::Value("Đổi tên"),
                                                          engine::Value(""), engine::Value("Huỷ"), engine::Value("Ok"));
    if (!dialog) return true;
    // The purpose lets didPressOk tell the rename dialog from others that report to the same
    // delegate.
    dialog->setPurpose(kRenamePurpose);
    dialog->setDelegate(this);
    dialog->display();
    return true;
}

void ZQProfileView::didPressOk(ZQDialogView* dialog) {
    // Ownership is asked again because the signed-in player may have changed while the dialog was
    // open.
    if (!dialog || dialog->getPurpose() != kRenamePurpose || !isOwn()) return;
    // The name as typed: the server judges it and its error is shown by the player manager.
    ZQPlayerManager::getInstance()->setUsername(engine::Value(dialog->getText()), nullptr, nullptr);
}

// Nothing to undo: the rename is sent only from didPressOk.
void ZQProfileView::didPressCancel(ZQDialogView*) {}

bool ZQProfileView::avatarPressed() {
    if (!isOwn()) return true;
    if (ZQAvatarOptionView* picker = ZQAvatarOptionView::create()) picker->display();
    return true;
}

bool ZQProfileView::historyPressed() {
    if (!isOwn()) return true;
    // The opener is a replaceable function; while it is unset, the tap does nothing.
    const auto& opener = ZQSocialLinks::shared().openMoneyHistory;
    if (opener) opener(getContentSize());
    return true;
}
