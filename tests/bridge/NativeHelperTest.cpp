/*
 * Tests the singleton that turns method calls into named platform messages and platform answers
 * into delegate calls. Going out, a call runs against the fake peer and its envelope is compared
 * as a whole text. Coming in, an answer is delivered by name, and a recording delegate writes the
 * resulting call down as a line. A further test looks up the answer names in the selector
 * registry, since an answer without an entry there would not reach the helper.
 */
#include "bridge/NativeHelper.h"

#include "bridge/NDKHelper.h"
#include "bridge/NativeHelperDelegate.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "support/FakePlatformPeer.h"

#include <gtest/gtest.h>

#include <functional>

using json = nlohmann::json;

namespace {

class NativeHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override {
        // The helper outlives the test, while the delegate it was given is a local of the test
        // body and is gone by now. Its pointer is cleared first, so that nothing later in the
        // teardown can reach it.
        NativeHelper::getInstance()->setDelegate(nullptr);
        engine::Director::getInstance()->reset();
    }

    // Runs one call and returns the text of the message it sent. Earlier messages are cleared
    // first, so they do not count. Any number other than one gives a marker such as "<0 messages>"
    // or "<2 messages>", which no envelope can equal; calls that should send nothing can therefore
    // sit in the same table as the others.
    std::string sentBy(const std::function<void(NativeHelper*)>& send) {
        peer.clearOutgoing();
        send(NativeHelper::getInstance());
        std::vector<std::string> texts = peer.outgoingTexts();
        return texts.size() == 1 ? texts.front() : "<" + std::to_string(texts.size()) + " messages>";
    }

    FakePlatformPeer peer;
};

// Turns each callback into one line of text, so that a test can compare which callbacks ran, how
// often and with what arguments in a single check.
struct RecordingDelegate : NativeHelperDelegate {
    void didReceiveGeoTarget(const std::string& code) override { calls.push_back("geo " + code); }
    void didReceiveAppVersion(const std::string& version) override { calls.push_back("version " + version); }
    void didReceiveFacebookSession(bool loggedIn, const std::string& token, const std::string& id,
                                   const std::string& name, const std::string& avatar) override {
        // The separators stay when fields are empty: a logged-out session without any data reads
        // "facebook 0 |||".
        calls.push_back(std::string("facebook ") + (loggedIn ? "1 " : "0 ") + token + "|" + id + "|" + name + "|" + avatar);
    }
    void didReceiveDeviceCodeAndType(const std::string& code, const std::string& type) override {
        calls.push_back("device " + code + "|" + type);
    }
    void didReceiveDeviceIdentifier(const std::string& id) override { calls.push_back("identifier " + id); }
    void didReceiveInAppPurchase(const std::string& status, const std::string& message, const std::string& item,
                                 const std::string& sign) override {
        // Four fields and three separators, so a purchase without item and signature ends in "||".
        calls.push_back("iap " + status + "|" + message + "|" + item + "|" + sign);
    }
    std::vector<std::string> calls;
};

}  // namespace

// Whole texts are compared, so an added, missing or renamed member fails the row. Members come out
// sorted whatever the order of the arguments: requestHttp takes the request id first, yet "method"
// leads. A call without arguments still writes its parameters, as null.
TEST_F(NativeHelperTest, OutgoingMessagesCarryExactlyTheirKeysAsTexts) {
    using engine::Value;
    // A JSON argument travels as a text inside the envelope, which is why its quotes are escaped:
    // {"b":1,"a":"x"} is first written as {"a":"x","b":1} and then quoted as the value of
    // "params". Numbers become texts too, but not all in the same way: the badge number 0 is sent
    // as "0", while the amount 20000 is sent with six decimals, as "20000.000000".
    const struct {
        // Methods differ in what they do with an empty JSON argument, and the rows pin this down.
        // requestHttp sends null as the text "null". sendRequestBySocket leaves "params" out for
        // null, {} and [] alike, and trackEvent leaves "data" out for null.
        std::function<void(NativeHelper*)> send;
        // The message name equals the method name except for purchaseAndroidIap, which sends
        // "request_inapp_purchase". The last two rows expect the marker from sentBy, since those
        // calls send nothing.
        const char* expected;
    } cases[] = {
        {[](NativeHelper* h) { h->createNativeHttpClient(Value("http://h:2086")); },
         R"({"calling_method_name":"createNativeHttpClient","calling_method_params":{"baseUrlString":"http://h:2086"}})"},
        {[](NativeHelper* h) { h->requestHttp(Value("request_3"), Value("post"), Value("user/verify_otp"), json()); },
         R"({"calling_method_name":"requestHttp","calling_method_params":{"method":"post","params":"null","requestId":"request_3","urlString":"user/verify_otp"}})"},
        {[](NativeHelper* h) { h->createNativeSocketManager(Value("ws://h:2082/ws")); },
         R"({"calling_method_name":"createNativeSocketManager","calling_method_params":{"baseUrlString":"ws://h:2082/ws"}})"},
        {[](NativeHelper* h) { h->startSocketConnection(); },
         R"({"calling_method_name":"startSocketConnection","calling_method_params":null})"},
        {[](NativeHelper* h) { h->authSocket(json{{"type", "auth_player"}, {"id", 5}}); },
         R"({"calling_method_name":"authSocket","calling_method_params":{"auth_data":"{\"id\":5,\"type\":\"auth_player\"}"}})"},
        {[](NativeHelper* h) { h->closeSocket(); }, R"({"calling_method_name":"closeSocket","calling_method_params":null})"},
        {[](NativeHelper* h) { h->logout(); }, R"({"calling_method_name":"logout","calling_method_params":null})"},
        {[](NativeHelper* h) { h->sendRequestBySocket(Value("request_1"), Value("m"), json()); },
         R"({"calling_method_name":"sendRequestBySocket","calling_method_params":{"method":"m","requestId":"request_1"}})"},
        {[](NativeHelper* h) { h->sendRequestBySocket(Value("request_1"), Value("m"), json::object()); },
         R"({"calling_method_name":"sendRequestBySocket","calling_method_params":{"method":"m","requestId":"request_1"}})"},
        {[](NativeHelper* h) { h->sendRequestBySocket(Value("request_1"), Value("m"), json::array()); },
         R"({"calling_method_name":"sendRequestBySocket","calling_method_params":{"method":"m","requestId":"request_1"}})"},
        {[](NativeHelper* h) { h->sendRequestBySocket(Value("request_2"), Value("m"), json{{"b", 1}, {"a", "x"}}); },
         R"({"calling_method_name":"sendRequestBySocket","calling_method_params":{"method":"m","params":"{\"a\":\"x\",\"b\":1}","requestId":"request_2"}})"},
        {[](NativeHelper* h) { h->loginCallback(); }, R"({"calling_method_name":"loginCallback","calling_method_params":null})"},
        {[](NativeHelper* h) { h->isLoggedInFacebook({"public_profile"}); },
         R"({"calling_method_name":"isLoggedInFacebook","calling_method_params":{"permissions":"[\"public_profile\"]"}})"},
        {[](NativeHelper* h) { h->logoutFacebook(); }, R"({"calling_method_name":"logoutFacebook","calling_method_params":null})"},
        {[](NativeHelper* h) { h->getDeviceIdentifier(); },
         R"({"calling_method_name":"getDeviceIdentifier","calling_method_params":null})"},
        {[](NativeHelper* h) { h->getAppVersion(); }, R"({"calling_method_name":"getAppVersion","calling_method_params":null})"},
        {[](NativeHelper* h) { h->getDeviceCodeAndType(); },
         R"({"calling_method_name":"getDeviceCodeAndType","calling_method_params":null})"},
        {[](NativeHelper* h) { h->showGeoDetail(); }, R"({"calling_method_name":"showGeoDetail","calling_method_params":null})"},
        {[](NativeHelper* h) { h->setBadgeNumber(0); },
         R"({"calling_method_name":"setBadgeNumber","calling_method_params":{"number":"0"}})"},
        {[](NativeHelper* h) { h->purchaseAndroidIap("gem_1", "abcdefghijkl"); },
         R"({"calling_method_name":"request_inapp_purchase","calling_method_params":{"AVA_PRODUCT_ID":"gem_1","AVA_PRODUCT_PAYLOAD":"abcdefghijkl"}})"},
        {[](NativeHelper* h) { h->requestShowAds(); }, R"({"calling_method_name":"requestShowAds","calling_method_params":null})"},
        {[](NativeHelper* h) { h->trackPurchase(20000); },
         R"({"calling_method_name":"trackPurchase","calling_method_params":{"amount":"20000.000000"}})"},
        {[](NativeHelper* h) { h->trackEvent("login", json()); },
         R"({"calling_method_name":"trackEvent","calling_method_params":{"event_name":"login"}})"},
        {[](NativeHelper* h) { h->trackEvent("buy", json{{"n", 1}}); },
         R"({"calling_method_name":"trackEvent","calling_method_params":{"data":"{\"n\":1}","event_name":"buy"}})"},
        {[](NativeHelper* h) { h->logToCrashLog("socket auth with 7"); },
         R"({"calling_method_name":"logToCrashLog","calling_method_params":{"message":"socket auth with 7"}})"},
        {[](NativeHelper* h) { h->openStoreToDownloadNewVersion(); },
         R"({"calling_method_name":"openStoreToDownloadNewVersion","calling_method_params":null})"},
        {[](NativeHelper* h) { h->openLinkURL("https://x"); },
         R"({"calling_method_name":"openLinkURL","calling_method_params":{"link_url":"https://x"}})"},
        {[](NativeHelper* h) { h->openStoreToDownloadTolvexVip(); },
         R"({"calling_method_name":"openStoreToDownloadTolvexVip","calling_method_params":null})"},
        {[](NativeHelper* h) { h->openMailToSendFeedback("an"); },
         R"({"calling_method_name":"openMailToSendFeedback","calling_method_params":{"username":"an"}})"},
        {[](NativeHelper* h) { h->showAlertDialogWithTextField(); },
         R"({"calling_method_name":"showAlertDialogWithTextField","calling_method_params":null})"},
        {[](NativeHelper* h) { h->openFacebookPage(); }, "<0 messages>"},
        {[](NativeHelper* h) { h->openFacebookMessage(); }, "<0 messages>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentBy(c.send), c.expected);
    }
}

TEST_F(NativeHelperTest, EveryAnswerHasItsHandlerRegisteredUnderTheGroup) {
    // The helper is fetched before the registry is read, so that selectors added on its creation
    // are in the list even when this test runs alone.
    NativeHelper* helper = NativeHelper::getInstance();
    const char* answers[] = {
        "responseReceiveResponseHttp", "responseReceiveProgressHttp", "responseReceiveResponseSocket",
        "responseReceiveResponseSocketDidOpen", "responseReceiveResponseSocketDidAuth",
        "responseReceiveResponseSocketDidClose", "responseReceiveResponseSocketDidReceiveMessage",
        "responseReceiveResponseSocketDidReceiveException", "responseGetGeoTarget", "responseGetAppVersion",
        "responseIsLoggedInFacebook", "responseGetDeviceCodeAndType", "responseGetDeviceIdentifier",
        "responseInAppPurchase",
    };
    std::vector<NDKCallbackNode> selectors = NDKHelper::getSelectors();
    for (const char* answer : answers) {
        // Takes the first entry of the name, which is also the one that answers when a name is
        // registered twice.
        auto it = std::find_if(selectors.begin(), selectors.end(),
                               [&](const NDKCallbackNode& n) { return n.getName() == answer; });
        // Stops the test when the name is missing, because the checks below read through the
        // iterator.
        ASSERT_NE(it, selectors.end()) << answer;
        EXPECT_EQ(it->getGroup(), "NativeHelper");
        // The target must be the singleton itself, as the answer is handled on that object and
        // passed on to its delegate.
        EXPECT_EQ(it->getTarget(), helper);
    }
}

// The login result arrives as a text: "0", "false" and "" mean logged out, "1" and "true" logged
// in. When logged out, the other fields are dropped, so a result of "0" with the token "t" still
// gives "facebook 0 |||". A purchase passes its item and signature on for the status "success" in
// lower case; with "Success" the item "i" is dropped and the line reads "iap Success|m||".
TEST_F(NativeHelperTest, PlatformAnswersAreReadFromTheirTexts) {
    RecordingDelegate delegate;
    NativeHelper::getInstance()->setDelegate(&delegate);
    const struct {
        const char* name;
        // The last two rows hold a list in place of an object and an object in place of a text.
        // The delegate is still called in both, with an empty text.
        json params;
        const char* expected;
    } cases[] = {
        {"responseGetGeoTarget", {{"geo_target", "VN"}}, "geo VN"},
        {"responseGetAppVersion", {{"app_version", "1.2.3"}}, "version 1.2.3"},
        {"responseIsLoggedInFacebook", {{"result", "0"}, {"access_token", "t"}}, "facebook 0 |||"},
        {"responseIsLoggedInFacebook", {{"result", "false"}}, "facebook 0 |||"},
        {"responseIsLoggedInFacebook", {{"result", ""}}, "facebook 0 |||"},
        {"responseIsLoggedInFacebook",
         {{"result", "true"}, {"access_token", "t"}, {"user_id", "u"}, {"username", "n"}, {"avatar", "a"}},
         "facebook 1 t|u|n|a"},
        {"responseIsLoggedInFacebook", {{"result", "1"}}, "facebook 1 |||"},
        {"responseGetDeviceCodeAndType", {{"device_code", "c"}, {"device_type", "android"}}, "device c|android"},
        {"responseGetDeviceIdentifier", {{"device_identifier", "d-1"}}, "identifier d-1"},
        {"responseInAppPurchase", {{"IAP_STATUS", "Success"}, {"IAP_MSG", "m"}, {"IAP_ITEM_ID", "i"}}, "iap Success|m||"},
        {"responseInAppPurchase",
         {{"IAP_STATUS", "success"}, {"IAP_MSG", "m"}, {"IAP_ITEM_ID", "i"}, {"IAP_SIGN_DATA", "s"}},
         "iap success|m|i|s"},
        // wrong shapes give empty texts, never a crash
        {"responseGetGeoTarget", json::array({"VN"}), "geo "},
        {"responseGetAppVersion", {{"app_version", {{"nested", 1}}}}, "version "},
    };
    for (const auto& c : cases) {
        // The delegate serves all rows, so its calls are cleared before each delivery.
        delegate.calls.clear();
        peer.deliverNow(c.name, c.params);
        // Comparing with a list of one line also proves that the answer made exactly one call and
        // set off no other callback.
        EXPECT_EQ(delegate.calls, std::vector<std::string>{c.expected}) << c.name << " " << c.params.dump();
    }
}
