/*
 * Shows one pool's amount and follows its changes. init builds the children and takes the amount
 * from the stored records; between onEnter and onExit the manager reports new records to
 * gameManagerJackpotDidChange, which starts the amount animation and sets the timer. The label
 * calls back didChangePosition to be fitted and placed. Code and currency together pick the pool,
 * in the stored list, in the reports and on a tap.
 */
#include "games/bacay/ZQJackpotView.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayJackpotView.h"
#include "games/bacay/ZQJackpotTimerView.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQJackpot.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQJackpotView* ZQJackpotView::create(const std::string& gameCode, const std::string& currencyType) {
    return engine::createInitialised<ZQJackpotView>(gameCode, currencyType);
}

bool ZQJackpotView::init(const std::string& gameCode, const std::string& currencyType) {
    if (!YWNode::init()) return false;
    gameCode_ = gameCode;
    currencyType_ = currencyType;
    setContentSize(engine::Size(h(190), h(75)));
    // The background may be missing and the badge still works; the icon, the label and the timer
    // below are required.
    if (YWSprite* background = YWSprite::createWithUrl("icon/game/jackpot_rect_bg.png")) {
        background->setContentSize(getContentSize());
        addChild(background);
    }
    // Any currency type other than "money" gets the test money icon.
    const std::string iconFile = currencyType == "money" ? "icon/money_icon.png" : "icon/test_money_icon.png";
    currencyIcon_ = ZQWidgetPictures::spriteOf(iconFile, engine::Size(h(35), h(35)));
    amountLbl_ = ZQMoneyLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(26));
    timer_ = ZQJackpotTimerView::create();
    if (!currencyIcon_ || !amountLbl_ || !timer_) return false;
    ZQUtils::setPaddingTop(this, currencyIcon_, h(30));
    ZQUtils::setX(currencyIcon_, h(10));
    addChild(currencyIcon_);
    amountLbl_->setTextColor(engine::Color4B(255, 238, 119, 255));
    // Set before the first updateView below, whose animation reports to didChangePosition; that in
    // turn needs currencyIcon_ in place.
    amountLbl_->setDelegate(this);
    addChild(amountLbl_);
    ZQUtils::setY(timer_, 0);
    ZQUtils::setPaddingRight(this, timer_, h(15));
    // The stored records give only the amount here, so the strip stays hidden until a reported
    // record brings a time.
    timer_->hideTimer();
    addChild(timer_);

    // The last stored record of this pool wins.
    for (const nlohmann::json& entry : ZQGameManager::getInstance()->jackpotList) {
        if (ZQJson::getString(entry, "code") == gameCode_ && ZQJson::getString(entry, "currency_type") == currencyType_) {
            updateView(ZQJson::getInt64(entry, "value"));
        }
    }
    ZQUtils::addTapForNode(this, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return viewPressed(touch, event); });
    return true;
}

// Done here as well as in onExit, so that the manager does not call a badge that is gone.
ZQJackpotView::~ZQJackpotView() { ZQGameManager::forgetObserver(this); }

void ZQJackpotView::onEnter() {
    YWNode::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
}

void ZQJackpotView::onExit() {
    YWNode::onExit();
    ZQGameManager::forgetObserver(this);
}

void ZQJackpotView::updateView(int64_t amount) { amountLbl_->runAnimation(amount); }

// Heard with the label at the size of the amount it counts to. A long amount shrinks to stay on the
// badge, clear of the currency icon.
void ZQJackpotView::didChangePosition(ZQMoneyLabel* label) {
    // The label is centred 10 units right of the middle, so its room is twice the distance from
    // there to 4 units past the icon. In design units: the centre is at 95 + 10 = 105, the icon
    // ends at 10 + 35 = 45, and 2 * (105 - 45 - 4) gives 112.
    const float room = 2 * (getContentSize().width / 2 + h(10) - ZQUtils::getMaxX(currencyIcon_) - h(4));
    // Shrinking comes before centring, which needs the final width; the shift of 10 units comes
    // last, as centring would undo it.
    ZQUtils::shrinkToWidth(label, room);
    ZQUtils::setHCenter(this, label);
    ZQUtils::setX(label, ZQUtils::getX(label) + h(10));
}

void ZQJackpotView::gameManagerJackpotDidChange(ZQJackpot* jackpot) {
    if (!jackpot || jackpot->getCode() != gameCode_ || jackpot->getCurrencyType() != currencyType_) return;
    updateView(jackpot->getValue());
    if (jackpot->getAvailable()) {
        // With an empty text placeTimer hides the strip and stops its countdown, and the timer's
        // update then returns without doing anything.
        placeTimer(!jackpot->getAvailableUntil().empty());
        timer_->updateAvailableUntil(jackpot->getAvailableUntil());
    } else {
        placeTimer(!jackpot->getAvailableAt().empty());
        timer_->updateAvailableAt(jackpot->getAvailableAt());
    }
}

// With a time to show the amount stands higher, above the strip.
void ZQJackpotView::placeTimer(bool hasText) {
    if (hasText) {
        timer_->showTimer();
        ZQUtils::setY(amountLbl_, h(18));
    } else {
        timer_->hideTimer();
        ZQUtils::setY(amountLbl_, h(12));
    }
}

// Returns true on each path, also when nothing opens: for another game code, for a game that is
// not a ZQBaCayGame, or when the panel cannot be made.
bool ZQJackpotView::viewPressed(engine::Touch*, engine::Event*) {
    if (gameCode_ != "bacay" && gameCode_ != "baicao") return true;
    auto* game = dynamic_cast<ZQBaCayGame*>(ZQGameManager::getInstance()->getGame(gameCode_, currencyType_));
    if (!game) return true;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    if (ZQBaCayJackpotView* panel = ZQBaCayJackpotView::create(size, game)) panel->display();
    return true;
}
