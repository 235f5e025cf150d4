/*
 * Builds the header of a room screen and keeps its title fitted. initWithGame makes the top bar,
 * the title and the back button, puts the back button on the header line, then hangs the two icons
 * and the title on its position. A derived screen can then call addHeaderButton, and each button
 * added lays the title out again. A press pops the layer's own scene or goes through a hook in
 * ZQLobbyEntries.
 */
#include "lobby/ZQRoomListLayer.h"

#include "engine/scene/Director.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbyTopBar.h"
#include "model/ZQGame.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include <algorithm>

bool ZQRoomListLayer::initWithGame(ZQGame* game) {
    if (!game || !ZQLayer::init()) return false;
    game_ = game;
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    // The background may be missing and the screen still opens; without the top bar, the title or
    // the back button the init fails.
    if (YWSprite* background = ZQWidgetPictures::spriteOf(kBackgroundFile, screen)) addChild(background);
    topBar_ = ZQLobbyTopBar::create(screen.width);
    title_ = createLabel(game->getName().asString(), 34);
    back_ = createButton("QUAY LẠI", kSecondButtonFile, engine::Size(160, 60), [this] { backPressed(); });
    if (!topBar_ || !title_ || !back_) return false;
    addChild(topBar_, 1);
    ZQUtils::setPaddingTop(this, topBar_, 0);
    addChild(title_);
    addChild(back_);
    ZQUtils::setX(back_, ZQViewUtils::sizeForXSize(20));
    // Must come before the icons, the title and contentTop, which all take their line from the
    // back button.
    ZQUtils::setPaddingTop(this, back_, headerLineTop());
    if (!addHeaderIcons()) return false;
    fitTitle();
    return true;
}

void ZQRoomListLayer::onEnter() {
    ZQLayer::onEnter();
    ZQPlayerManager::getInstance()->addNotificationRunView(this);
}

// Right of the back button, centred on its line.
bool ZQRoomListLayer::addHeaderIcons() {
    leaderboardBtn_ = createIconButton(kLeaderboardFile, 60, "leaderboard", [this] { leaderboardPressed(); });
    helpBtn_ = createIconButton(kHelpFile, 60, "help", [this] { helpPressed(); });
    if (!leaderboardBtn_ || !helpBtn_) return false;
    engine::Node* left = back_;
    // Each icon is placed from the one before it, so the order of this list is the order on
    // screen.
    for (ZQBtn* icon : {leaderboardBtn_, helpBtn_}) {
        addChild(icon);
        ZQUtils::setNodeToTheRightOfNode(left, icon, ZQViewUtils::sizeForXSize(15));
        ZQUtils::setVCenterSameWithNode(back_, icon);
        left = icon;
    }
    return true;
}

// Call it only after initWithGame has succeeded, because fitTitle uses the title and the back
// button unchecked. On nullptr the header is unchanged.
ZQBtn* ZQRoomListLayer::addHeaderButton(const std::string& text, float designRight, std::function<void()> onPress) {
    ZQBtn* button = createButton(text, kButtonFile, engine::Size(170, 60), std::move(onPress));
    if (!button) return nullptr;
    addChild(button);
    ZQUtils::setPaddingRight(this, button, ZQViewUtils::sizeForXSize(designRight));
    ZQUtils::setPaddingTop(this, button, headerLineTop());
    headerButtons_.push_back(button);
    fitTitle();
    return button;
}

// Screen units below the layer's top.
float ZQRoomListLayer::headerLineTop() {
    return tickerBandBottom() + ZQViewUtils::sizeForYSize(kHeaderTopGap);
}

float ZQRoomListLayer::contentTop() const {
    return ZQUtils::getY(back_) - ZQViewUtils::sizeForYSize(kHeaderBottomGap);
}

// The game's name stands in the middle of the room the header buttons leave, on their line, and is
// shrunk when that room is narrower than the name.
void ZQRoomListLayer::fitTitle() {
    const float gap = ZQViewUtils::sizeForXSize(20);
    const float left = ZQUtils::getMaxX(helpBtn_ ? helpBtn_ : back_) + gap;
    float right = getContentSize().width - gap;
    for (ZQBtn* button : headerButtons_) {
        // Hidden buttons give their room to the title, so a change of visibility needs another
        // fitTitle. With a gap of 20, a help button ending at 300 and a button starting at 700,
        // the title gets 320 to 680, centred on 500.
        if (button->isVisible()) right = std::min(right, ZQUtils::getX(button) - gap);
    }
    // Undoes the shrinking of an earlier call, so that the name is measured at full size.
    title_->setScale(1.0f);
    title_->sizeToFit();
    // The floor of 1 keeps the width positive when the buttons leave no room.
    ZQLobbyForms::shrinkToWidth(title_, std::max(right - left, 1.0f));
    ZQUtils::setXCenter(title_, (left + right) / 2);
    ZQUtils::setYCenter(title_, ZQUtils::getYCenter(back_));
}

void ZQRoomListLayer::backPressed() {
    popOwnScene();
}

void ZQRoomListLayer::leaderboardPressed() {
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    if (entries.openLeaderboard) entries.openLeaderboard(this, getContentSize(), game_);
}

void ZQRoomListLayer::helpPressed() {
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    if (entries.openHelp) entries.openHelp(getContentSize(), game_);
}
