/*
 * Checks the wording, height and letter colours of the inbox, chat and log rows, with the clock
 * held at one instant so that relative times can be compared as text. Rows are reused, so most
 * tests update a single cell several times and look for anything left over from the previous
 * record. For the inbox, the static text and height functions must agree with what the updated
 * cell shows, since both are checked against the same values. Chat and log rows skip a record they
 * already show; the tests detect this by writing a marker into the label first.
 */
#include "SocialFixture.h"

#include "social/ZQInboxMessageCell.h"
#include "social/ZQLogCell.h"
#include "social/ZQMessageCell.h"
#include "social/ZQSocialLooks.h"
#include "social/ZQSocialTexts.h"

#include "kit/YWLabel.h"
#include "model/ZQLog.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

constexpr int64_t kNow = 1700000000;  // 2023-11-14T22:13:20Z

class MessageRowsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // With the clock fixed, the age of a message depends only on its created_at and not on
        // when the test runs.
        ZQSocialTexts::setClock([] { return kNow; });
    }
    void TearDown() override {
        // The clock is set through a static function, so it would carry over into later tests if
        // it were not put back before the base fixture ends.
        ZQSocialTexts::setClock(nullptr);
        SocialFixture::TearDown();
    }
    // The default creation time is 300 seconds before kNow, which the row shows as five minutes
    // ago.
    static json message(const std::string& type, const json& data, const std::string& created = "2023-11-14T22:08:20Z") {
        return {{"message_type", type}, {"created_at", created}, {"data", data}};
    }
    // The height of one line at the font size of the rows, used as the unit for counting lines: a
    // title with a one-line description takes two of these.
    static float lineHeight() {
        return ZQUtils::heightOfText("0", 0, ZQSocialLooks::kFont, ZQViewUtils::fontSizeForSize(26));
    }
    // The record is also stored in kept, so it stays alive after a cell has let it go and its
    // reference count can still be read.
    ZQMessage* chat(ZQPlayer* sender, const std::string& text) {
        ZQMessage* made = ZQMessage::create();
        made->setPlayer(sender);
        made->setMessage(engine::Value(text));
        kept.emplace_back(made);
        return made;
    }
    // The index counts letters of the label, not bytes of the string.
    static engine::Color3B colourOf(YWLabel* label, int index) { return label->getLabel()->getLetterColor(index); }
};

TEST_F(MessageRowsTest, InboxTitlesAndDescriptionsByType) {
    struct Case {
        const char* name;
        json message;
        const char* title;
        const char* desc;
    };
    // A card_code splits at its underscore, so viettel_100 reads "Viettel 100k". Purchases marked
    // iap get the store wording; others name the card number and serial. For transfers, code_trade
    // 0 is GEM sent, 1 is GEM received, and 2 keeps the title but has no description. Members of
    // the wrong type read as empty text or zero, while an unknown type, missing data or a message
    // that is no object gives two empty texts.
    const Case cases[] = {
        {"scratch card prize",
         message("payment_accepted", {{"id", 77}, {"card_code", "viettel_100"}, {"card_number", "1111"},
                                      {"serial_code", "2222"}}),
         "ĐỔI QUÀ thành công",
         "Yêu cầu đổi quà #77 thành công! Phần thưởng thẻ cào Viettel 100k có mã: 1111, seri: 2222. Mọi chi tiết "
         "vui lòng liên hệ CSKH."},
        {"wallet prize",
         message("payment_accepted", {{"id", 78}, {"card_code", "momo_500"}, {"serial_code", "0909"}}),
         "ĐỔI QUÀ thành công",
         "Yêu cầu đổi quà #78 thành công! Admin đã chuyển 500.0000 VNĐ vào số TK 0909 trong Ví momo của bạn. Mọi chi "
         "tiết vui lòng liên hệ CSKH."},
        {"prize code that does not split",
         message("payment_accepted", {{"id", 79}, {"card_code", "odd"}, {"serial_code", "0909"}}),
         "ĐỔI QUÀ thành công",
         "Yêu cầu đổi quà #79 thành công! Admin đã chuyển tiền vào số TK 0909 trong  của bạn. Mọi chi tiết vui lòng "
         "liên hệ CSKH."},
        {"declined prize", message("payment_declined", {{"id", 80}}), "Từ chối đổi quà",
         "Yêu cầu đổi quà #80 đã bị từ chối. Mọi chi tiết vui lòng liên hệ CSKH."},
        {"store purchase",
         message("purchase_message",
                 {{"serial_code", "iap"}, {"card_number", "iap"}, {"added_money", 20000}, {"money", 5020000}}),
         "NẠP TIỀN thành công",
         "Bạn vừa nạp tiền bằng iap thành công. Số GEM được nạp thêm là 20.000. Hiện tại bạn đang có 5.020.000 GEM."},
        {"card top-up",
         message("purchase_message",
                 {{"serial_code", "S9"}, {"card_number", "C8"}, {"added_money", 100000}, {"money", 9000000000LL}}),
         "NẠP TIỀN thành công",
         "Bạn vừa nạp tiền thành công. Giao dịch có mã: C8, seri: S9. Số GEM được nạp thêm là 100.000. Hiện tại bạn "
         "đang có 9.000.000.000 GEM."},
        {"free text", message("raw", {{"title", "Bảo trì lúc 2 giờ sáng, kéo dài một tiếng đồng hồ"}, {"content", "Xin lỗi."}}),
         "Bảo trì lúc 2 giờ sáng, kéo dài một tiếng đồng hồ", "Xin lỗi."},
        {"GEM sent",
         message("trade_money", {{"code_trade", 0}, {"username_trade", "binh"}, {"reason_trade", "trả nợ"},
                                 {"added_money", 5000}, {"money", 15000}}),
         "CHUYỂN KHOẢN thành công",
         "Bạn vừa chuyển 5.000 GEM vào tên tài khoản binh với LÝ DO: trả nợ. Hiện tại bạn đang còn 15.000 GEM."},
        {"GEM received",
         message("trade_money", {{"code_trade", 1}, {"username_trade", "binh"}, {"reason_trade", "quà"},
                                 {"added_money", 5000}, {"money", 15000}}),
         "CHUYỂN KHOẢN thành công",
         "Bạn nhận được 5.000 GEM từ tên tài khoản binh với NỘI DUNG: quà. Hiện tại bạn đang có 15.000 GEM."},
        {"transfer of another direction", message("trade_money", {{"code_trade", 2}}), "CHUYỂN KHOẢN thành công", ""},
        {"unknown type", message("lottery", {{"title", "x"}}), "", ""},
        {"members of the wrong type", message("purchase_message", {{"serial_code", 5}, {"added_money", "lots"}}),
         "NẠP TIỀN thành công",
         "Bạn vừa nạp tiền thành công. Giao dịch có mã: , seri: . Số GEM được nạp thêm là 0. Hiện tại bạn đang có 0 "
         "GEM."},
        {"no data at all", json{{"message_type", "raw"}}, "", ""},
        {"not an object", json::array({1, 2}), "", ""},
    };
    // One cell serves all cases in turn, so text that a message without a title or description
    // fails to clear would show up.
    ZQInboxMessageCell* cell = ZQInboxMessageCell::create(engine::Size(560, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZQInboxMessageCell::titleTextFromMessage(c.message), c.title);
        EXPECT_EQ(ZQInboxMessageCell::descTextFromMessage(c.message), c.desc);
        // The cell is checked as well as the static functions, as the two have to give the same
        // texts for one message.
        cell->updateView(c.message);
        EXPECT_EQ(cell->getTitleLbl()->getString(), c.title);
        EXPECT_EQ(cell->getDescLbl()->getString(), c.desc);
    }
}

TEST_F(MessageRowsTest, InboxRowGrowsWithItsWrappedLinesAndKeepsTheTimeAtTheTop) {
    const json empty = message("raw", {{"title", "t"}, {"content", ""}});
    const json oneLine = message("raw", {{"title", "t"}, {"content", "Xin chào"}});
    // Three runs of 40 letters with spaces between them, too long to share a line, so the
    // description needs at least three lines.
    const json longText = message("raw", {{"title", "t"}, {"content", std::string(40, 'x') + " " + std::string(40, 'y') +
                                                                      " " + std::string(40, 'z')}});
    const float margins = 20 + 25 + 2;
    // The empty description is measured instead of being taken as zero, so the expectation holds
    // whatever height the text helper gives for an empty string.
    EXPECT_FLOAT_EQ(ZQInboxMessageCell::heightOfCell(empty),
                    margins + lineHeight() + ZQUtils::heightOfText("", 400, ZQSocialLooks::kFont, 26));
    EXPECT_FLOAT_EQ(ZQInboxMessageCell::heightOfCell(oneLine), margins + 2 * lineHeight());
    const float tall = ZQInboxMessageCell::heightOfCell(longText);
    // Title plus at least three description lines makes four. It is a lower bound because a long
    // run may itself break, and the 1 taken off allows for rounding.
    EXPECT_GE(tall, margins + 4 * lineHeight() - 1);

    ZQInboxMessageCell* cell = ZQInboxMessageCell::create(engine::Size(560, 0));
    // Short, long, short again: the reused row has to shrink back as well as grow.
    for (const json& shown : {oneLine, longText, oneLine}) {
        cell->updateView(shown);
        const float height = ZQInboxMessageCell::heightOfCell(shown);
        EXPECT_FLOAT_EQ(cell->getContentSize().height, height);
        // Position plus height is the upper edge of the time label, which has to stay 20 below the
        // top of the row however high the row gets.
        EXPECT_FLOAT_EQ(cell->getTimeLbl()->getPositionY() + cell->getTimeLbl()->getContentSize().height, height - 20);
        // The upper edge of the description meets the lower edge of the title, with no gap or
        // overlap at any number of lines.
        EXPECT_FLOAT_EQ(cell->getDescLbl()->getPositionY() + cell->getDescLbl()->getContentSize().height,
                        cell->getTitleLbl()->getPositionY());
        EXPECT_LE(cell->getDescLbl()->getContentSize().width, 400);
    }
    // The last message shown has the default creation time: 22:13:20 minus 22:08:20 is 300
    // seconds, or 5 minutes.
    EXPECT_EQ(cell->getTimeLbl()->getString(), "5 phút trước");
    // A creation time that cannot be read has to clear the label; the reused row would otherwise
    // keep the "5 phút trước" of the message before.
    cell->updateView(message("raw", {{"content", "x"}}, "yesterday"));
    EXPECT_EQ(cell->getTimeLbl()->getString(), "");
}

TEST_F(MessageRowsTest, InboxRowNeverLogsThePrizeCard) {
    ZQInboxMessageCell* cell = ZQInboxMessageCell::create(engine::Size(560, 0));
    cell->updateView(message("payment_accepted", {{"id", "77"}, {"card_code", "viettel_100"},
                                                  {"card_number", "5550001112223"}, {"serial_code", "SERIAL98765"}}));
    // The card number has to be on screen first. Without this check the log checks below would
    // also pass for a row that showed nothing at all.
    ASSERT_NE(cell->getDescLbl()->getString().find("5550001112223"), std::string::npos);
    EXPECT_FALSE(logged("5550001112223"));
    EXPECT_FALSE(logged("SERIAL98765"));
}

TEST_F(MessageRowsTest, ChatRowColoursTheSendersNameByLetters) {
    const engine::Color3B orange(253, 115, 60);
    const engine::Color3B white(255, 255, 255);
    struct Case {
        const char* name;
        const char* sender;
        const char* text;
    };
    // "Đức Hưng" is 8 letters but 12 bytes in UTF-8, so colouring by bytes would spill four
    // letters into the text. "Bo" comes after it on the same row, where leftover orange would show
    // from the third letter on.
    const Case cases[] = {
        {"plain name of six letters", "lan_an", "chào cả nhà"},
        {"Vietnamese name counted in letters", "Đức Hưng", "ván nữa"},
        {"shorter name on the reused row", "Bo", "ok"},
    };
    ZQMessageCell* cell = ZQMessageCell::create(engine::Size(478, 500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQMessage* shown = chat(player(9, c.sender), c.text);
        cell->updateView(shown);
        const std::string content = shown->getContent();
        const int nameLength = ZQUtils::stringLength(c.sender);
        ASSERT_EQ(cell->getLabel()->getString(), content);
        // Goes through every letter of the content, which starts with the sender's name: the
        // letters below nameLength are orange, the rest white.
        for (int index = 0; index < ZQUtils::stringLength(content); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(colourOf(cell->getLabel(), index), index < nameLength ? orange : white);
        }
        EXPECT_FALSE(cell->getLabel()->getLabel()->hasLetters()) << "no sprite per letter";
    }
}

TEST_F(MessageRowsTest, ChatRowIsAsHighAsItsLinesAndSkipsTheMessageItShows) {
    ZQPlayer* sender = player(9, "lan");
    ZQMessageCell* cell = ZQMessageCell::create(engine::Size(200, 500));
    ZQMessage* shortLine = chat(sender, "hi");
    cell->updateView(shortLine);
    const float oneLine = cell->getContentSize().height;
    // The cell was created 500 high; after the update its height is that of its text, here one
    // line.
    EXPECT_FLOAT_EQ(oneLine, lineHeight());
    ZQMessage* longLine = chat(sender, "một hai ba bốn năm sáu bảy tám chín mười mười một mười hai");
    cell->updateView(longLine);
    // More than twice one line means that the text wrapped to at least three lines in the width of
    // 200.
    EXPECT_GT(cell->getContentSize().height, 2 * oneLine);
    EXPECT_EQ(cell->getMessage(), longLine);

    // The same record again: the text a test put in meanwhile stays.
    cell->getLabel()->setString("drawn");
    cell->updateView(longLine);
    EXPECT_EQ(cell->getLabel()->getString(), "drawn");
    // Read just before the switch, so the difference of one is exactly the reference the cell
    // gives up when it takes another message.
    const int references = longLine->getReferenceCount();
    cell->updateView(shortLine);
    EXPECT_EQ(longLine->getReferenceCount(), references - 1);
}

// Unlike a chat row, a log row does not fit its height to the text: it stays 500 high although the
// label wraps to more than one line.
TEST_F(MessageRowsTest, LogRowKeepsTheHeightItWasCreatedWith) {
    ZQLogCell* cell = ZQLogCell::create(engine::Size(300, 500));
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value("lan thắng 12.000 với ván bài sáp, binh thua 12.000 trong ván đấu cuối cùng"));
    kept.emplace_back(line);
    cell->updateView(line);
    EXPECT_EQ(cell->getLabel()->getString(), line->getLog().asString());
    EXPECT_FLOAT_EQ(cell->getContentSize().height, 500);
    EXPECT_GT(cell->getLabel()->getContentSize().height, lineHeight());
    // The marker would be overwritten if the cell drew the same record again, so its survival
    // proves that the update was skipped.
    cell->getLabel()->setString("drawn");
    cell->updateView(line);
    EXPECT_EQ(cell->getLabel()->getString(), "drawn");
}

}  // namespace
