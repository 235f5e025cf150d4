/*
 * Takes a card top-up from the choice of an issuer to the report of the purchase. initWithLook
 * builds both pages once; after that, moving between them only switches their visibility, so typed
 * texts and the chosen face value outlast a step back. A tap on an issuer sets the vendor code and
 * a tap on a price sets the value; okPressed sends both with the box texts. purchaseCallback then
 * ends the loading state, shows the error or the success message, and tells the subclass through
 * didFinishTopUp.
 */
#include "shop/topup/ZQCardTopUpForm.h"

#include "shop/ZQShopViews.h"
#include "shop/topup/ZQExchangeRateView.h"

#include "bridge/NativeHelper.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQServerConfig.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Scale9Sprite.h"

#include <nlohmann/json.hpp>

using engine::Size;

namespace {

constexpr const char* kNoPriceMessage = "Vui lòng nhập mệnh giá thẻ.";
constexpr const char* kSuccessMessage = "NẠP THẺ THÀNH CÔNG, VÀO HỘP THƯ ĐỂ XEM";
constexpr const char* kGrayDefaultFile = "icon/gray_default.png";

// Horizontal and vertical design lengths have separate ratios. The issuer icons and the logo use x
// for both sides, so they keep their proportions when the two ratios differ.
float x(float design) { return ZQViewUtils::sizeForXSize(design); }
float y(float design) { return ZQViewUtils::sizeForYSize(design); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ZQCardTopUpForm::prices() {
    // The position in this table is the button's index, so it needs at least kPriceCount entries:
    // buildPriceButtons and choosePrice read it by index up to that count. The first text has a
    // thousands comma, the second is digits only.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"20,000", "20000"},   {"30,000", "30000"},   {"50,000", "50000"},   {"100,000", "100000"},
        {"200,000", "200000"}, {"300,000", "300000"}, {"500,000", "500000"},
    };
    return table;
}

bool ZQCardTopUpForm::initWithLook(const Look& look) {
    if (!YWNode::init()) return false;
    // The look is stored before the pages are built, since both builders read it from the member.
    look_ = look;
    setContentSize(Size(x(1136), y(450)));
    // The first vendor's code is preset whether or not that vendor is offered, and
    // showFormForVendor replaces it when a card page is opened. With no vendors the code stays
    // empty.
    vendorCode_ = look_.vendors.empty() ? std::string() : look_.vendors.front().code;
    if (!buildVendorPage() || !buildCardPage()) return false;

    exchangeRateBtn_ = ZQShopViews::createButton(ZQShopViews::buttonSize(200, 56), "TỈ LỆ NẠP", "icon/pink_btn.png",
                                                 32, ZQBtnTypeShrink, nullptr);
    if (!exchangeRateBtn_) return false;
    ZQUtils::setPosition(exchangeRateBtn_, x(116), y(25));
    // Added after both pages, so that at the same z order it lies above them and stays in reach
    // whichever page is shown.
    addChild(exchangeRateBtn_);
    ZQUtils::addTapForNode(exchangeRateBtn_, dispatcher(),
                           [this](engine::Touch* t, engine::Event* e) { return exchangeRatePressed(t, e); });
    cardPage_->setVisible(false);
    return true;
}

bool ZQCardTopUpForm::buildVendorPage() {
    vendorPage_ = YWNode::create();
    if (!vendorPage_) return false;
    vendorPage_->setContentSize(getContentSize());
    addChild(vendorPage_);
    const Size iconSize(x(look_.iconDesignSize.width), x(look_.iconDesignSize.height));
    for (size_t i = 0; i < look_.vendors.size(); ++i) {
        const Vendor& vendor = look_.vendors[i];
        ZQBtn* icon = ZQBtn::createWithRemoteSprite(iconSize, "", vendor.icon);
        YWLabel* name = ZQShopViews::createLabel(vendor.name, ZQShopViews::kBoldCondFont, 32);
        if (!icon || !name) return false;
        icon->setBtnType(ZQBtnTypeShrink);
        ZQUtils::setX(icon, x(vendor.iconX));
        ZQUtils::setPaddingTop(vendorPage_, icon, y(look_.iconTop));
        vendorPage_->addChild(icon);
        ZQUtils::setHCenterSameWithNode(icon, name);
        ZQUtils::setNodeUnderNode(icon, name, 0);
        vendorPage_->addChild(name);
        vendorIcons_.push_back(icon);
        vendorLabels_.push_back(name);
        // A vendor that is not offered still gets its icon and name, hidden and without a tap
        // handler. That keeps vendorIcons_ and vendorLabels_ in step with look_.vendors, so one
        // index fits all three.
        if (!vendor.offered) {
            icon->setVisible(false);
            name->setVisible(false);
            continue;
        }
        // Icon and name lead to the same card page. The casts give the braced list a single
        // element type, which ZQBtn* and YWLabel* alone would not.
        for (engine::Node* node : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(name)}) {
            // The index is captured by value, because the loop variable is gone by the time of a
            // tap.
            ZQUtils::addTapForNode(node, dispatcher(), [this, i](engine::Touch*, engine::Event*) {
                showFormForVendor(i);
                return true;
            });
        }
    }
    return true;
}

engine::EditBox* ZQCardTopUpForm::createCardBox(const std::string& placeholder) {
    engine::EditBox* box =
        engine::EditBox::create(ZQShopViews::buttonSize(330, 56), engine::Scale9Sprite::create("icon/password_field_bg.png"));
    if (!box) return nullptr;
    // With the anchor at zero the box's position is its lower left corner, which the left-edge
    // alignment in buildCardPage counts on.
    box->setAnchorPoint(engine::Vec2::ZERO);
    box->setFont(ZQShopViews::kRegularFont, ZQViewUtils::fontSizeForSize(22));
    box->setPlaceholderFont(ZQShopViews::kRegularFont, ZQViewUtils::fontSizeForSize(22));
    box->setPlaceholderFontColor(engine::Color4B::WHITE);
    box->setPlaceHolder(placeholder);
    // The form is the delegate of both boxes, and a null return here makes buildCardPage fail.
    box->setDelegate(this);
    box->setInputMode(look_.inputMode);
    box->setInputFlag(engine::EditBox::InputFlag::LOWERCASE_ALL_CHARACTERS);
    return box;
}

bool ZQCardTopUpForm::buildCardPage() {
    cardPage_ = YWNode::create();
    // The logo begins as the gray picture; showFormForVendor gives it the issuer's image each time
    // the page is opened.
    logo_ = ZQWidgetPictures::spriteOf(kGrayDefaultFile,
                                       Size(x(look_.logoDesignSize.width), x(look_.logoDesignSize.height)));
    vendorNameLabel_ = ZQShopViews::createLabel(look_.vendors.empty() ? "" : look_.vendors.front().name,
                                                ZQShopViews::kBoldCondFont, 32);
    YWSprite* separator = ZQWidgetPictures::spriteOf("icon/vertical_separator.png", Size(x(2), y(260)));
    cardCodeBox_ = createCardBox("Mã số thẻ");
    serialBox_ = createCardBox("Số seri");
    YWLabel* heading = ZQShopViews::createLabel("Chọn Mệnh Giá Thẻ:", ZQShopViews::kBoldCondFont, 24);
    if (!cardPage_ || !logo_ || !vendorNameLabel_ || !separator || !cardCodeBox_ || !serialBox_ || !heading) {
        return false;
    }
    cardPage_->setContentSize(getContentSize());
    addChild(cardPage_);
    ZQUtils::enableSwallowTouches(cardPage_, dispatcher());

    ZQUtils::setX(logo_, x(100));
    ZQUtils::setPaddingTop(cardPage_, logo_, y(20));
    cardPage_->addChild(logo_);
    ZQUtils::setHCenterSameWithNode(logo_, vendorNameLabel_);
    // The name overlaps the foot of the logo: its top edge is 20 above the logo's bottom edge.
    // With the logo's bottom at 100 and a label 40 high, the label runs from 80 to 120. Z order 1
    // draws it in front of the logo.
    ZQUtils::setY(vendorNameLabel_, ZQUtils::getY(logo_) + y(20) - ZQUtils::getHeight(vendorNameLabel_));
    cardPage_->addChild(vendorNameLabel_, 1);
    ZQUtils::setNodeToTheRightOfNode(logo_, separator, x(10));
    ZQUtils::setPaddingTop(cardPage_, separator, y(40));
    cardPage_->addChild(separator);

    // The code box is centred first because its left edge is the guide for the serial box, the
    // heading, the first price button and the back button.
    ZQUtils::setHCenter(cardPage_, cardCodeBox_);
    ZQUtils::setPaddingTop(cardPage_, cardCodeBox_, y(20));
    cardPage_->addChild(cardCodeBox_);
    ZQUtils::setX(serialBox_, ZQUtils::getX(cardCodeBox_));
    ZQUtils::setNodeUnderNode(cardCodeBox_, serialBox_, y(20));
    cardPage_->addChild(serialBox_);
    ZQUtils::setX(heading, ZQUtils::getX(serialBox_));
    ZQUtils::setNodeUnderNode(serialBox_, heading, y(20));
    cardPage_->addChild(heading);
    // This has to follow the placing of the serial box, whose left edge starts row 1, and to
    // precede the back button, which hangs below the last price button.
    if (!buildPriceButtons(ZQUtils::getY(heading))) return false;

    backBtn_ = ZQShopViews::createButton(ZQShopViews::buttonSize(232, 56), "Quay về", "icon/yellow_btn.png", 32,
                                         ZQBtnTypeShrink, nullptr);
    okBtn_ = ZQShopViews::createButton(ZQShopViews::buttonSize(232, 56), "NẠP", "icon/green_btn.png", 32,
                                       ZQBtnTypeShrink, nullptr);
    if (!backBtn_ || !okBtn_) return false;
    ZQUtils::setX(backBtn_, ZQUtils::getX(cardCodeBox_));
    // The last price button belongs to row 2, so the back button clears both rows.
    ZQUtils::setNodeUnderNode(priceBtns_.back(), backBtn_, y(30));
    cardPage_->addChild(backBtn_);
    ZQUtils::setNodeToTheRightOfNode(backBtn_, okBtn_, x(12));
    ZQUtils::setVCenterSameWithNode(backBtn_, okBtn_);
    cardPage_->addChild(okBtn_);
    ZQUtils::addTapForNode(backBtn_, dispatcher(),
                           [this](engine::Touch* t, engine::Event* e) { return backPressed(t, e); });
    ZQUtils::addTapForNode(okBtn_, dispatcher(), [this](engine::Touch* t, engine::Event* e) { return okPressed(t, e); });
    return true;
}

bool ZQCardTopUpForm::buildPriceButtons(float headingY) {
    const Size size = ZQShopViews::buttonSize(130, 56);
    for (int i = 0; i < kPriceCount; ++i) {
        ZQBtn* button = ZQShopViews::createButton(size, prices()[i].first, ZQShopViews::kSelectedTabFile, 26,
                                                  ZQBtnTypeNoAnimation, [this, i] { choosePrice(i); });
        if (!button) return false;
        // Row 1 takes the first four buttons. With a width of 130 and a gap of 30 they start 0,
        // 160, 320 and 480 to the right of the serial box's left edge.
        if (i < 4) {
            ZQUtils::setX(button, ZQUtils::getX(serialBox_) + i * (size.width + x(30)));
            ZQUtils::setY(button, headingY - y(20) - size.height);
        } else {
            // Row 2 stands centred on the gaps after the first three buttons of row 1.
            ZQBtn* above = priceBtns_[i - 4];
            // With the same numbers, button 4 looks at button 0, whose right edge is at 130: 130 +
            // 15 - 65 = 80, so its centre is at 145, the middle of the gap from 130 to 160.
            ZQUtils::setX(button, ZQUtils::getMaxX(above) + x(15) - size.width / 2);
            ZQUtils::setNodeUnderNode(above, button, y(30));
        }
        cardPage_->addChild(button);
        setBtnNotSelected(button);
        // Buttons are stored in index order, as row 2 finds its neighbour at i - 4 and choosePrice
        // compares by index.
        priceBtns_.push_back(button);
    }
    return true;
}

void ZQCardTopUpForm::setBtnSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, true); }

void ZQCardTopUpForm::setBtnNotSelected(ZQBtn* button) { ZQShopViews::setTabPicture(button, false); }

void ZQCardTopUpForm::showFormForVendor(size_t index) {
    // An index out of range or a vendor not offered changes nothing, neither the code nor the page
    // on show.
    if (index >= look_.vendors.size() || !look_.vendors[index].offered) return;
    const Vendor& vendor = look_.vendors[index];
    vendorCode_ = vendor.code;
    // The slash is added here, so logoPath is written without a leading one.
    logo_->setImageUrl(ZQServerConfig::getHttpBaseUrl() + "/" + vendor.logoPath);
    ZQShopViews::setLabelText(vendorNameLabel_, vendor.name);
    // The new name can have another width, so the label is centred under the logo again.
    ZQUtils::setHCenterSameWithNode(logo_, vendorNameLabel_);
    vendorPage_->setVisible(false);
    cardPage_->setVisible(true);
}

void ZQCardTopUpForm::choosePrice(int index) {
    // A wrong index is ignored and the earlier choice stands.
    if (index < 0 || index >= kPriceCount) return;
    chosenValue_ = prices()[index].second;
    // Every button is set again, so exactly one ends up selected and the previous choice need not
    // be remembered. Index 2, for instance, stores "50000" and marks the third button.
    for (ZQBtn* button : priceBtns_) {
        if (button == priceBtns_[index]) {
            setBtnSelected(button);
        } else {
            setBtnNotSelected(button);
        }
    }
}

bool ZQCardTopUpForm::backPressed(engine::Touch*, engine::Event*) {
    // Only the visibility changes. The vendor code, the box texts and the face value stay, so the
    // next issuer opens with the same price still marked.
    cardPage_->setVisible(false);
    vendorPage_->setVisible(true);
    return true;
}

bool ZQCardTopUpForm::okPressed(engine::Touch*, engine::Event*) {
    // The face value is the one input checked here, because it is empty until a price button has
    // been tapped. Without it no request is sent and the button does not start loading.
    if (chosenValue_.empty()) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(kNoPriceMessage));
        return true;
    }
    okBtn_->runLoadingAnimation();
    ZQSocketClient::getInstance()->purchaseMoney(vendorCode_, cardCodeBox_->getText(), serialBox_->getText(),
                                                 chosenValue_, this,
                                                 [this](ZQJsonResponse* response) { purchaseCallback(response); });
    return true;
}

void ZQCardTopUpForm::purchaseCallback(ZQJsonResponse* response) {
    // The loading state ends before any of the exits below, so a missing answer, an error and a
    // success all give the button back.
    okBtn_->endLoadingAnimation();
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    reportPurchase(response);
    ZQMessageManager::getInstance()->showMessage(engine::Value(kSuccessMessage));
    // The owner is told last, as it may dismiss the form in response; no member is used after this
    // call.
    didFinishTopUp();
}

void ZQCardTopUpForm::reportPurchase(ZQJsonResponse* response) {
    const nlohmann::json& answer = response->getResponse();
    // A JSON 50000 passes, while 50000.0 and "50000" do not. The test against end() has to come
    // before the entry is read.
    const bool hasAmount = answer.is_object() && answer.find("amount") != answer.end() &&
                           answer.find("amount")->is_number_integer();
    if (!hasAmount) {
        // The credit is the server's; only the purchase report needs the amount.
        engine::log("purchase_money: no whole-number \"amount\" to report");
        return;
    }
    // A double holds whole numbers exactly up to 2^53, far above the face values on offer.
    NativeHelper::getInstance()->trackPurchase(static_cast<double>(ZQJson::getInt64(answer, "amount")));
}

bool ZQCardTopUpForm::exchangeRatePressed(engine::Touch*, engine::Event*) {
    // If the view cannot be created the tap shows nothing, but it still counts as handled.
    if (ZQExchangeRateView* rates = ZQExchangeRateView::create()) rates->display();
    return true;
}
