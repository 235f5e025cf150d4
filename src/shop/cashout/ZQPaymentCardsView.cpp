/*
 * Turns the server's card offers into a row of tappable tiles and carries a tap through
 * confirmation, request and success alert. init builds the nodes, subscribes to player changes and
 * asks for the offers, whose answer ends in showOffers. cardPress stores the card code that
 * didPressOk later sends, so the request is for the tile pressed last. Both dialogs report to the
 * same two delegate methods, which tell them apart by purpose. The requirement strip runs on its
 * own path and is laid out again whenever the current player changes.
 */
#include "shop/cashout/ZQPaymentCardsView.h"

#include "shop/ZQShopViews.h"
#include "shop/cashout/ZQPaymentCardView.h"
#include "shop/cashout/ZQPaymentCardsViewDelegate.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQFeature.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using engine::Size;
using engine::Value;

namespace {

float x(float design) { return ZQViewUtils::sizeForXSize(design); }
float y(float design) { return ZQViewUtils::sizeForYSize(design); }

// Design units, all converted with x(), the vertical ones too, because the strip picture's height
// is x(133) and the text rows must scale with it.
constexpr float kStripWidth = 911;
constexpr float kColumnX = 82;
constexpr float kColumnPitch = 388;
constexpr float kEntryPitch = 60;
constexpr float kStripTop = 10;

// Accepts ASCII lower-case letters and digits only. An empty text, a capital, a dot or a slash
// fails, which keeps path characters out of a kind used as a file name.
bool isPlainWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Takes no sign, separator or space, and refuses an empty text. The digits stay text in CardCode,
// so a long value cannot overflow.
bool isDecimal(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ZQPaymentCardsView::CardCode::hasPlainKind() const { return isPlainWord(kind); }

// A kind outside the three known ones is returned unchanged, so its offer still gets a readable
// confirmation.
std::string ZQPaymentCardsView::CardCode::operatorName() const {
    if (kind == "mobi") return "Mobifone";
    if (kind == "viettel") return "Viettel";
    if (kind == "vina") return "Vinaphone";
    return kind;
}

// Splits at the first "_": "viettel_100" gives "viettel" and "100". "a_b_100" leaves "b_100" as
// the value and is invalid, as are "viettel_" and "_100". An invalid code may still carry filled
// parts, so callers must look at valid first.
ZQPaymentCardsView::CardCode ZQPaymentCardsView::readCardCode(const std::string& cardCode) {
    CardCode code;
    const size_t split = cardCode.find('_');
    if (split == std::string::npos) return code;
    code.kind = cardCode.substr(0, split);
    code.thousands = cardCode.substr(split + 1);
    code.valid = !code.kind.empty() && isDecimal(code.thousands);
    return code;
}

// Does not test valid itself; showOffers has already dropped the codes that fail. The value is
// joined as text, so "mobi_50" reads "Mobifone 50,000 VNĐ".
std::string ZQPaymentCardsView::confirmationMessage(const std::string& cardCode, int64_t money) {
    const CardCode code = readCardCode(cardCode);
    return "Xin xác nhận bạn đồng ý đổi phần quà: 01 thẻ " + code.operatorName() + " " + code.thousands +
           ",000 VNĐ với giá " + ZQUtils::formatWithComma(money) + " GEM";
}

ZQPaymentCardsView* ZQPaymentCardsView::create() {
    return engine::createInitialised<ZQPaymentCardsView>();
}

bool ZQPaymentCardsView::init() {
    if (!YWNode::init()) return false;
    setContentSize(Size(x(1136), y(435)));
    spinner_ = YWActivityIndicatorView::create(Size(x(65), x(65)));
    scrollView_ = engine::ScrollView::create(Size(x(900), y(435)));
    requirementStrip_ = YWNode::create();
    YWSprite* stripPicture = ZQWidgetPictures::spriteOf("icon/black_bg.png", Size(x(kStripWidth), x(133)));
    if (!spinner_ || !scrollView_ || !requirementStrip_ || !stripPicture) return false;
    ZQUtils::setHCenter(this, spinner_);
    ZQUtils::setPaddingTop(this, spinner_, y(60));
    // Stacking order: the spinner (2) lies over the strip (1), which lies over the scroll view.
    addChild(spinner_, 2);

    scrollView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scrollView_->setAnchorPoint(engine::Vec2::ZERO);
    ZQUtils::setPosition(scrollView_, 0, 0);
    addChild(scrollView_);

    // The node needs the picture's size because layOutRequirements places its captions by their
    // distance from this node's top.
    requirementStrip_->setContentSize(stripPicture->getContentSize());
    requirementStrip_->addChild(stripPicture);
    ZQUtils::setHCenter(this, requirementStrip_);
    ZQUtils::setY(requirementStrip_, y(25));
    addChild(requirementStrip_, 1);
    spinner_->startAnimation();

    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // Subscribe before fetching, so that the change the fetch brings is not missed.
    players->addObserver(this);
    players->fetchPlayerData();
    if (ZQFeature::getInstance()->getIsCardCashoutAvailable()) {
        // Passing this as the request's owner keeps the view alive until the answer, which the
        // captured pointer in the callback depends on.
        ZQSocketClient::getInstance()->getCardTypes(
            this, [this](ZQJsonResponse* response) { getCardTypesCallback(response); });
    } else {
        // Nothing will come: the spinner would turn for ever.
        stopSpinner();
    }
    return true;
}

// The dialogs and the player manager hold plain pointers to this view. A dialog can still be on
// screen when the view goes, so each link is cut here; the null checks cover dialogs that were
// never opened.
ZQPaymentCardsView::~ZQPaymentCardsView() {
    ZQPlayerManager::forgetObserver(this);
    if (confirmation_) confirmation_->setDelegate(nullptr);
    if (successAlert_) successAlert_->setDelegate(nullptr);
}

void ZQPaymentCardsView::stopSpinner() {
    spinner_->stopAnimation();
    spinner_->setVisible(false);
}

void ZQPaymentCardsView::getCardTypesCallback(ZQJsonResponse* response) {
    // Stopped before the checks, so that a missing or failed answer ends the spinner too.
    stopSpinner();
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    engine::log("add cards time");
    showOffers(ZQJson::getArray(response->getResponse(), "card_types"));
}

Size ZQPaymentCardsView::tileSize() {
    // The larger ratio, as long as the tiles reach no further into the requirement strip than on the
    // design screen (10 units).
    const float room = y(435) - y(20) - (y(25) + x(133)) + y(10);
    // With both axes at 1, room is 435 - 20 - 158 + 10 = 267 and the ratio is exactly 1. With x at
    // 1.2 and y at 1 the strip is taller, room drops to 240.4 and the ratio of about 0.9 wins over
    // the larger scale.
    const float scale = std::min(ZQViewUtils::getMaxScale(), room / 267);
    return Size(190 * scale, 267 * scale);
}

// Places tiles left to right, with position as the running left edge. It removes no earlier tiles,
// so it relies on the offers being shown once for each view.
void ZQPaymentCardsView::showOffers(const nlohmann::json& offers) {
    const Size tileSize = ZQPaymentCardsView::tileSize();
    const float height = getContentSize().height;
    float position = 0;
    scrollView_->setContentSize(Size(0, height));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const nlohmann::json& offer : offers) {
        const std::string cardCode = ZQJson::getString(offer, "card_code");
        if (!readCardCode(cardCode).valid) {
            engine::log("get_card_types: an offer without a card value is left out");
            // Skipping before position moves on leaves no gap in the row.
            continue;
        }
        ZQPaymentCardView* tile = ZQPaymentCardView::create(tileSize);
        if (!tile) continue;
        tile->updateView(offer);
        ZQUtils::setPosition(tile, position, height - y(20) - tileSize.height);
        scrollView_->getContainer()->addChild(tile);
        const int64_t money = ZQJson::getInt64(offer, "money");
        // The handler copies the code and the price, because the JSON answer is gone by the time a
        // tile is tapped.
        ZQUtils::addTapForNodeInScrollView(tile, dispatcher,
                                           [this, cardCode, money](engine::Touch* touch, engine::Event* event) {
                                               return cardPress(touch, event, cardCode, money);
                                           });
        position += tileSize.width;
    }
    // The full width is known only after the loop, as left-out offers do not count.
    scrollView_->setContentSize(Size(position, height));
    scrollView_->setContentOffset(engine::Vec2::ZERO, false);
    // The tab is 1136 units wide and the scroll view 900, so half of the remaining 236 centres it.
    ZQUtils::setX(scrollView_, x(236) / 2);
}

bool ZQPaymentCardsView::cardPress(engine::Touch*, engine::Event*, const std::string& cardCode, int64_t money) {
    chosenCardCode_ = cardCode;
    // An earlier confirmation is detached, so a late press on it cannot send the code just chosen.
    if (confirmation_) confirmation_->setDelegate(nullptr);
    confirmation_ = ZQDialogView::createAsConfirmation(engine::Director::getInstance()->getVisibleSize(),
                                                       Value("XÁC NHẬN"), Value(confirmationMessage(cardCode, money)),
                                                       Value("Không"), Value("Có"));
    if (!confirmation_) return true;
    confirmation_->setPurpose(kConfirmPurpose);
    confirmation_->setDelegate(this);
    confirmation_->display();
    return true;
}

void ZQPaymentCardsView::didPressOk(ZQDialogView* dialog) {
    if (!dialog) return;
    if (dialog->getPurpose() == kConfirmPurpose) {
        engine::log("did press ok");
        // requestPaymentCallback takes the progress display away again.
        ZQProgressHUDView::show();
        ZQSocketClient::getInstance()->requestPayment(
            chosenCardCode_, this, [this](ZQJsonResponse* response) { requestPaymentCallback(response); });
        return;
    }
    // Must stay the last step: the owner may remove itself in finishPayment and release this view
    // with it. The delegate is null once the store has gone.
    if (dialog->getPurpose() == kSuccessPurpose && delegate_) delegate_->finishPayment(this);
}

// Dismissing the success alert counts as closing it. Cancelling the confirmation does nothing,
// since no request has been sent yet.
void ZQPaymentCardsView::didPressCancel(ZQDialogView* dialog) {
    if (dialog && dialog->getPurpose() == kSuccessPurpose && delegate_) delegate_->finishPayment(this);
}

void ZQPaymentCardsView::requestPaymentCallback(ZQJsonResponse* response) {
    // Hidden before any return, or a missing or failed answer would leave the progress display up.
    // After an error the store stays open for another try.
    ZQProgressHUDView::hide();
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    if (successAlert_) successAlert_->setDelegate(nullptr);
    successAlert_ = ZQDialogView::createAsAlert(
        engine::Director::getInstance()->getVisibleSize(), Value("THÀNH CÔNG!"),
        Value("Chúng tôi đã nhận được yêu cầu đổi thưởng của bạn. Yêu cầu sẽ được duyệt và trả lời trong thời gian "
              "sớm nhất qua Hộp Thư của bạn."),
        Value("Ok"));
    if (!successAlert_) return;
    successAlert_->setPurpose(kSuccessPurpose);
    successAlert_->setDelegate(this);
    successAlert_->display();
}

void ZQPaymentCardsView::playerManagerPlayerDidChange(ZQPlayer* player) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // Changes to other players are ignored, since the strip shows the current one only.
    if (!player || !players->isCurrentPlayer(player)) return;
    layOutRequirements(player->getPaymentRequirementText());
}

void ZQPaymentCardsView::layOutRequirements(const std::vector<nlohmann::json>& entries) {
    // The vector does not own the labels; the strip does. They leave the strip before the pointers
    // are dropped, or old texts would stay under the new ones.
    for (YWLabel* label : requirementLabels_) label->removeFromParent();
    requirementLabels_.clear();
    // Two entries to a column; more than two columns share the strip's width so that none is drawn
    // over another.
    const size_t columns = (entries.size() + 1) / 2;
    // Three entries make two columns at the fixed pitch of 388. Five make three columns, and (911
    // - 82) / 3 gives a pitch of about 276.
    const float pitch = columns <= 2 ? kColumnPitch : (kStripWidth - kColumnX) / static_cast<float>(columns);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries fill a column downwards first: 0 at (82, 10), 1 at (82, 70), 2 at (470, 10) in
        // design units. The place comes from the index, so an entry whose labels fail leaves its
        // place empty.
        const float left = x(kColumnX + pitch * static_cast<float>(i / 2));
        const float top = x(kStripTop + kEntryPitch * static_cast<float>(i % 2));
        YWLabel* caption = ZQShopViews::createLabel(ZQJson::getString(entries[i], "left"), ZQShopViews::kRegularFont,
                                                    22, engine::Color4B(110, 196, 199, 255));
        YWLabel* value = ZQShopViews::createLabel(ZQJson::getString(entries[i], "right"), ZQShopViews::kRegularFont,
                                                  22, engine::Color4B(255, 198, 249, 255));
        if (!caption || !value) continue;
        ZQUtils::setX(caption, left);
        ZQUtils::setPaddingTop(requirementStrip_, caption, top);
        ZQUtils::setX(value, left);
        ZQUtils::setNodeUnderNode(caption, value, 0);
        requirementStrip_->addChild(caption);
        requirementStrip_->addChild(value);
        requirementLabels_.push_back(caption);
        requirementLabels_.push_back(value);
    }
}
