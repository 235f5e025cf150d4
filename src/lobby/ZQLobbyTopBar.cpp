/*
 * Shows the player's avatar, name and two balances beside three buttons, and passes taps on to the
 * entries that the app filled in. While on screen the bar observes the player manager; each change
 * goes through updateView, which sets the texts and then has layOutTexts fit them again. The texts
 * are placed against the avatar and the top-up button, so those two must have their positions
 * before the first updateView.
 */
#include "lobby/ZQLobbyTopBar.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyEntries.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include <algorithm>

namespace {

// Design units: the avatar (height ratio) and the icon buttons (smaller ratio); the room the name
// may take ends where the lobby puts its free bonus; the balances stand one above the other.
constexpr float kAvatarSide = 60;
constexpr float kAvatarLeft = 15;
constexpr float kIconSide = 60;
constexpr float kGap = 10;
// A right edge measured from the bar's left, not a width.
constexpr float kNameRight = 250;
constexpr float kBalancesLeft = 620;
constexpr float kBalanceFontSize = 24;

float x(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQLobbyTopBar* ZQLobbyTopBar::create(float width) {
    return engine::createWith<ZQLobbyTopBar>([&](ZQLobbyTopBar* bar) { return bar->initWithWidth(width); });
}

bool ZQLobbyTopBar::initWithWidth(float width) {
    if (!initBar(width, kBackgroundFile)) return false;
    nameLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(26));
    const float balanceFontSize = ZQViewUtils::fontSizeForSize(kBalanceFontSize);
    moneyLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, balanceFontSize);
    testMoneyLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, balanceFontSize);
    topUpBtn_ = ZQLobbyForms::createButton("NẠP", ZQLobbyForms::kButtonFile, engine::Size(100, 56),
                                           [this] { topUpPressed(); });
    topPlayersBtn_ = ZQLobbyForms::createIconButton(kTopPlayersFile, kIconSide, "top_players",
                                                    [this] { topPlayersPressed(); });
    settingsBtn_ = ZQLobbyForms::createIconButton(kSettingsFile, kIconSide, "settings", [this] { settingsPressed(); });
    // addAvatar stands last in the chain, so it runs only when the labels and buttons exist.
    if (!nameLabel_ || !moneyLabel_ || !testMoneyLabel_ || !topUpBtn_ || !topPlayersBtn_ || !settingsBtn_ ||
        !addAvatar())
        return false;
    addChild(nameLabel_);
    addChild(moneyLabel_);
    addChild(testMoneyLabel_);
    addChild(topUpBtn_);
    addChild(topPlayersBtn_);
    addChild(settingsBtn_);
    // This has to precede updateView below, because the room for the balances is measured up to
    // the top-up button's left edge.
    layOutButtons();
    // A tap on the GEM balance does the same as the top-up button.
    ZQUtils::addTapForNode(moneyLabel_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               topUpPressed();
                               return true;
                           });
    // Starts with blank texts; onEnter fills in the player.
    updateView(nullptr);
    return true;
}

bool ZQLobbyTopBar::addAvatar() {
    // Both sides use the height ratio, which keeps the avatar round.
    const float side = ZQViewUtils::sizeForYSize(kAvatarSide);
    avatar_ = YWCircleSprite::create(engine::Size(side, side), kAvatarPlaceholderFile);
    if (!avatar_) return false;
    avatar_->setName("avatar");
    addChild(avatar_);
    ZQUtils::setX(avatar_, x(kAvatarLeft));
    ZQUtils::setVCenter(this, avatar_);
    ZQUtils::addTapForNode(avatar_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               ownProfilePressed();
                               return true;
                           });
    return true;
}

// From the right edge: the settings button, the top-leaderboard button, then the top-up button.
void ZQLobbyTopBar::layOutButtons() {
    ZQUtils::setVCenter(this, settingsBtn_);
    ZQUtils::setPaddingRight(this, settingsBtn_, x(20));
    // Each button is placed against the one before it, so the order of the list is the order on
    // screen from right to left.
    engine::Node* right = settingsBtn_;
    for (engine::Node* button : {static_cast<engine::Node*>(topPlayersBtn_), static_cast<engine::Node*>(topUpBtn_)}) {
        ZQUtils::setVCenter(this, button);
        ZQUtils::setNodeToTheLeftOfNode(right, button, x(15));
        right = button;
    }
}

void ZQLobbyTopBar::onEnter() {
    ZQLobbyBar::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->addObserver(this);
    // Changes made while the bar was off screen were not observed, so it catches up here.
    updateView(players->getPlayer());
}

void ZQLobbyTopBar::onExit() {
    ZQPlayerManager::forgetObserver(this);
    ZQLobbyBar::onExit();
}

void ZQLobbyTopBar::playerManagerPlayerDidChange(ZQPlayer*) {
    // The argument is ignored in favour of the manager's current player, which may be null.
    updateView(ZQPlayerManager::getInstance()->getPlayer());
}

// The profile may have renamed the player or changed his avatar.
void ZQLobbyTopBar::didDismiss(ZQModalView*) {
    // Without a player manager the bar keeps the texts it has.
    if (ZQPlayerManager::hasInstance()) updateView(ZQPlayerManager::getInstance()->getPlayer());
}

// A null player blanks the name and both balances, units included, instead of showing zero.
void ZQLobbyTopBar::updateView(ZQPlayer* player) {
    const bool known = player != nullptr;
    ZQUtils::setAvatarImage(avatar_, player);
    nameLabel_->setString(known ? player->getUsername().asString() : std::string());
    moneyLabel_->setString(known ? ZQUtils::formatMoney(player->getMoney("money")) + " GEM" : std::string());
    testMoneyLabel_->setString(known ? ZQUtils::formatMoney(player->getMoney("test_money")) + " XU" : std::string());
    layOutTexts();
}

// The name right of the avatar, shrunk to its room; the GEM balance above the XU balance, both shrunk
// to the room left of the top-up button.
void ZQLobbyTopBar::layOutTexts() {
    // Measured from the avatar's real right edge, since its width follows the height ratio. With
    // both ratios at 1 the avatar ends at 15 + 60 = 75, the name starts at 85 and has 250 - 85 =
    // 165 units.
    const float nameLeft = ZQUtils::getMaxX(avatar_) + x(kGap);
    nameLabel_->sizeToFit();
    // The lower limit of 1 keeps the width positive when the avatar reaches past the name's right
    // edge. The pivot on the left edge keeps a shrunk name starting at nameLeft.
    ZQLobbyForms::shrinkToWidth(nameLabel_, std::max(x(kNameRight) - nameLeft, 1.0f), engine::Vec2(0, 0.5f));
    ZQUtils::setX(nameLabel_, nameLeft);
    ZQUtils::setVCenter(this, nameLabel_);

    // With both ratios at 1 and the top-up button starting at 900, this gives 900 - 10 - 620 = 270
    // units.
    const float balancesRoom = std::max(ZQUtils::getX(topUpBtn_) - x(kGap) - x(kBalancesLeft), 1.0f);
    const float middle = getContentSize().height / 2;
    for (YWLabel* balance : {moneyLabel_, testMoneyLabel_}) {
        balance->sizeToFit();
        // Scaling about the lower left corner keeps that corner where setX and setY put it,
        // whatever the scale.
        ZQLobbyForms::shrinkToWidth(balance, balancesRoom, engine::Vec2::ZERO);
        ZQUtils::setX(balance, x(kBalancesLeft));
    }
    ZQUtils::setY(moneyLabel_, middle);
    // The content size does not include the scale, so the drawn height is worked out here. A label
    // 30 high at scale 0.5 goes 15 below the middle, and its top meets the bottom of the GEM
    // balance.
    ZQUtils::setY(testMoneyLabel_, middle - testMoneyLabel_->getContentSize().height * testMoneyLabel_->getScale());
}

engine::Size ZQLobbyTopBar::openerSize() const {
    // Panels take the size of the layer that holds the bar, or of the screen while the bar has no
    // parent.
    return getParent() ? getParent()->getContentSize() : ZQViewUtils::getScreenSize();
}

// The panel goes over the screen layer that holds the bar.
void ZQLobbyTopBar::settingsPressed() {
    engine::Node* layer = getParent();
    // Without a parent there is no layer to put the panel on, so the tap does nothing.
    if (layer && ZQLobbyEntries::get().openSettings) ZQLobbyEntries::get().openSettings(layer);
}

void ZQLobbyTopBar::topUpPressed() {
    if (ZQLobbyEntries::get().openTopUp) ZQLobbyEntries::get().openTopUp();
}

void ZQLobbyTopBar::ownProfilePressed() {
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    ZQPlayer* own = ZQPlayerManager::getInstance()->getPlayer();
    // There is no profile to open before the player is known. The bar passes itself as the opener
    // so that didDismiss redraws it afterwards.
    if (own && entries.openProfile) entries.openProfile(openerSize(), own, this);
}

void ZQLobbyTopBar::topPlayersPressed() {
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    if (entries.openTopPlayers) entries.openTopPlayers(openerSize());
}
