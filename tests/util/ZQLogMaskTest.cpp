/*
 * Checks that values under secret keys are replaced before JSON is written to a log. isSecretKey
 * judges a key by its name; masked applies that through objects, lists and JSON carried inside
 * texts, putting three stars in place of the value. maskedText and maskedDump produce the text to
 * log, from raw text and from a JSON value.
 */
#include "util/ZQLogMask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using json = nlohmann::json;

// A shared ending does not decide: card_code is secret and game_code is not. A change to the
// matching has to satisfy both halves of this table.
TEST(ZQLogMaskTest, SecretKeysAreRecognisedWhateverTheirCase) {
    const struct {
        const char* key;
        bool secret;
    } cases[] = {
        {"password", true},     {"old_password", true}, {"new_password", true}, {"room_password", true},
        {"token", true},        {"access_token", true}, {"player_token", true}, {"auth_data", true},
        {"code", true},         {"otp_code", true},     {"card_number", true},  {"serial_code", true},
        {"receipt", true},      {"IAP_MSG", true},      {"IAP_SIGN_DATA", true}, {"Password", true},
        {"os_type", true},      {"card_code", true},
        {"username", false},    {"game_code", false},   {"method", false},      {"requestId", false},
        {"phone_number", false}, {"currency_type", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZQLogMask::isSecretKey(c.key), c.secret) << c.key;
    }
}

TEST(ZQLogMaskTest, MasksSecretsAtEveryDepthAndInsideJsonText) {
    const struct {
        json input;
        json expected;
    } cases[] = {
        {json{{"username", "an"}, {"password", "hunter2"}}, json{{"username", "an"}, {"password", "***"}}},
        {json{{"outer", {{"token", "abc"}, {"list", {{{"code", "123456"}}, 5}}}}},
         json{{"outer", {{"token", "***"}, {"list", {{{"code", "***"}}, 5}}}}}},
        // a secret whose value is itself a structure is masked as a whole
        {json{{"auth_data", {{"type", "auth_player"}, {"password", "x"}}}}, json{{"auth_data", "***"}}},
        // parameters carried as JSON text (bridge values) are masked inside the text
        {json{{"method", "change_password"}, {"params", "{\"old_password\":\"a\",\"password\":\"b\",\"n\":1}"}},
         json{{"method", "change_password"}, {"params", "{\"n\":1,\"old_password\":\"***\",\"password\":\"***\"}"}}},
        {json{{"note", "{not json"}}, json{{"note", "{not json"}}},
        {json("plain"), json("plain")},
        {json(), json()},
    };
    // A text that is itself JSON is parsed, masked and written again, which sorts its keys: n
    // moves ahead of old_password in the params case. A text that does not parse, a plain text and
    // null come back unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(ZQLogMask::masked(c.input), c.expected) << c.input.dump();
    }
}

TEST(ZQLogMaskTest, MaskedTextNeverEchoesInvalidText) {
    // The closing brace is missing, so the text cannot be parsed and no key can be judged. Just
    // its length is reported, here 21 bytes.
    EXPECT_EQ(ZQLogMask::maskedText("{\"password\":\"hunter2\""), "<21 bytes, not JSON>");
    EXPECT_EQ(ZQLogMask::maskedText("{\"password\":\"hunter2\"}"), "{\"password\":\"***\"}");
}

TEST(ZQLogMaskTest, DeepNestingIsCutNotWalked) {
    json value = json{{"password", "x"}};
    // Wraps the object in 200 arrays, one inside the other. The test leaves open where the cut
    // falls and asks merely that the inner value does not appear.
    for (int i = 0; i < 200; ++i) {
        value = json::array({value});
    }
    const std::string dump = ZQLogMask::maskedDump(value);
    EXPECT_EQ(dump.find("\"x\""), std::string::npos);
}
