#pragma once

#include "kit/YWNode.h"
#include "model/ZQPlayerManagerObserver.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Event;
class ScrollView;
class Touch;
}  // namespace engine

class YWActivityIndicatorView;
class YWLabel;
class ZQDialogView;
class ZQJsonResponse;
class ZQPaymentCardsViewDelegate;

// The "ĐỔI THẺ" tab of the cash-out store: a row of telco card offers from "get_card_types" and a dark
// strip with the player's payment requirement texts. A tile asks for confirmation and then sends
// "request_payment"; a success alert tells the player that the answer comes through the inbox, and
// closing it tells the owner. The offers are asked for once, when the tab is built, and only while
// card cash-out is switched on.
class ZQPaymentCardsView : public YWNode, public ZQDialogViewDelegate, public ZQPlayerManagerObserver {
public:
    static constexpr const char* kConfirmPurpose = "payment_confirm";
    static constexpr const char* kSuccessPurpose = "payment_success";

    // A card code "<kind>_<thousands>" (for example viettel_100) as the tiles and dialogs read it.
    struct CardCode {
        std::string kind;
        std::string thousands;
        bool valid = false;  // a kind, one "_" and a decimal value part
        bool isTelco() const { return kind == "viettel" || kind == "mobi" || kind == "vina"; }
        // Only such a kind may name a picture file.
        bool hasPlainKind() const;
        std::string operatorName() const;
    };
    static CardCode readCardCode(const std::string& cardCode);
    // The confirmation's message for an offer.
    static std::string confirmationMessage(const std::string& cardCode, int64_t money);

    // A redemption tile in screen points.
    static engine::Size tileSize();

    static ZQPaymentCardsView* create();
    bool init() override;
    ~ZQPaymentCardsView() override;

    // Not owned.
    void setDelegate(ZQPaymentCardsViewDelegate* delegate) { delegate_ = delegate; }
    ZQPaymentCardsViewDelegate* getDelegate() const { return delegate_; }

    void getCardTypesCallback(ZQJsonResponse* response);
    bool cardPress(engine::Touch* touch, engine::Event* event, const std::string& cardCode, int64_t money);
    void requestPaymentCallback(ZQJsonResponse* response);
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;

    engine::ScrollView* getScrollView() const { return scrollView_; }
    YWActivityIndicatorView* getSpinner() const { return spinner_; }
    YWNode* getRequirementStrip() const { return requirementStrip_; }
    const std::vector<YWLabel*>& getRequirementLabels() const { return requirementLabels_; }
    const std::string& getChosenCardCode() const { return chosenCardCode_; }
    ZQDialogView* getConfirmation() const { return confirmation_.get(); }
    ZQDialogView* getSuccessAlert() const { return successAlert_.get(); }

private:
    void showOffers(const nlohmann::json& offers);
    void stopSpinner();
    void layOutRequirements(const std::vector<nlohmann::json>& entries);

    ZQPaymentCardsViewDelegate* delegate_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    YWActivityIndicatorView* spinner_ = nullptr;
    std::string chosenCardCode_;
    engine::RefPtr<ZQDialogView> confirmation_;
    engine::RefPtr<ZQDialogView> successAlert_;
    std::vector<YWLabel*> requirementLabels_;
    YWNode* requirementStrip_ = nullptr;
};
