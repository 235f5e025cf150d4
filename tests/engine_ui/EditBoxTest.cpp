/*
 * Drives text fields through injected text, return keys and taps, then checks what they keep, show
 * and report. The fixture gives each box the same recorder as its delegate, and the recorder turns
 * callbacks into strings, so one vector comparison covers both their order and the text they
 * carried. Limits, modes and flags are set before text is injected, since they act on text as it
 * is typed. The last test stands apart and covers the address and load count of a web view.
 */
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Label.h"
#include "engine/ui/NodeText.h"
#include "engine/ui/WebView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

namespace {

using engine::EditBox;
using engine::Size;

struct Recorder : engine::EditBoxDelegate {
    std::vector<std::string> events;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    // The text is read from the box during the callback, so the entry shows what the box already
    // held when the session ended.
    void editBoxEditingDidEnd(EditBox* box) override { events.push_back("ended:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
};

class EditBoxTest : public testsupport::EngineFixture {
protected:
    EditBox* makeBox() {
        EditBox* box = EditBox::create(Size(300, 50), nullptr);
        box->setDelegate(&recorder);
        return box;
    }
    Recorder recorder;
};

TEST_F(EditBoxTest, MaxLengthCountsCodePoints) {
    struct Case { int maxLength; const char* typed; const char* kept; };
    // Limits count characters, not UTF-8 bytes: ế takes three bytes and đ two, so a byte limit of
    // 4 would cut "Tiến" short. A limit of 0 means no limit.
    const Case cases[] = {
        {4, "Tiến Lên", "Tiến"}, {8, "Tiến Lên", "Tiến Lên"}, {0, "Tiến Lên", "Tiến Lên"}, {3, "đđđđ", "đđđ"},
    };
    for (const Case& c : cases) {
        EditBox* box = makeBox();
        box->setMaxLength(c.maxLength);
        box->injectText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.maxLength << " " << c.typed;
    }
}

TEST_F(EditBoxTest, TypedTextFollowsTheNumericModeAndTheLowerCaseFlag) {
    using Mode = EditBox::InputMode;
    using Flag = EditBox::InputFlag;
    struct Case { Mode mode; Flag flag; const char* typed; const char* kept; };
    // Numeric mode keeps just the digits 0 to 9, whatever the flag. Lower-casing touches ASCII
    // letters alone, so Ê stays a capital.
    const Case cases[] = {
        {Mode::NUMERIC, Flag::LOWERCASE_ALL_CHARACTERS, " 1234-5678 9A0 ", "1234567890"},
        {Mode::SINGLE_LINE, Flag::LOWERCASE_ALL_CHARACTERS, "ZinG 12AB", "zing 12ab"},
        {Mode::SINGLE_LINE, Flag::INITIAL_CAPS_SENTENCE, "ZinG 12AB", "ZinG 12AB"},
        {Mode::NUMERIC, Flag::SENSITIVE, "Đ12ab3", "123"},
        {Mode::SINGLE_LINE, Flag::LOWERCASE_ALL_CHARACTERS, "Tiến LÊN", "tiến lÊn"},
    };
    for (const Case& c : cases) {
        EditBox* box = makeBox();
        box->setInputMode(c.mode);
        box->setInputFlag(c.flag);
        // The limit applies after filtering: the first ten characters of " 1234-5678 9A0 " hold
        // eight digits, yet all ten digits are kept.
        box->setMaxLength(10);
        box->injectText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
    }
    EditBox* box = makeBox();
    box->setInputMode(Mode::NUMERIC);
    box->setText("ab12");
    EXPECT_EQ(box->getText(), "ab12") << "text put in by the program is kept as it is";
}

TEST_F(EditBoxTest, DelegateHearsASessionInKeyboardOrder) {
    EditBox* box = makeBox();
    box->setMaxLength(5);
    box->injectText("12");
    // Injected text replaces the earlier text: "12" followed by "123456" gives "12345", not
    // "12123".
    box->injectText("123456");
    box->injectText("1234567");  // cut to the same text: no change reported
    box->injectReturn();
    // The first return ended the session, so this one finds nothing to end and adds no event.
    box->injectReturn();
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"began", "changed:12", "changed:12345", "ended:12345", "return"}));
    EXPECT_FALSE(box->isEditing());

    recorder.events.clear();
    box->openKeyboard();
    // Opening an open keyboard must not report a second "began". Closing it by call reports
    // "ended" and then "return", as the return key does.
    box->openKeyboard();
    box->closeKeyboard();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "ended:12345", "return"}));
}

TEST_F(EditBoxTest, PasswordsShowBulletsAndPlaceholderShowsWhenEmpty) {
    EditBox* box = makeBox();
    box->setPlaceHolder("Mật khẩu");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(engine::NodeText::textOf(*box), "Mật khẩu");
    box->injectText("bí");
    EXPECT_EQ(box->getText(), "bí");
    // One bullet per character, not per byte: "bí" is three bytes but shows two bullets, while
    // getText still gives the plain text.
    EXPECT_EQ(box->getTextLabel()->getString(), std::string(EditBox::PASSWORD_BULLET) + EditBox::PASSWORD_BULLET);
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    box->setFont("fonts/none.ttf", 26);
    EXPECT_FLOAT_EQ(box->getTextLabel()->getFontSize(), 26);
}

TEST_F(EditBoxTest, ATapOpensTheKeyboardOfAVisibleBox) {
    engine::Scene* scene = engine::Scene::create();
    EditBox* box = makeBox();
    box->setPosition(engine::Vec2(300, 300));  // centred: spans 150..450 x 275..325
    scene->addChild(box);
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();

    // Fifty units left of the box's edge at 150, so the tap misses. The later taps share one point
    // inside the box, which leaves visibility as the sole difference between them.
    testsupport::tap(100, 300);
    EXPECT_FALSE(box->isEditing());
    box->setVisible(false);
    testsupport::tap(300, 300);
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    testsupport::tap(300, 300);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began"}));
}

TEST(WebViewTest, KeepsTheLastAddress) {
    engine::WebView* view = engine::WebView::create();
    EXPECT_EQ(view->getURL(), "");
    view->loadURL("https://example.com/a");
    view->loadURL("https://example.com/b");
    EXPECT_EQ(view->getURL(), "https://example.com/b");
    EXPECT_EQ(view->getLoadCount(), 2);
}

}  // namespace
