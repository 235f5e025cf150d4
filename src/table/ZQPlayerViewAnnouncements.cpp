// The seat's call-outs: money changes, results, the text tag and chat bubbles.
#include "table/ZQPlayerView.h"

#include "table/ZQPlayerCardsViewGameDataSource.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTurnTimeDisplayView.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "util/ZQPlistData.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using engine::Size;
using engine::Vec2;

namespace {

// setAdditionalText compares its text with this exact string to decide whether the tag flashes, so
// a caller has to pass the same spelling and capitals.
constexpr const char* kNguLinh = "Ngũ linh";
// Marks the flash among the seat's actions, so that a new one can replace it without stopping
// anything else that runs on the seat.
constexpr int kFlashActionTag = 5108;

const engine::Color4B& white() {
    static const engine::Color4B color(255, 255, 255, 255);
    return color;
}

}  // namespace

// --- Money change ---

void ZQPlayerView::runChangeMoneyAnimation(int64_t change, const std::string& messageKey, engine::Node* parent) {
    // A zero change returns before anything is stopped, so a call-out still in flight plays on.
    if (change == 0 || !changeMoneyLbl_ || !changeMoneyMessageLbl_ || !avatarView || !moneyLbl_) {
        return;
    }
    // The same two labels serve each call-out; what is left of an earlier sequence would go on
    // moving and fading the new text.
    changeMoneyLbl_->stopAllActions();
    changeMoneyMessageLbl_->stopAllActions();
    const bool gain = change > 0;
    const bool withReason = !messageKey.empty();
    changeMoneyLbl_->set9SpriteBackgroundImage(gain ? "icon/yellow_square_bg.png" : "icon/pink_square_bg.png");
    changeMoneyLbl_->setTextColor(white());
    // The formatter writes the sign of a loss itself: negating the change would overflow for the lowest value.
    changeMoneyLbl_->setString(gain ? "+" + ZQUtils::formatMoney(change) : ZQUtils::formatWithComma(change));
    if (withReason) {
        changeMoneyMessageLbl_->set9SpriteBackgroundImage(gain ? "icon/light_yellow_square_bg.png"
                                                               : "icon/light_pink_square_bg.png");
        changeMoneyMessageLbl_->setString(ZQPlistData::getInstance()->serverMessageFromKey(messageKey));
    }

    // The box is settled before the label is placed, because centring and stacking depend on its
    // size. The reason's label below follows the same order and hangs from the finished amount.
    changeMoneyLbl_->sizeToFit();
    changeMoneyLbl_->setContentSize(ZQUtils::sizeBiggerThanSize(changeMoneyLbl_->getContentSize(), scaled(10)));
    changeMoneyLbl_->setCenterAlignment();
    ZQUtils::setHCenterSameWithNode(avatarView, changeMoneyLbl_);
    ZQUtils::setNodeAboveNode(moneyLbl_, changeMoneyLbl_, scaled(15));
    if (withReason) {
        changeMoneyMessageLbl_->sizeToFitForMultilineText();
        changeMoneyMessageLbl_->setContentSize(
            ZQUtils::sizeBiggerThanSize(changeMoneyMessageLbl_->getContentSize(), scaled(15)));
        changeMoneyMessageLbl_->setCenterAlignment();
        ZQUtils::setHCenterSameWithNode(changeMoneyLbl_, changeMoneyMessageLbl_);
        ZQUtils::setNodeUnderNode(changeMoneyLbl_, changeMoneyMessageLbl_, scaled(5));
    }

    // Up to here the position is in the seat's space. The label has to be on its final parent
    // before its top is measured, since the conversion to world space runs through the parents.
    placeCallOut(changeMoneyLbl_, parent);
    // A seat near the top of the screen floats its amount only as far as the table's rule line, which
    // runs along the top edge.
    const float top = changeMoneyLbl_->convertToWorldSpace(Vec2(0, changeMoneyLbl_->getContentSize().height)).y;
    // Both heights are in world space. With an avatar 80 high and the label's top 30 below the
    // ceiling the amount rises 30; with 200 to spare it rises the full 80. A label already above
    // the ceiling gives a negative room, which becomes 0, so it fades in without moving.
    const float room = callOutCeiling() - top;
    const float rise = std::max(0.0f, std::min(avatarSize_.height, room));
    // Starts invisible so that the fade-in has something to do.
    changeMoneyLbl_->setOpacity(0);
    changeMoneyLbl_->runAction(changeMoneySequence(rise));
    if (withReason) {
        // The reason takes the rise worked out for the amount, not one of its own, so the gap
        // between the two stays the same on the way up.
        placeCallOut(changeMoneyMessageLbl_, parent);
        changeMoneyMessageLbl_->runAction(changeMoneySequence(rise));
    }
}

// World y grows upwards from the bottom edge, so the band is taken off the window's height: at a
// scale of 1, a window 640 high gives 584.
float ZQPlayerView::callOutCeiling() {
    return engine::Director::getInstance()->getWinSize().height - ZQViewUtils::sizeForXSize(kRuleLineBand);
}

// Expects the label's position in the seat's space and turns it into the parent's when one is
// given. The label leaves its previous parent first, as a node can have only one. It is used again
// after that removal, so its life must not hang on the parent's reference alone.
void ZQPlayerView::placeCallOut(YWLabel* label, engine::Node* parent) {
    label->removeFromParent();
    if (!parent) {
        addChild(label);
        return;
    }
    label->setPosition(ZQUtils::translatePointToPointOfTarget(parent, this, label->getPosition()));
    parent->addChild(label);
}

// Lasts 2.4 seconds: 0.2 to rise and fade in, 2.0 to stand, 0.2 to fade out. The label is neither
// moved back nor removed at the end; the next call-out places it afresh. Each label needs its own
// sequence, because an action drives one target at a time.
engine::Action* ZQPlayerView::changeMoneySequence(float rise) const {
    return engine::Sequence::createWithActions({
        engine::Spawn::createWithActions({
            engine::MoveBy::create(0.2f, Vec2(0, rise)),
            engine::FadeIn::create(0.2f),
        }),
        engine::DelayTime::create(2.0f),
        engine::FadeOut::create(0.2f),
    });
}

// --- Results ---

void ZQPlayerView::displayResult(ZQPlayerCardsViewGameDataSource* dataSource, int /*numberOfPlayers*/,
                                 bool /*flag*/) {
    if (!turnTimeView || !resultView) {
        return;
    }
    // The stored seconds are cleared together with the ring, so that the two agree that the turn
    // is over.
    secondsUntilsTurnEnd_ = 0;
    turnTimeView->reset();
    resultView->setVisible(true);
    // Without a source the turn is still ended and the badge still shown, with whatever it last
    // held.
    if (!dataSource) {
        return;
    }
    resultView->setData(dataSource->getResultData());
    // Only the exact word "lose" takes the transparent look; a win, a draw or an unknown word puts
    // the seat back to its starting look.
    if (dataSource->getResult().asString() == "lose") {
        makeTransparentView();
    } else {
        resetViewToStartingState();
    }
}

void ZQPlayerView::displayResult(const engine::Value& result, int64_t change, int64_t bet) {
    if (isResultDisplayed_) {
        return;
    }
    // The mark is set here and not in displayResultForce, so a forced result neither checks it nor
    // sets it.
    isResultDisplayed_ = true;
    displayResultForce(result, change, bet);
}

void ZQPlayerView::displayResultForce(const engine::Value& result, int64_t change, int64_t bet) {
    if (!player_ || !turnTimeView || !resultView || !readyBetView) {
        return;
    }
    secondsUntilsTurnEnd_ = 0;
    turnTimeView->reset();
    resultView->setVisible(true);
    // The room's currency comes before the game's, which serves only while the seat has no room.
    const std::string currencyType = room_ ? room_->getCurrencyType() : (game_ ? game_->getCurrencyType() : "");
    readyBetView->setData(bet, currencyType, isOwner_);
    const std::string word = result.asString();
    // These keys are the ones ZQResultView::setData reads; the id lets the badge tell whether the
    // result belongs to the signed-in player.
    resultView->setData(nlohmann::json{{"result", word}, {"change", change}, {"id", player_->getIdObject()}});
    if (word == "lose") {
        makeTransparentView();
    } else {
        resetViewToStartingState();
    }
}

void ZQPlayerView::cleanupViewAfterGame() {
    if (turnTimeView) {
        turnTimeView->reset();
    }
    hideAdditionalText();
    secondsUntilsTurnEnd_ = 0;
    if (resultView) {
        resultView->setVisible(false);
    }
    // Lets the next game's displayResult through; until then repeated results are ignored.
    isResultDisplayed_ = false;
}

// --- Text tag ---

// The tag is as wide as four letters of the condensed face; a longer text ("16 điểm", "Ngũ linh") in a
// wider face takes a smaller size so that it stays on the tag instead of running over the cards beside it.
void ZQPlayerView::fitAdditionalTextToTag() {
    // Begins from the full size each time, since the label may still have the reduced size of an
    // earlier, longer text.
    const float baseSize = ZQViewUtils::fontSizeForSize(20 * viewScale_);
    additionalTextLbl_->setFontSize(baseSize);
    additionalTextLbl_->sizeToFit();
    const float width = additionalTextLbl_->getContentSize().width;
    const float room = scaled(54);
    if (width <= room || width <= 0) return;
    // Shrinks in proportion to the overrun: a text 72 wide in a room of 54 goes from size 20 to
    // 15. The room is 4 narrower than the 58 of the tag, which leaves a small margin at the sides.
    additionalTextLbl_->setFontSize(baseSize * room / width);
    additionalTextLbl_->sizeToFit();
}

void ZQPlayerView::setAdditionalText(const std::string& text) {
    if (!additionalTextLbl_ || !avatarView) {
        return;
    }
    additionalTextLbl_->setString(text);
    fitAdditionalTextToTag();
    // Replaces the measured size with a fixed one, so the tag is equally large for a short and a
    // long text. It has to come after the fitting, which resizes the label to its text, and before
    // the right edge is aligned.
    additionalTextLbl_->setContentSize(Size(scaled(58), scaled(22)));
    additionalTextLbl_->setCenterAlignment();
    ZQUtils::setPaddingRight(this, additionalTextLbl_, 0);
    ZQUtils::setY(additionalTextLbl_, ZQUtils::getY(avatarView) + scaled(14));
    additionalTextLbl_->setVisible(true);
    if (text != kNguLinh) {
        return;
    }
    // Three rounds of bold and light at 0.35 seconds each, 2.1 seconds together, then a last
    // change that leaves the tag bold.
    std::vector<engine::FiniteTimeAction*> flashes;
    for (int i = 0; i < 3; ++i) {
        flashes.push_back(engine::CallFunc::create([this] { changeToBoldAdditionTextBg(); }));
        flashes.push_back(engine::DelayTime::create(0.35f));
        flashes.push_back(engine::CallFunc::create([this] { changeToLightAdditionTextBg(); }));
        flashes.push_back(engine::DelayTime::create(0.35f));
    }
    flashes.push_back(engine::CallFunc::create([this] { changeToBoldAdditionTextBg(); }));
    // A repeated call restarts the flash; two running at once would switch the background against
    // each other.
    stopActionByTag(kFlashActionTag);
    engine::Action* flash = engine::Sequence::createWithActions(flashes);
    flash->setTag(kFlashActionTag);
    runAction(flash);
}

void ZQPlayerView::hideAdditionalText() {
    if (additionalTextLbl_) {
        additionalTextLbl_->setVisible(false);
    }
}

void ZQPlayerView::changeToBoldAdditionTextBg() {
    if (additionalTextLbl_) {
        additionalTextLbl_->setBackgroundImage("icon/5_bold_bg.png");
    }
}

void ZQPlayerView::changeToLightAdditionTextBg() {
    if (additionalTextLbl_) {
        additionalTextLbl_->setBackgroundImage("icon/5_light_bg.png");
    }
}

// --- Chat ---

void ZQPlayerView::gameManagerRoomDidReceiveMessage(ZQGame* /*game*/, ZQRoom* room) {
    if (!room || room->getMessages().empty() || !player_) {
        return;
    }
    // The newest message is at the back of the list. Its sender is matched by id, so a message
    // from another player leaves this seat's bubble alone.
    ZQMessage* message = room->getMessages().back();
    if (message && message->getPlayer() && message->getPlayer()->getIdObject() == player_->getIdObject()) {
        displayChatMessage(message);
    }
}

void ZQPlayerView::displayChatMessage(ZQMessage* message) {
    if (!messageBubbleView_ || !avatarView) {
        return;
    }
    // The bubble's content is filled in through a hook that may be unset. It runs before the
    // centring, as new content can change the bubble's size.
    if (const auto& updater = ZQTableLinks::shared().messageBubble.show) {
        updater(messageBubbleView_, message);
    }
    ZQUtils::setHCenterSameWithNode(avatarView, messageBubbleView_);
    ZQUtils::setVCenterSameWithNode(avatarView, messageBubbleView_);
    engine::Node* host = getParent() ? getParent() : this;
    if (getParent()) {
        // The bubble is centred in the seat's space, but hangs beside the seat on the seat's
        // parent, so the point is translated into that space.
        messageBubbleView_->setPosition(
            ZQUtils::translatePointToPointOfTarget(getParent(), this, messageBubbleView_->getPosition()));
    }
    // A bubble still on display from an earlier message is refilled and moved, not added a second
    // time.
    if (!messageBubbleView_->getParent()) {
        host->addChild(messageBubbleView_);
    }
}
