/*
 * Draws one seat at a table: the avatar, the name and money plate, the turn timer, the bet chip
 * and the result badge, or a button in their place when nobody sits there. The static creators
 * differ in a few options and meet in createSeat, which has initSeat build the nodes once. From
 * then on setData stores the round's values in fields and updateView repaints the seat from them.
 * Taps and timer ticks are handed to delegate_, except that a room's owner gets a small group of
 * buttons over the avatar first.
 */
#include "table/ZQPlayerView.h"

#include "table/ZQOwnerBtnsGroupView.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"
#include "table/ZQPlayerViewDelegate.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"
#include "table/ZQRetainInSlot.h"
#include "table/ZQRotateYBy.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTurnTimeDisplayView.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQFeature.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQPlistData.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kNameFont = "fonts/MyriadPro-Cond.otf";
constexpr const char* kBoldFont = "fonts/MyriadPro-BoldCond.otf";
constexpr const char* kButtonFont = "fonts/MyriadPro-BoldCondIt.otf";
// Out of 255, so a faded seat is drawn at 60 percent opacity.
constexpr uint8_t kTransparentOpacity = 153;

float s(float value) {
    return ZQViewUtils::sizeForMinScale(value);
}

const engine::Color4B& black() {
    static const engine::Color4B color(0, 0, 0, 255);
    return color;
}

// Asks the link's factory for a bubble and falls back to a hidden, empty node of the same size
// when no factory is set or it returns null. The result can still be null if the placeholder can't
// be made.
engine::Node* makeMessageBubble(const Size& size) {
    const auto& create = ZQTableLinks::shared().messageBubble.create;
    engine::Node* bubble = create ? create(size) : nullptr;
    if (!bubble) {
        YWNode* placeholder = YWNode::create();
        if (placeholder) {
            placeholder->setContentSize(size);
            placeholder->setVisible(false);
        }
        bubble = placeholder;
    }
    return bubble;
}

}  // namespace

// The options in which the static creators differ. byIndex decides whether index or side places
// the chip; a seat placed by index keeps the default left side.
struct ZQPlayerView::Creation {
    ZQPlayerViewSide side = ZQPlayerViewSideLeft;
    int index = 0;
    bool byIndex = false;
    bool forCurrentPlayer = false;
    float scale = 1;
};

ZQPlayerView* ZQPlayerView::createSeat(const Creation& creation, const Size& size, ZQGame* game) {
    auto* seat = new (std::nothrow) ZQPlayerView();
    if (!seat) {
        return nullptr;
    }
    // These fields must be set before initSeat, because building the seat already places the chip
    // by side or by index.
    seat->side_ = creation.side;
    seat->indexPosition_ = creation.index;
    seat->isPositionByIndex_ = creation.byIndex;
    seat->isCurrentPlayer_ = creation.forCurrentPlayer;
    // A half-built seat can be deleted here, as the destructor tests each pointer it holds before
    // releasing it.
    if (!seat->initSeat(size, game, creation.scale)) {
        delete seat;
        return nullptr;
    }
    // The caller gets an autoreleased seat and must add it to a parent or retain it to keep it.
    seat->autorelease();
    return seat;
}

ZQPlayerView* ZQPlayerView::create(ZQPlayerViewSide side, const Size& size, ZQGame* game) {
    Creation creation;
    creation.side = side;
    return createSeat(creation, size, game);
}

ZQPlayerView* ZQPlayerView::createWithScale(ZQPlayerViewSide side, const Size& size, ZQGame* game, float scale) {
    Creation creation;
    creation.side = side;
    creation.scale = scale;
    return createSeat(creation, size, game);
}

ZQPlayerView* ZQPlayerView::createForCurrentPlayer(ZQPlayerViewSide side, const Size& size, ZQGame* game) {
    Creation creation;
    creation.side = side;
    creation.forCurrentPlayer = true;
    return createSeat(creation, size, game);
}

ZQPlayerView* ZQPlayerView::createPositionByIndex(int index, const Size& size, ZQGame* game) {
    Creation creation;
    creation.index = index;
    creation.byIndex = true;
    return createSeat(creation, size, game);
}

ZQPlayerView* ZQPlayerView::createPositionByIndexWithScale(int index, const Size& size, ZQGame* game, float scale) {
    Creation creation;
    creation.index = index;
    creation.byIndex = true;
    creation.scale = scale;
    return createSeat(creation, size, game);
}

bool ZQPlayerView::initSeat(const Size& size, ZQGame* game, float scale) {
    if (!YWNode::init()) {
        return false;
    }
    viewScale_ = scale;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    // The avatar has a fixed design size times the seat's scale; it doesn't follow the size passed
    // in.
    avatarSize_ = Size(s(125) * scale, s(125) * scale);
    setGame(game);
    // The result is kept so that the destructor withdraws the observer only if it was registered.
    isObserving_ = ZQGameManager::getInstance()->addObserver(this);
    setupView();
    updateView();
    // setupView stops quietly at the first part it can't make, so success is judged here by the
    // pointers. The avatar overlay, the text call-outs and the message bubble are missing from the
    // test because a seat can work without them.
    return avatarView && turnTimeView && infoView_ && readyBetView && resultView && extraBtn;
}

ZQPlayerView::~ZQPlayerView() {
    if (messageBubbleView_) {
        messageBubbleView_->release();
    }
    if (isObserving_) {
        ZQGameManager::forgetObserver(this);
    }
    if (game_) {
        game_->release();
    }
    if (room_) {
        room_->release();
    }
    // setupCallOuts retained these two labels without adding them to the seat, so they may hang
    // under some other parent. They are taken off it before the seat gives up its reference.
    for (YWLabel* label : {changeMoneyLbl_, changeMoneyMessageLbl_}) {
        if (label) {
            label->removeFromParent();
            label->release();
        }
    }
}

// Applies the seat's own scale on top of the screen scale; plain s() applies the screen scale
// alone. In a seat made with scale 0.8, scaled(100) is 0.8 * s(100).
float ZQPlayerView::scaled(float value) const {
    return s(value) * viewScale_;
}

void ZQPlayerView::setGame(ZQGame* game) {
    // The slot holds a reference that the destructor releases, so game_ should be changed through
    // this setter and not assigned directly. The same goes for room_ below.
    ZQRetainInSlot(game_, game);
}

void ZQPlayerView::setRoom(ZQRoom* room) {
    ZQRetainInSlot(room_, room);
}

void ZQPlayerView::setIsEnable(bool isEnable) {
    YWNode::setIsEnable(isEnable);
    // The avatar has its own tap handler, so it is switched together with the seat.
    if (avatarView) {
        avatarView->setIsEnable(isEnable);
    }
}

// --- Set-up ---

void ZQPlayerView::setupView() {
    // The order matters: the other parts take their positions from the avatar, and placing them
    // needs the plate, timer, chip and badge to exist. The extra button comes last, so a non-null
    // extraBtn also tells updateView that the earlier steps went through.
    if (!addAvatar()) {
        return;
    }
    if (!addRoundViews()) {
        return;
    }
    placeAroundAvatar();
    setupCallOuts();
    addExtraBtn();
}

bool ZQPlayerView::addAvatar() {
    avatarView = YWCircleSprite::create(avatarSize_, YWSprite::kPlaceholderFile);
    if (!avatarView) {
        return false;
    }
    avatarView->setCascadeOpacityEnabled(true);
    avatarView->setAnchorPoint(Vec2(0.5f, 0.5f));
    ZQUtils::setHCenter(this, avatarView);
    addChild(avatarView);
    ZQUtils::addTapForNodeInScrollView(avatarView, engine::Director::getInstance()->getEventDispatcher(),
                                       [this](engine::Touch*, engine::Event*) { return avatarPressed(); });

    avatarOverlay_ = ZQWidgetPictures::spriteOf("icon/overlay_avatar.png", ZQUtils::sizeBiggerThanSize(avatarSize_, 1));
    // The overlay is optional. As a child of the avatar it moves, hides and fades with it.
    if (avatarOverlay_) {
        avatarOverlay_->setCascadeOpacityEnabled(true);
        avatarView->addChild(avatarOverlay_);
    }
    return true;
}

// The result badge, the turn timer, the name and money plate and the chip.
bool ZQPlayerView::addRoundViews() {
    resultView = ZQResultView::create(avatarSize_);
    turnTimeView = ZQTurnTimeDisplayView::create(avatarSize_, ZQViewUtils::scaleForParticle(1));
    readyBetView = ZQReadyBetView::create(Size(s(90), s(35)));
    // All three are checked before the first is added, so a failure leaves none of them on the
    // seat.
    if (!resultView || !turnTimeView || !readyBetView) {
        return false;
    }
    resultView->setVisible(false);
    addChild(resultView);
    turnTimeView->setDelegate(this);
    turnTimeView->setSecondsForEachTurn(game_ ? game_->getSecondsForEachTurn() : 0);
    addChild(turnTimeView);
    setupInfoView();
    // setupInfoView returns nothing; a null infoView_ is its sign of failure.
    if (!infoView_) {
        return false;
    }
    addChild(readyBetView);
    return true;
}

// Puts the avatar at the top of the seat and hangs the rest on it. The negative gap lets the plate
// overlap the avatar's lower edge by 10 units. The chip is placed after the plate because its
// position is worked out from both.
void ZQPlayerView::placeAroundAvatar() {
    ZQUtils::setPaddingTop(this, avatarView, 0);
    ZQUtils::setNodeUnderNode(avatarView, infoView_, s(-10));
    ZQUtils::setHCenterSameWithNode(avatarView, infoView_);
    resultView->setPosition(avatarView->getPosition());
    moveReadyBetViewBackToStartingPoint();
    turnTimeView->setPosition(avatarView->getPosition());
}

// With the friend list, an invitation over the avatar; without it, the empty seat's placeholder.
void ZQPlayerView::addExtraBtn() {
    const ZQFeature* feature = ZQFeature::getInstance();
    if (feature && feature->getIsFriendListAvailable()) {
        extraBtn = ZQBtn::createWithSprite(avatarSize_, "", "icon/invite_friend_big_icon.png");
        if (extraBtn) {
            extraBtn->setPosition(avatarView->getPosition());
            // updateView hides the avatar of an empty seat, so this button takes the tap in its
            // place and runs the same handler. The owner's buttons can't open from here while the
            // seat is empty, because that branch needs a player.
            ZQUtils::addTapForNode(extraBtn, engine::Director::getInstance()->getEventDispatcher(),
                                   [this](engine::Touch*, engine::Event*) { return avatarPressed(); });
        }
    } else {
        extraBtn = ZQBtn::createWithSprite(Size(scaled(59), scaled(59)), "", "icon/player_placeholder.png");
        if (extraBtn) {
            ZQUtils::setHCenterSameWithNode(avatarView, extraBtn);
            ZQUtils::setVCenterSameWithNode(avatarView, extraBtn);
        }
    }
    if (extraBtn) {
        // Stays hidden until updateView finds the seat without a player.
        extraBtn->setVisible(false);
        addChild(extraBtn);
    }
}

// Builds the plate as a whole or not at all: the parts are created first, and nothing is added to
// the seat until they are known to exist.
void ZQPlayerView::setupInfoView() {
    infoView_ = YWNode::create();
    YWSprite* background = nullptr;
    if (infoView_) {
        infoView_->setContentSize(Size(scaled(136), scaled(52)));
        background = ZQWidgetPictures::spriteOf("icon/player_info_bg.png", infoView_->getContentSize());
    }
    nameLbl_ = YWLabel::createWithTTF("", kNameFont, ZQViewUtils::fontSizeForSize(22 * viewScale_));
    moneyLbl_ = ZQMoneyLabel::createWithTTF("", kBoldFont, ZQViewUtils::fontSizeForSize(24));
    ownerIcon_ = ZQWidgetPictures::spriteOf("icon/owner_icon.png", Size(scaled(26), scaled(26)));
    chickenIcon_ = ZQWidgetPictures::spriteOf("icon/give_chicken_icon.png", Size(scaled(26), scaled(26)));
    if (!infoView_ || !background || !nameLbl_ || !moneyLbl_ || !ownerIcon_ || !chickenIcon_) {
        // The null pointer makes addRoundViews fail, and it stops updateView and the chip
        // placement from using an incomplete plate.
        infoView_ = nullptr;
        return;
    }
    infoView_->setCascadeOpacityEnabled(true);
    addChild(infoView_);
    background->setOpacity(230);
    infoView_->addChild(background);
    infoView_->addChild(nameLbl_);
    // The label reports back through didChangePosition, where the amount is fitted to the plate
    // and centred again.
    moneyLbl_->setDelegate(this);
    moneyLbl_->getLabel()->enableShadow(engine::Color4B(0, 0, 0, 255), Size(1, -1), 0);
    moneyLbl_->sizeToFit();
    infoView_->addChild(moneyLbl_);
    ZQUtils::setVCenterSameWithNode(nameLbl_, ownerIcon_);
    ZQUtils::setPaddingRight(infoView_, ownerIcon_, 0);
    infoView_->addChild(ownerIcon_);
    ZQUtils::setVCenterSameWithNode(nameLbl_, chickenIcon_);
    // Both icons start at the same spot on the plate's right edge; showChickenIconView moves this
    // one aside when the owner icon is showing.
    ZQUtils::setPaddingRight(infoView_, chickenIcon_, 0);
    chickenIcon_->setVisible(false);
    infoView_->addChild(chickenIcon_);
}

// Prepares the texts and the bubble that appear over a seat for a while. Each is skipped if it
// can't be made, so code that uses one has to test its pointer.
void ZQPlayerView::setupCallOuts() {
    additionalTextLbl_ = YWLabel::createWithTTF("", kNameFont, ZQViewUtils::fontSizeForSize(20 * viewScale_));
    if (additionalTextLbl_) {
        additionalTextLbl_->setTextColor(black());
        additionalTextLbl_->setBackgroundImage("icon/green_text_bg.png");
        additionalTextLbl_->setContentSize(Size(scaled(58), scaled(22)));
        additionalTextLbl_->setVisible(false);
        addChild(additionalTextLbl_);
    }
    changeMoneyLbl_ = YWLabel::createWithTTF("", kBoldFont, ZQViewUtils::fontSizeForSize(36 * viewScale_));
    if (changeMoneyLbl_) {
        // This label has no parent yet, so without the retain it would be gone once the
        // autorelease pool drains. The message label and the bubble below are held for the same
        // reason, and the destructor releases them.
        changeMoneyLbl_->retain();
        changeMoneyLbl_->setTextColor(black());
        changeMoneyLbl_->setOpacity(0);
        ZQUtils::enableLblShadow(changeMoneyLbl_);
    }
    changeMoneyMessageLbl_ = YWLabel::createWithTTF("", kBoldFont, ZQViewUtils::fontSizeForSize(27 * viewScale_));
    if (changeMoneyMessageLbl_) {
        changeMoneyMessageLbl_->retain();
        changeMoneyMessageLbl_->setTextColor(black());
        // Longer messages wrap at 250 units times the seat's scale.
        changeMoneyMessageLbl_->setMaxLineWidth(scaled(250));
        changeMoneyMessageLbl_->setHAlignment(engine::TextHAlignment::CENTER);
        changeMoneyMessageLbl_->setVAlignment(engine::TextVAlignment::CENTER);
        changeMoneyMessageLbl_->setOpacity(0);
    }
    messageBubbleView_ = makeMessageBubble(Size(s(165), s(50)));
    if (messageBubbleView_) {
        messageBubbleView_->retain();
    }
}

// --- Redraw ---

void ZQPlayerView::setData(ZQPlayer* player, ZQGame* game, ZQRoom* room, bool standBy, double seconds) {
    setPlayer(player);
    setGame(game);
    setRoom(room);
    if (player) {
        // Without a room there is nothing to ask, so the bet and the owner flag keep their last
        // values.
        if (room) {
            bet_ = room->getBetForPlayer(player->getIdObject());
            isOwner_ = room->getIsOwnerForPlayer(player->getIdObject());
        }
        isStandBy_ = standBy;
        // A turn starts when the time goes from 0 to a positive value. Calls with 0, 15 and 12
        // seconds raise the flag once, at 15; another start needs a 0 in between. The test must
        // come before the new time is stored.
        if (secondsUntilsTurnEnd_ == 0 && seconds > 0) {
            isTurnStarting_ = true;
        }
        secondsUntilsTurnEnd_ = seconds;
    }
    updateView();
}

bool ZQPlayerView::isBaiXiTo() const {
    // The game is taken from the room and not from game_, so a seat without a room answers false
    // and shows its chip.
    ZQGame* game = room_ ? room_->getGame() : nullptr;
    return game && game->getGameCode().asString() == "baixito";
}

void ZQPlayerView::updateView() {
    // These three stand for the whole set: the plate is made after the timer, chip and badge, and
    // the extra button after everything else. The code below can then use the other parts without
    // testing them.
    if (!avatarView || !infoView_ || !extraBtn) {
        return;
    }
    // An empty seat hides the player's parts and shows the placeholder, plus the banker button if
    // setOwnerBtn made one. The stored bet and time are left alone.
    if (!player_) {
        for (engine::Node* node : std::initializer_list<engine::Node*>{
                 infoView_, nameLbl_, moneyLbl_, turnTimeView, readyBetView, ownerIcon_, avatarView, chickenIcon_}) {
            node->setVisible(false);
        }
        extraBtn->setVisible(true);
        if (ownerBtn_) {
            ownerBtn_->setVisible(true);
        }
        return;
    }
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{infoView_, nameLbl_, moneyLbl_, avatarView, ownerIcon_, turnTimeView}) {
        node->setVisible(true);
    }
    readyBetView->setVisible(!isBaiXiTo());
    extraBtn->setVisible(false);
    if (ownerBtn_) {
        ownerBtn_->setVisible(false);
    }
    ZQUtils::setAvatarImage(avatarView, player_);
    layoutName();
    // The seat's own game decides the currency, then the room's; with neither, the balance is
    // asked for with an empty currency type.
    const std::string currencyType = game_ ? game_->getCurrencyType() : (room_ ? room_->getCurrencyType() : "");
    moneyLbl_->runAnimation(player_->getMoney(currencyType));
    ownerIcon_->setVisible(isOwner_);
    if (isOwner_) {
        // layoutName has just centred the name. For the owner it moves to the left edge to leave
        // room for the icon on the right, so this has to follow that call.
        ZQUtils::setX(nameLbl_, s(8));
    }
    // A redraw with a player takes the chicken icon away, so showChickenIconView has to be called
    // after it, not before.
    chickenIcon_->setVisible(false);
    ZQUtils::setVCenterSameWithNode(nameLbl_, ownerIcon_);
    ZQUtils::setPaddingRight(infoView_, ownerIcon_, 0);
    if (room_) {
        readyBetView->setData(bet_, room_->getCurrencyType(), isOwner_);
    }
    moveReadyBetViewBackToStartingPoint();
    turnTimeView->updateSeconds(secondsUntilsTurnEnd_);
    if (isTurnStarting_) {
        // Cleared before the effects run, so later redraws in the same turn don't repeat them. The
        // phone vibrates only when the turn belongs to the user's own seat.
        isTurnStarting_ = false;
        runHeartBeatAnimation();
        if (ZQPlayerManager::getInstance()->isCurrentPlayer(player_)) {
            ZQSoundUtils::getInstance()->startVibration();
        }
    }
    // Comes last because the lines above have made the money and the chip visible, and a player
    // standing by must end with both hidden.
    if (isStandBy_) {
        updateViewForStandBy();
    } else {
        updateViewForNotStandBy();
    }
}

void ZQPlayerView::layoutName() {
    nameLbl_->setString(player_->getDisplayName().asString());
    // The label is fitted to the new text first, since centring depends on its width. The negative
    // padding lifts the name 2 units past the plate's top edge.
    nameLbl_->sizeToFit();
    ZQUtils::setHCenter(infoView_, nameLbl_);
    ZQUtils::setPaddingTop(infoView_, nameLbl_, s(-2));
}

void ZQPlayerView::didChangePosition(ZQMoneyLabel* label) {
    // The amount may take the plate's width less 8 units. On a full-size seat that is 136 - 8 =
    // 128 units. It is centred after the narrowing because its width may have changed.
    if (label != moneyLbl_) {
        return;
    }
    // A large balance narrows to the name plate rather than run over its edges.
    ZQUtils::shrinkToWidth(moneyLbl_, ZQUtils::getWidth(infoView_) - s(8));
    ZQUtils::setHCenter(infoView_, moneyLbl_);
    ZQUtils::setY(moneyLbl_, 0);
    moveReadyBetViewBackToStartingPoint();
}

// --- Ready-bet chip ---

void ZQPlayerView::moveReadyBetViewBackToStartingPoint() {
    if (!readyBetView || !avatarView || !infoView_) {
        return;
    }
    // A seat uses one of two placement schemes, fixed when it was created.
    if (isPositionByIndex_) {
        moveChipByIndex();
    } else {
        moveChipBySide();
    }
}

void ZQPlayerView::moveChipBySide() {
    ZQReadyBetView* chip = readyBetView;
    // A left seat has its chip to the right of the avatar and a right seat has it to the left,
    // both just above the plate. A top seat has it below the plate. For a bottom seat it sits to
    // the avatar's right, centred on the height of the avatar's top edge.
    switch (side_) {
        case ZQPlayerViewSideLeft:
            ZQUtils::setNodeToTheRightOfNode(avatarView, chip, s(10));
            ZQUtils::setNodeAboveNode(infoView_, chip, 0);
            break;
        case ZQPlayerViewSideTop:
            ZQUtils::setX(chip, ZQUtils::getX(avatarView) - s(30));
            ZQUtils::setNodeUnderNode(infoView_, chip, s(10));
            break;
        case ZQPlayerViewSideRight:
            ZQUtils::setNodeToTheLeftOfNode(avatarView, chip, s(10));
            ZQUtils::setNodeAboveNode(infoView_, chip, 0);
            break;
        case ZQPlayerViewSideBottom:
            ZQUtils::setNodeToTheRightOfNode(avatarView, chip, 0);
            ZQUtils::setYCenter(chip, ZQUtils::getMaxY(avatarView));
            break;
    }
}

void ZQPlayerView::moveChipByIndex() {
    ZQReadyBetView* chip = readyBetView;
    // An index outside 0 to 7 leaves the chip where it is.
    if (indexPosition_ < 0 || indexPosition_ > 7) {
        return;
    }
    // The first step sets the horizontal place alone. Indexes 1 and 5 mirror each other: at 1 the
    // chip starts 10 units right of the avatar's centre, and at 5 its own width is subtracted so
    // that it ends 10 units left of it. The default case serves 6 and 7.
    switch (indexPosition_) {
        case 0:
            ZQUtils::setNodeToTheRightOfNode(avatarView, chip, s(14));
            break;
        case 1:
            ZQUtils::setX(chip, ZQUtils::getXCenter(avatarView) + s(10));
            break;
        case 2:
            ZQUtils::setX(chip, s(27));
            break;
        case 3:
            ZQUtils::setHCenter(this, chip);
            break;
        case 4:
            ZQUtils::setPaddingRight(this, chip, s(27));
            break;
        case 5:
            ZQUtils::setX(chip, ZQUtils::getXCenter(avatarView) - s(10) - ZQUtils::getWidth(chip));
            break;
        default:
            ZQUtils::setNodeToTheLeftOfNode(avatarView, chip, s(14));
            break;
    }
    // The second step sets the height: 0 and 6 go above the plate, 7 lines up the chip's top with
    // the avatar's top, and 1 to 5 go below the plate.
    if (indexPosition_ == 0 || indexPosition_ == 6) {
        ZQUtils::setNodeAboveNode(infoView_, chip, s(10));
    } else if (indexPosition_ == 7) {
        ZQUtils::setY(chip, ZQUtils::getMaxY(avatarView) - ZQUtils::getHeight(chip));
    } else {
        ZQUtils::setNodeUnderNode(infoView_, chip, s(10));
    }
}

// --- Looks ---

void ZQPlayerView::addAvatarTag(engine::Node* tag) {
    if (!tag || !avatarView) {
        return;
    }
    // The old parent may hold the last reference to the tag, so this one keeps it alive between
    // the removal and the new addChild. The tag becomes a child of the seat, not of the avatar,
    // and so stays visible when hideComponents hides the avatar.
    engine::RefPtr<engine::Node> keep(tag);
    tag->removeFromParent();
    // The avatar is placed by its lower-left corner like every widget-kit node; its centre is the
    // point the tag hangs from.
    ZQUtils::setPosition(tag, ZQUtils::getXCenter(avatarView),
                         ZQUtils::getYCenter(avatarView) + ZQViewUtils::sizeForMinScale(14));
    addChild(tag);
}

void ZQPlayerView::makeTransparentView() {
    if (!avatarView || !infoView_) {
        return;
    }
    avatarView->setOpacity(kTransparentOpacity);
    ownerIcon_->setOpacity(kTransparentOpacity);
    infoView_->setOpacity(kTransparentOpacity);
    readyBetView->setOpacity(kTransparentOpacity);
}

// Undoes the fading and the hiding that standing by brings. The chip's visibility is worked out
// afresh, so a game that shows no chip doesn't get one back here.
void ZQPlayerView::resetViewToStartingState() {
    if (!avatarView || !infoView_) {
        return;
    }
    avatarView->setOpacity(255);
    ownerIcon_->setOpacity(255);
    infoView_->setOpacity(255);
    readyBetView->setOpacity(255);
    moneyLbl_->setVisible(true);
    readyBetView->setVisible(!isBaiXiTo());
}

// Fades the seat and also hides the balance and the chip. It lasts until a redraw finds isStandBy_
// false.
void ZQPlayerView::updateViewForStandBy() {
    makeTransparentView();
    if (moneyLbl_) {
        moneyLbl_->setVisible(false);
        readyBetView->setVisible(false);
    }
}

void ZQPlayerView::updateViewForNotStandBy() {
    resetViewToStartingState();
}

void ZQPlayerView::showChickenIconView() {
    if (!chickenIcon_) {
        return;
    }
    chickenIcon_->setVisible(true);
    ZQUtils::setVCenterSameWithNode(ownerIcon_, chickenIcon_);
    // With the owner icon showing, the chicken icon goes to its left; otherwise it takes the owner
    // icon's place.
    if (ownerIcon_->isVisible()) {
        ZQUtils::setNodeToTheLeftOfNode(ownerIcon_, chickenIcon_, 0);
    } else {
        ZQUtils::setHCenterSameWithNode(ownerIcon_, chickenIcon_);
    }
}

void ZQPlayerView::hideChickenIconView() {
    if (chickenIcon_) {
        chickenIcon_->setVisible(false);
    }
}

void ZQPlayerView::hideComponents() {
    if (!avatarView || !infoView_) {
        return;
    }
    avatarView->setVisible(false);
    turnTimeView->setVisible(false);
    infoView_->setVisible(false);
    // Just the badge's circle is hidden, not the badge itself. The next updateView with a player
    // shows the avatar, timer and plate again but doesn't touch this circle.
    resultView->getCircle()->setVisible(false);
}

void ZQPlayerView::runHeartBeatAnimation() {
    if (avatarView) {
        avatarView->runAction(ZQRotateYBy::create(0.35f, 180));
    }
}

// --- Banker placeholder ---

void ZQPlayerView::setOwnerBtn() {
    // Turns the empty seat into an offer to be the banker: a new placeholder replaces extraBtn,
    // and a labelled button goes beneath it. Calling it again removes the earlier pair before
    // adding a new one. updateView shows both while the seat is empty and hides both once it has a
    // player.
    if (!avatarView) {
        return;
    }
    if (extraBtn) {
        extraBtn->removeFromParent();
    }
    extraBtn = ZQBtn::createWithSprite(Size(scaled(82), scaled(82)), "", "icon/owner_placeholder.png");
    if (!extraBtn) {
        return;
    }
    extraBtn->setVisible(false);
    ZQUtils::setHCenterSameWithNode(avatarView, extraBtn);
    ZQUtils::setVCenterSameWithNode(avatarView, extraBtn);
    addChild(extraBtn);

    if (ownerBtn_) {
        ownerBtn_->removeFromParent();
    }
    ownerBtn_ = ZQBtn::createWithSprite(Size(scaled(134), scaled(50)), "Làm Cái", "icon/pink_btn.png");
    if (!ownerBtn_) {
        return;
    }
    ownerBtn_->setFont(kButtonFont, ZQViewUtils::fontSizeForSize(28 * viewScale_));
    ZQUtils::setHCenterSameWithNode(extraBtn, ownerBtn_);
    ZQUtils::setNodeUnderNode(extraBtn, ownerBtn_, s(11));
    addChild(ownerBtn_);
    ZQUtils::addTapForNode(ownerBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               // The delegate is looked up at the time of the tap, so it may be
                               // set or changed after the button is made.
                               if (delegate_) {
                                   delegate_->didPressBtn(this);
                               }
                               return true;
                           });
}

// --- Taps ---

bool ZQPlayerView::avatarPressed() {
    // Decides what a tap means, in order. A disabled seat refuses it, and the user's own seat
    // accepts it without doing anything. The owner of the current room toggles the buttons over
    // another player if the game has can_kick. Everything else goes to the delegate as a request
    // for information.
    if (!getIsEnable()) {
        return false;
    }
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    if (players->isCurrentPlayer(player_)) {
        return true;
    }
    ZQGameManager* games = ZQGameManager::getInstance();
    // The current room comes from the manager and not from room_, which is null for a seat given
    // no room.
    ZQRoom* currentRoom = games->getCurrentRoom();
    ZQGame* roomGame = currentRoom ? currentRoom->getGame() : nullptr;
    if (player_ && games->isOwnerOfCurrentRoom(players->getPlayer()) && roomGame &&
        roomGame->hasProperties("can_kick")) {
        toggleOwnerBtns();
        return true;
    }
    if (delegate_) {
        delegate_->didPressInfo(this);
    }
    return true;
}

void ZQPlayerView::toggleOwnerBtns() {
    // A second tap on the avatar closes the buttons again.
    if (ownerBtnsGroupView_) {
        closeOwnerBtns();
        return;
    }
    // A bottom seat gets the turned variant. Seats placed by index keep the default left side and
    // so get the normal one.
    ownerBtnsGroupView_ = ZQOwnerBtnsGroupView::create(side_ == ZQPlayerViewSideBottom ? ZQOwnerBtnsGroupViewTypeTurned
                                                                                      : ZQOwnerBtnsGroupViewTypeNormal);
    if (!ownerBtnsGroupView_) {
        return;
    }
    ZQUtils::setHCenterSameWithNode(avatarView, ownerBtnsGroupView_);
    ZQUtils::setY(ownerBtnsGroupView_, ZQUtils::getYCenter(avatarView));
    ownerBtnsGroupView_->setDelegate(this);
    addChild(ownerBtnsGroupView_);
}

void ZQPlayerView::closeOwnerBtns() {
    if (ownerBtnsGroupView_) {
        ownerBtnsGroupView_->removeFromParent();
        // The pointer doubles as the open flag for toggleOwnerBtns, so it must be cleared when the
        // view is removed.
        ownerBtnsGroupView_ = nullptr;
    }
}

void ZQPlayerView::didTapInfo(ZQOwnerBtnsGroupView* /*view*/) {
    // The delegate may drop this seat while handling the call. The extra reference keeps it alive
    // until closeOwnerBtns has used its fields.
    engine::RefPtr<ZQPlayerView> self(this);
    if (delegate_) {
        delegate_->didPressInfo(this);
    }
    closeOwnerBtns();
}

void ZQPlayerView::didTapKick(ZQOwnerBtnsGroupView* /*view*/) {
    // As in didTapInfo, the seat must outlive the delegate's call, since a kick may well lead to
    // its removal.
    engine::RefPtr<ZQPlayerView> self(this);
    if (delegate_) {
        delegate_->didPressKick(this);
    }
    closeOwnerBtns();
}

void ZQPlayerView::didUpdateTime(ZQTurnTimeDisplayView* /*view*/, double seconds) {
    // Passes the timer's tick on with the seat itself, so one delegate can tell several seats
    // apart.
    if (delegate_) {
        delegate_->didUpdateTime(this, seconds);
    }
}
