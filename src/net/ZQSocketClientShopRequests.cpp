/*
 * Turns the player's purchase, payment, trade and gift actions into server commands. A call here
 * makes exactly one sendRequest, with the command name, the parameters as key and value pairs and,
 * where the method has them, the caller's target and callback, and returns the Value that
 * sendRequest gives back. Arguments go out unchanged, and no state is kept between calls, so this
 * code sets no order among them. The quoted keys are what is sent: a C++ parameter can be renamed
 * freely, a key cannot.
 */
#include "net/ZQSocketClient.h"

#include "net/ZQRequestParams.h"

using engine::Ref;
using engine::Value;

Value ZQSocketClient::getPurchaseTypes(const std::string& purchaseType, Ref* target,
                                       const ZQRequestCallback& callback) {
    // The caller picks the purchase type here, while the two purchase_money requests below each
    // set their own.
    return sendRequest("get_purchase_types", {{"purchase_type", purchaseType}}, target, callback);
}

Value ZQSocketClient::purchaseMoney(const std::string& vendor, const std::string& cardNumber,
                                    const std::string& serialCode, const std::string& price, Ref* target,
                                    const ZQRequestCallback& callback) {
    // Shares its command with purchaseMoneyIAP; the fixed purchase_type "card" tells the two
    // apart. The price stays text although its key is price_number.
    return sendRequest("purchase_money",
                       {{"purchase_type", "card"},
                        {"vendor", vendor},
                        {"card_number", cardNumber},
                        {"serial_code", serialCode},
                        {"price_number", price}},
                       target, callback);
}

Value ZQSocketClient::purchaseMoneyIAP(const std::string& productCode, const std::string& receipt,
                                       const std::string& osType, Ref* target, const ZQRequestCallback& callback) {
    // Same command as purchaseMoney but with another set of keys: the product travels as "code",
    // and the receipt text is forwarded as it came.
    return sendRequest(
        "purchase_money",
        {{"code", productCode}, {"receipt", receipt}, {"purchase_type", "iap_pelnor_fruit"}, {"os_type", osType}},
        target, callback);
}

Value ZQSocketClient::purchaseTestMoney(int64_t amount, Ref* target, const ZQRequestCallback& callback) {
    // The amount is sent as a 64-bit number under "chip", so 3000000000, too large for int32_t,
    // still arrives whole.
    return sendRequest("purchase_test_money", {{"chip", amount}}, target, callback);
}

Value ZQSocketClient::getCardTypes(Ref* target, const ZQRequestCallback& callback) {
    // A nullptr in the parameters' place marks a command that takes none.
    return sendRequest("get_card_types", nullptr, target, callback);
}

Value ZQSocketClient::requestPayment(const std::string& cardCode, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("request_payment", {{"card_code", cardCode}}, target, callback);
}

Value ZQSocketClient::getWalletTypes(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_wallet_types", nullptr, target, callback);
}

Value ZQSocketClient::requestWalletPayment(const std::string& cardCode, const std::string& walletAccount, Ref* target,
                                           const ZQRequestCallback& callback) {
    // Uses the card_code key of requestPayment and adds the account that belongs to the wallet.
    return sendRequest("request_wallet_payment", {{"card_code", cardCode}, {"wallet_acc", walletAccount}}, target,
                       callback);
}

Value ZQSocketClient::getGiftPaymentTypes(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_gift_payment_types", nullptr, target, callback);
}

Value ZQSocketClient::requestGiftPayment(const std::string& code, Ref* target, const ZQRequestCallback& callback) {
    // The key is plain "code" here, not the card_code of the two payment requests above.
    return sendRequest("request_gift_payment", {{"code", code}}, target, callback);
}

Value ZQSocketClient::getPayWalletList(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_pay_wallet", nullptr, target, callback);
}

Value ZQSocketClient::getPurchaseHistory(const std::string& currencyType, int32_t limit, int32_t offset, Ref* target,
                                         const ZQRequestCallback& callback) {
    // The currency filter is handed to page as an extra pair, so paging and filter end up in one
    // parameter set; getPaymentHistory below pages without a filter.
    return sendRequest("get_purchase_history", ZQRequestParams::page(limit, offset, {{"currency_type", currencyType}}),
                       target, callback);
}

Value ZQSocketClient::getPaymentHistory(int32_t limit, int32_t offset, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_payment_history", ZQRequestParams::page(limit, offset), target, callback);
}

Value ZQSocketClient::cashBackMoney(int32_t paymentId, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("cashback_money", {{"payment_id", paymentId}}, target, callback);
}

// The amount travels as the text the player typed; the server parses and checks it.
Value ZQSocketClient::tradeMoney(const std::string& receiverName, const std::string& amount, const std::string& reason,
                                 Ref* target, const ZQRequestCallback& callback) {
    // The receiver is identified by name, not by a player id.
    return sendRequest("trade_money",
                       {{"name_receive", receiverName}, {"money_trade", amount}, {"reason_trade", reason}}, target,
                       callback);
}

Value ZQSocketClient::claimGiftCode(const std::string& giftCode, Ref* target, const ZQRequestCallback& callback) {
    // Takes the code as text, whereas claimGift and declineGift name a gift by its number.
    return sendRequest("claim_gift_code", {{"gift_code", giftCode}}, target, callback);
}

Value ZQSocketClient::claimGift(int32_t giftId, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("claim_gift", {{"gift_id", giftId}}, target, callback);
}

Value ZQSocketClient::declineGift(int32_t giftId, Ref* target, const ZQRequestCallback& callback) {
    // Differs from claimGift in the command alone; both send the same gift_id.
    return sendRequest("decline_gift", {{"gift_id", giftId}}, target, callback);
}

Value ZQSocketClient::claimTimeBonus() {
    // With no target or callback to pass, this call and the next rely on the defaults of
    // sendRequest.
    return sendRequest("claim_time_bonus", nullptr);
}

Value ZQSocketClient::getVipDataList() {
    return sendRequest("get_vip_data_list", nullptr);
}
