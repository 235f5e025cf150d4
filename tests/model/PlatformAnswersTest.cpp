/*
 * Plays the platform's side: it delivers named answers through the peer and checks what the client
 * makes of them. Device and Facebook answers end up as fields of the player manager, while a store
 * purchase goes on to the server as a request that needs an answer of its own. The outcome shows
 * in the banner title or in the fixture's journal.
 */
#include "SessionFixture.h"

class PlatformAnswersTest : public SessionTest {};

TEST_F(PlatformAnswersTest, DeviceAnswersFillThePlayerManager) {
    // The fixture's manager asked at creation; the peer has answered.
    EXPECT_EQ(players->getDeviceIdentifier().asString(), "dev-42");
    EXPECT_EQ(players->getAppVersion().asString(), "2.1.0");
    EXPECT_EQ(players->getDeviceCode().asString(), "SM-A515F");
    EXPECT_EQ(players->getDeviceType().asString(), "android");
    peer.deliverNow("responseGetGeoTarget", {{"geo_target", "TH"}});
    EXPECT_EQ(ZQSoundUtils::getInstance()->getGeoTarget(), "TH");
}

TEST_F(PlatformAnswersTest, TheFacebookCheckStoresTheSessionOnlyWhenOneExists) {
    // The result comes as text, so "0", "false" and the empty text all have to count as no
    // session.
    const std::vector<std::pair<std::string, bool>> results = {
        {"0", false}, {"false", false}, {"", false}, {"1", true}, {"true", true}};
    for (const auto& [result, stored] : results) {
        SCOPED_TRACE(result);
        // Cleared in each round, or a token stored by an earlier result would hide a later failure
        // to store one.
        players->setFacebookAuth(engine::Value(""), engine::Value(""), engine::Value(""), engine::Value(""));
        journal.clear();
        peer.deliverNow("responseIsLoggedInFacebook", {{"result", result},
                                                        {"access_token", "fb-tok"},
                                                        {"user_id", "fb-1"},
                                                        {"username", "Bình"},
                                                        {"avatar", "http://a/p.png"}});
        EXPECT_EQ(players->getFacebookAccessToken().asString(), stored ? "fb-tok" : "");
        EXPECT_EQ(players->getFacebookAvatar().asString(), stored ? "http://a/p.png" : "");
        // Observers are told that the check is over whether or not a session was found.
        EXPECT_EQ(journal, std::vector<std::string>{"facebook checked"});
    }
}

TEST_F(PlatformAnswersTest, AStorePurchaseIsSentForCreditingOnlyOnExactSuccess) {
    // The capital S is enough to make this a failure: nothing is sent, and the store's message is
    // shown as the banner.
    peer.deliverNow("responseInAppPurchase", {{"IAP_STATUS", "Success"}, {"IAP_MSG", "Giao dịch bị hủy"}});
    EXPECT_TRUE(peer.getSentRequests("purchase_money").empty());
    EXPECT_EQ(bannerTitle(), "Giao dịch bị hủy");

    peer.deliverNow("responseInAppPurchase", {{"IAP_STATUS", "success"},
                                              {"IAP_MSG", "receipt-blob"},
                                              {"IAP_ITEM_ID", "gem_100"},
                                              {"IAP_SIGN_DATA", "signature-7f"}});
    std::vector<json> requests = peer.getSentRequests("purchase_money");
    ASSERT_EQ(requests.size(), 1u);
    const json& params = requests[0]["params"];
    // Each store text reaches its own member: the product named by the store, its receipt, its signature.
    EXPECT_EQ(ZQJson::getString(params, "code"), "gem_100");
    EXPECT_EQ(ZQJson::getString(params, "receipt"), "receipt-blob");
    EXPECT_EQ(ZQJson::getString(params, "os_type"), "signature-7f");
    EXPECT_EQ(ZQJson::getString(params, "purchase_type"), "iap_pelnor_fruit");
    // The success banner is checked only after the server has answered, as the store's word alone
    // does not credit the purchase.
    answer(requests[0].value("requestId", ""), json::object());
    EXPECT_EQ(bannerTitle(), "Nạp GEM thành công!!!");

    peer.deliverNow("responseInAppPurchase", {{"IAP_STATUS", "success"},
                                              {"IAP_MSG", "receipt-2"},
                                              {"IAP_ITEM_ID", "gem_100"},
                                              {"IAP_SIGN_DATA", "android"}});
    // The error is captured from here on, so the journal holds the failed crediting alone. The
    // newest request is the one answered, because the earlier purchase is still in the peer's
    // list.
    journal.clear();
    captureErrors();
    answer(peer.getSentRequests("purchase_money").back().value("requestId", ""), json(), {{"message", "err:receipt"}});
    EXPECT_EQ(journal, std::vector<std::string>{"displayError err:receipt"});
}
