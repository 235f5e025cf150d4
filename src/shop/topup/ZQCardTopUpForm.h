#pragma once

#include "kit/YWNode.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class YWSprite;
class ZQBtn;
class ZQJsonResponse;

// What the two card top-up forms share: a vendor page with one icon and name per card issuer, and a
// card page with the chosen issuer's logo, the card code and serial boxes, seven face values, "Quay
// về" and "NẠP", and the "TỈ LỆ NẠP" button over both pages. "NẠP" sends "purchase_money" with the
// vendor, the two texts as typed (the server judges the card) and the face value, and stays in its
// loading state until the answer. The entries live as long as the form: nothing clears them.
class ZQCardTopUpForm : public YWNode, public engine::EditBoxDelegate {
public:
    static constexpr int kPriceCount = 7;

    struct Vendor {
        std::string icon;      // vendor-page picture, under the server's HTTP base
        std::string name;      // shown on both pages
        std::string code;      // sent as "vendor"
        std::string logoPath;  // card-page logo, under the server's HTTP base
        float iconX;           // design x of the icon's left edge in the form
        bool offered;
    };
    struct Look {
        std::vector<Vendor> vendors;
        engine::Size iconDesignSize;
        float iconTop;  // design units (vertical ratio) below the form's top edge
        engine::Size logoDesignSize;
        engine::EditBox::InputMode inputMode;
    };

    // Vendor page
    void showFormForVendor(size_t index);
    // Card page
    void choosePrice(int index);
    bool backPressed(engine::Touch* touch, engine::Event* event);
    bool okPressed(engine::Touch* touch, engine::Event* event);
    bool exchangeRatePressed(engine::Touch* touch, engine::Event* event);
    void purchaseCallback(ZQJsonResponse* response);
    void setBtnSelected(ZQBtn* button);
    void setBtnNotSelected(ZQBtn* button);
    // The boxes' keyboard notifications ask for nothing.
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    // The face values: the button text and the text sent as "price_number".
    static const std::vector<std::pair<std::string, std::string>>& prices();

    YWNode* getVendorPage() const { return vendorPage_; }
    YWNode* getCardPage() const { return cardPage_; }
    const std::vector<ZQBtn*>& getVendorIcons() const { return vendorIcons_; }
    const std::vector<YWLabel*>& getVendorLabels() const { return vendorLabels_; }
    YWSprite* getLogo() const { return logo_; }
    YWLabel* getVendorNameLabel() const { return vendorNameLabel_; }
    engine::EditBox* getCardCodeBox() const { return cardCodeBox_; }
    engine::EditBox* getSerialBox() const { return serialBox_; }
    const std::vector<ZQBtn*>& getPriceBtns() const { return priceBtns_; }
    ZQBtn* getOkBtn() const { return okBtn_; }
    ZQBtn* getBackBtn() const { return backBtn_; }
    ZQBtn* getExchangeRateBtn() const { return exchangeRateBtn_; }
    const std::string& getVendorCode() const { return vendorCode_; }
    const std::string& getChosenValue() const { return chosenValue_; }

protected:
    bool initWithLook(const Look& look);
    // After a successful top-up: the form tells its owner.
    virtual void didFinishTopUp() = 0;

private:
    bool buildVendorPage();
    bool buildCardPage();
    bool buildPriceButtons(float top);
    engine::EditBox* createCardBox(const std::string& placeholder);
    void reportPurchase(ZQJsonResponse* response);

    Look look_;
    YWNode* vendorPage_ = nullptr;
    YWNode* cardPage_ = nullptr;
    std::vector<ZQBtn*> vendorIcons_;
    std::vector<YWLabel*> vendorLabels_;
    YWSprite* logo_ = nullptr;
    YWLabel* vendorNameLabel_ = nullptr;
    ZQBtn* okBtn_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
    ZQBtn* exchangeRateBtn_ = nullptr;
    std::vector<ZQBtn*> priceBtns_;
    engine::EditBox* cardCodeBox_ = nullptr;
    engine::EditBox* serialBox_ = nullptr;
    std::string vendorCode_;
    std::string chosenValue_;
};
