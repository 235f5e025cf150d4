/*
 * Fills in what one Xóc Đĩa field adds to the shared bet cell: its frame and label, its total, its
 * win test and the trade of a side. The bet code given at creation selects the layout and is the
 * key for amounts and requests. updateView takes the trade buttons out first and then lets the
 * base class refresh the cell; updateSaleState puts back those that the phase and the player's
 * role allow. A tap checks the phase again, starts the button's loading animation and sends a
 * request whose answer goes to responseCallback.
 */
#include "games/xocdia/ZQXDBetView.h"

#include "games/common/ZQXDChipView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaLogic.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"

namespace {

// Widths and heights are design units, still to be scaled by wide(); the chip area is the part of
// the cell that also holds the name. A null picture means the cell shows none.
struct CellLayout {
    const char* betCode;
    float width, height;
    float chipAreaWidth, chipAreaHeight;
    const char* name;
    float nameFontSize;
    const char* picture;
};

// The table is static, so the returned reference stays valid after the call. "1t3h" finds the
// fourth row, a 137 by 98 cell with a chip area of 103 by 49.
const CellLayout& layoutOf(const std::string& betCode) {
    static const CellLayout layouts[] = {
        {"e", 170, 130, 170, 75, "CHẴN", 52, nullptr},
        {"o", 170, 130, 170, 75, "LẺ", 52, nullptr},
        {"1h3t", 137, 98, 103, 49, "1:3.5", 38, "icon/game/1_red_3_white_icon.png"},
        {"1t3h", 137, 98, 103, 49, "1:3.5", 38, "icon/game/1_white_3_red_icon.png"},
        {"4h", 137, 98, 103, 49, "1:15", 38, "icon/game/4_red_icon.png"},
        {"4t", 137, 98, 103, 49, "1:15", 38, "icon/game/4_white_icon.png"},
    };
    for (const CellLayout& layout : layouts) {
        if (betCode == layout.betCode) return layout;
    }
    // The table has no cell for any other code; such a cell gets the ratio cells' frame and no name.
    static const CellLayout other{"", 137, 98, 103, 49, "", 38, nullptr};
    return other;
}

bool isParityCode(const std::string& betCode) { return betCode == "e" || betCode == "o"; }

// The cell, its chip area and its picture scale with the screen's width, both ways; the buttons and
// their offsets with the smaller ratio.
float wide(float value) { return ZQViewUtils::sizeForXSize(value); }
float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

void addOnce(engine::Node* parent, engine::Node* child) {
    if (child && child->getParent() != parent) parent->addChild(child);
}

void takeOut(engine::Node* child) {
    // Kept for a later show: the tap handler and the loading animation stay with the button.
    if (child && child->getParent()) child->removeFromParentAndCleanup(false);
}

}  // namespace

ZQXDBetView* ZQXDBetView::create(const std::string& betCode) {
    auto* cell = new ZQXDBetView();
    if (!cell->initWithBetCode(betCode)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

ZQXDBetView::~ZQXDBetView() = default;

bool ZQXDBetView::initWithBetCode(const std::string& betCode) {
    if (!YWNode::init()) return false;
    const CellLayout& layout = layoutOf(betCode);
    const engine::Size cellSize(wide(layout.width), wide(layout.height));
    // The lambda refers to locals of this method, so it is good only while initWithBetCode runs.
    // It returns true for a layout without a picture, because that is no failure; only a picture
    // that cannot be created is.
    auto addPicture = [&]() {
        if (!layout.picture) return true;
        YWSprite* picture = YWSprite::createWithUrl(layout.picture);
        if (!picture) return false;
        picture->setContentSize(engine::Size(wide(24), wide(86)));
        ZQUtils::setVCenter(this, picture);
        ZQUtils::setX(picture, wide(5));
        addChild(picture);
        return true;
    };
    if (!initCell(betCode, cellSize, engine::Size(wide(layout.chipAreaWidth), wide(layout.chipAreaHeight)), addPicture)) {
        return false;
    }
    nameLbl_ = YWLabel::createWithTTF(layout.name, "fonts/MyriadPro-Bold.otf",
                                      ZQViewUtils::fontSizeForSize(layout.nameFontSize));
    if (!nameLbl_) return false;
    nameLbl_->setTextColor(engine::Color4B(255, 255, 255, 153));
    nameLbl_->sizeToFit();
    ZQUtils::setHCenter(getChipArea(), nameLbl_);
    ZQUtils::setVCenter(getChipArea(), nameLbl_);
    getChipArea()->addChild(nameLbl_);

    // The members hold their own references, since a button out of the tree has no parent to keep
    // it alive. The sell and half buttons start in the cell, the whole-side button outside it; the
    // first updateView takes out whatever is in.
    sellBtn_.reset(createButton("Bán Cửa", &ZQXDBetView::sellPressed));
    buyHalfBtn_.reset(createButton("Mua 1/2", &ZQXDBetView::buyHalfPressed));
    buyBtn_.reset(createButton("Mua Cửa", &ZQXDBetView::buyPressed));
    if (!sellBtn_ || !buyHalfBtn_ || !buyBtn_) return false;
    placeButtons();
    addChild(sellBtn_.get());
    addChild(buyHalfBtn_.get());
    return true;
}

ZQBtn* ZQXDBetView::createButton(const std::string& text,
                                 bool (ZQXDBetView::*handler)(engine::Touch*, engine::Event*)) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(unit(107), unit(40)), text, "icon/small_pink_btn.png");
    if (!button) return nullptr;
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(22));
    ZQUtils::enableLblShadow(button->getLabel());
    button->getLabel()->setTextColor(engine::Color4B(255, 255, 255, 255));
    button->setBtnType(ZQBtnTypeShrink);
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [this, handler](engine::Touch* touch, engine::Event* event) {
                               return (this->*handler)(touch, event);
                           });
    return button;
}

void ZQXDBetView::placeButtons() {
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    ZQBtn* sell = sellBtn_.get();
    ZQBtn* buy = buyBtn_.get();
    ZQBtn* half = buyHalfBtn_.get();
    ZQUtils::setHCenter(this, buy);
    ZQUtils::setY(buy, -ZQUtils::getHeight(buy));
    // With both scales at 1, "e" puts the buy button at x -97 (10 - 107) and y 70 (130 - 20 - 40),
    // and the half button at y 20 with a height of 40, so 10 units stay between them.
    if (isParityCode(getBetCode())) {
        ZQUtils::setHCenter(this, sell);
        ZQUtils::setY(sell, unit(2));
        // The buy buttons stick out beside the cell, overlapping it by 10.
        ZQUtils::setX(buy, getBetCode() == "e" ? unit(10) - ZQUtils::getWidth(buy) : width - unit(10));
        ZQUtils::setY(buy, height - unit(20) - ZQUtils::getHeight(buy));
        ZQUtils::setPosition(half, ZQUtils::getX(buy), unit(20));
    } else {
        ZQUtils::setY(sell, -unit(2));
        ZQUtils::setPaddingRight(this, sell, 0);
        ZQUtils::setHCenter(this, half);
        ZQUtils::setVCenter(this, half);
        // showBuyBtns only adds the button to the tree and does not make it visible again, so the
        // ratio cells offer the whole side alone.
        half->setVisible(false);
    }
}

// The cast is unchecked: it relies on setGame and updateView taking no other kind of game.
ZQXocdiaGame* ZQXDBetView::getGame() const { return static_cast<ZQXocdiaGame*>(getChipGame()); }

void ZQXDBetView::setGame(ZQXocdiaGame* game) { setChipGame(game); }

void ZQXDBetView::updateView(ZQXocdiaGame* game, ZQRoom* room, const SeatPoints& seatPoints) {
    // updateSaleState adds buy buttons but takes none out, so without this they would stay on
    // after the buy phase.
    hideAllBtns();
    updateCell(game, room, seatPoints);
}

int64_t ZQXDBetView::totalAtBetCode() const {
    ZQXocdiaBetState* state = getGame() ? getGame()->getBetState() : nullptr;
    return state ? amountAtBetCode(state->totals) : 0;
}

bool ZQXDBetView::rollWinsBetCode() const {
    return getGame() && ZQXocdiaLogic::isRollContainBetCode(getGame()->roll, getBetCode());
}

ZQXDChipView* ZQXDBetView::createChipView(const engine::Size& size, ZQRouletteChipColor color) const {
    return ZQXDChipView::create(size, color, getGame());
}

void ZQXDBetView::sendBet(int64_t amount) {
    // The socket client keeps the cell, its target, until the answer.
    ZQSocketClient::getInstance()->xocdiaAddBet(getGame(), getRoom(), getBetCode(), amount, this,
                                                [this](ZQJsonResponse* response) { responseCallback(response, nullptr); });
}

// The banker offers an unsold side in the owner phase; in the buy phase the other players may buy a
// side sold for more than nothing, and a side the banker kept reads "Cái cân".
void ZQXDBetView::updateSaleState() {
    const std::string current = phase();
    if (current != "owner_phase" && current != "buy_phase") return;
    const std::map<std::string, int64_t>& sold = getGame()->getBetState()->sellBetCodes;
    // A side can be in the map with an amount of 0, so presence and amount are tested apart: in
    // the buy phase such a side shows the sale text but gets no buy buttons.
    const bool isSold = sold.count(getBetCode()) > 0;
    const int64_t amount = amountAtBetCode(sold);
    if (current == "owner_phase") {
        if (isSold) {
            hideSellBtns();
            setStatusText("Bán: " + ZQUtils::formatNumberCompact(amount));
        } else {
            if (isCurrentPlayerOwner()) showSellBtns();
            setStatusText("");
        }
        return;
    }
    if (!isSold) {
        setStatusText("Cái cân");
        return;
    }
    if (amount > 0 && !isCurrentPlayerOwner()) showBuyBtns();
    setStatusText("Bán: " + ZQUtils::formatNumberCompact(amount));
}

// --- Buttons ---

void ZQXDBetView::showSellBtns() { addOnce(this, sellBtn_.get()); }

void ZQXDBetView::hideSellBtns() { takeOut(sellBtn_.get()); }

void ZQXDBetView::showBuyBtns() {
    addOnce(this, buyHalfBtn_.get());
    addOnce(this, buyBtn_.get());
}

void ZQXDBetView::hideBuyBtns() {
    takeOut(buyBtn_.get());
    takeOut(buyHalfBtn_.get());
}

void ZQXDBetView::hideAllBtns() {
    hideBuyBtns();
    hideSellBtns();
}

bool ZQXDBetView::sellPressed(engine::Touch*, engine::Event*) {
    // The button can still be on screen after the phase has moved on, until the next update, so
    // the phase is checked at the tap; without a room there is nowhere to send the request.
    if (phase() != "owner_phase" || !getRoom()) return true;
    // The raw pointer stays good in the answer as long as the cell lives, because sellBtn_ holds
    // the button even after it is taken out.
    ZQBtn* button = sellBtn_.get();
    button->runLoadingAnimation();
    ZQSocketClient::getInstance()->xocdiaSellBet(getGame(), getRoom(), getBetCode(), this,
                                                 [this, button](ZQJsonResponse* response) {
                                                     responseCallback(response, button);
                                                 });
    return true;
}

bool ZQXDBetView::buyPressed(engine::Touch*, engine::Event*) {
    buy(buyBtn_.get(), 1.0f);
    return true;
}

bool ZQXDBetView::buyHalfPressed(engine::Touch*, engine::Event*) {
    buy(buyHalfBtn_.get(), 0.5f);
    return true;
}

// Shared by both purchases, with ratio as the part of the side wanted: 1 for the whole, 0.5 for
// half. The button is passed along so that the answer is handled for the one that was tapped.
void ZQXDBetView::buy(ZQBtn* button, float ratio) {
    if (phase() != "buy_phase" || !getRoom()) return;
    button->runLoadingAnimation();
    ZQSocketClient::getInstance()->xocdiaBuyBet(getGame(), getRoom(), getBetCode(), ratio, this,
                                                [this, button](ZQJsonResponse* response) {
                                                    responseCallback(response, button);
                                                });
}
