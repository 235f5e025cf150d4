/*
 * Shows a friend with a join and an invite button, of which at most one is active. updateView
 * stores the player, fills the shared parts and lets updateButtons choose by comparing the
 * friend's room with the player's own. A join press goes to the delegate alone. An invite press
 * also sends a request through the game manager, whose answer returns to
 * invitePlayerToRoomCallback.
 */
#include "social/ZQFriendCell.h"

#include "social/ZQFriendCellDelegate.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQCurrentActivity.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQIconTextBtn.h"

#include "engine/base/Log.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kButtonBackground = "icon/pink_round_border_btn.png";

// Whether the player may take a place in the room: a free seat and enough money for its bet level.
bool canEnter(ZQRoom* room, const ZQPlayer* player) {
    // The null tests come first, so a missing room or player simply means no. With four places,
    // three players pass the seat test and four fail it.
    return room && player && room->getNumberOfPlayers() < room->getMaxNumberOfPlayers() &&
           room->isPlayerMeetRequirement(player, 0);
}

ZQRoom* roomOf(ZQPlayer* player) {
    // The player must not be null, while a player without an activity counts as being in no room.
    ZQCurrentActivity* activity = player->getCurrentActivity();
    return activity ? activity->getRoom() : nullptr;
}

}  // namespace

ZQFriendCell* ZQFriendCell::create(const engine::Size& size) {
    return engine::createWith<ZQFriendCell>([&](ZQFriendCell* cell) { return cell->initWithSize(size); });
}

bool ZQFriendCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    if (!parts_.build(this)) return false;
    joinBtn_ = addButton(engine::Size(h(160), v(50)), "icon/join_quick_icon.png", "Tham gia", 20);
    inviteBtn_ = addButton(engine::Size(h(195), v(50)), "icon/invite_to_room_icon.png", "Mời vào bàn", 195);
    separator_ = ZQSocialLooks::separator(engine::Size(h(452), h(23)));
    if (!joinBtn_ || !inviteBtn_ || !separator_) return false;
    ZQUtils::addTapForNode(joinBtn_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return joinPressed(touch, event); });
    ZQUtils::addTapForNode(inviteBtn_, ZQSocialLooks::dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return invitePressed(touch, event);
    });
    ZQUtils::setPosition(separator_, h(13), 0);
    addChild(separator_);
    return true;
}

// The size arrives already scaled, but left is in design units and is scaled here. A button that
// cannot be created is returned as null, which makes initWithSize fail.
ZQIconTextBtn* ZQFriendCell::addButton(const engine::Size& size, const char* icon, const char* text, float left) {
    ZQIconTextBtn* button = ZQIconTextBtn::createWithSprite(size, icon, text, kButtonBackground);
    if (!button) return nullptr;
    // A caption wider than the room right of the icon is set smaller (a fallback font runs wider).
    const float fontSize = ZQViewUtils::fontSizeForSize(32);
    button->setFont(ZQSocialLooks::kFont, fontSize);
    const float room = size.width - ZQUtils::getMaxX(button->getIcon()) - h(8);
    const float width = ZQUtils::getWidth(button->getLabel());
    // Shrinks the font in proportion: a caption 125 wide with room for 100 goes from size 32 to
    // 25.6. The tests against 0 rule out a division by zero and a font size of zero or less.
    if (width > room && width > 0 && room > 0) button->setFont(ZQSocialLooks::kFont, fontSize * room / width);
    ZQUtils::enableLblShadow(button->getLabel());
    // Comes after the final font size, because the caption's width decides how it sits beside the
    // icon.
    button->setAlignTextByIcon();
    ZQUtils::setX(button, h(left));
    ZQUtils::setPaddingTop(this, button, v(80));
    addChild(button);
    return button;
}

void ZQFriendCell::updateView(ZQPlayer* player) {
    setPlayer(player);
    if (!player) return;
    parts_.showPlayer(player);
    parts_.showCaption(player->getCurrentActivityString(), !player->getIsOnline());
    updateButtons(player);
}

void ZQFriendCell::updateButtons(ZQPlayer* player) {
    // An offline friend makes both rooms null, which falls through both branches below and leaves
    // both buttons inactive.
    ZQRoom* friendRoom = player->getIsOnline() ? roomOf(player) : nullptr;
    ZQRoom* ownRoom = player->getIsOnline() ? ZQGameManager::getInstance()->getCurrentRoom() : nullptr;
    bool join = false;
    bool invite = false;
    // Joining needs the friend to be in a room and the player in none; inviting needs the reverse.
    // When both or neither are in a room, nothing is offered. The entry test is made for the one
    // who would move: the player for a join, the friend for an invitation.
    if (friendRoom && !ownRoom) {
        join = canEnter(friendRoom, ZQPlayerManager::getInstance()->getPlayer());
    } else if (!friendRoom && ownRoom) {
        invite = canEnter(ownRoom, player);
    }
    joinBtn_->setIsActive(join);
    inviteBtn_->setIsActive(invite);
}

bool ZQFriendCell::joinPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressJoin(this, getPlayer());
    return true;
}

bool ZQFriendCell::invitePressed(engine::Touch*, engine::Event*) {
    engine::log("invite");
    ZQGameManager* games = ZQGameManager::getInstance();
    // Read again at the press, as the player may have left the room since the buttons were last
    // updated.
    ZQRoom* room = games->getCurrentRoom();
    if (room && room->getGame() && getPlayer()) {
        inviteBtn_->runLoadingAnimation();
        games->invitePlayerToRoom(room->getGame(), room, getPlayer(), this,
                                  [this](ZQJsonResponse* response) { invitePlayerToRoomCallback(response); });
    } else {
        ZQUtils::displayError(nlohmann::json{{"message", "err:player_not_in_room"}});
    }
    // The delegate hears of the press in either case, even when no request was sent.
    if (delegate_) delegate_->didPressInvite(this, getPlayer());
    return true;
}

void ZQFriendCell::invitePlayerToRoomCallback(ZQJsonResponse* response) {
    inviteBtn_->endLoadingAnimation();
    // Only a failed answer is shown. Success and a null response both just end the loading
    // animation.
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}
