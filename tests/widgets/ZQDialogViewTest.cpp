/*
 * Presses the buttons of a dialog built in several forms and checks what reaches a recording
 * delegate. The delegate copies the answer, purpose, text and loading state during the callback,
 * so a test can compare them after the dialog has left the scene. Apart from the form checks,
 * which only build dialogs, the tests put a dialog on the running scene, press or type, and then
 * read the delegate's vectors or the dialog itself. The error message test works without the
 * delegate and looks the dialog up on the scene.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "util/ZQErrorMessage.h"

#include "engine/base/Ref.h"
#include "engine/ui/EditBox.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Value;

// Records each answer with what the delegate could see of the dialog at that moment.
struct RecordingDelegate : ZQDialogViewDelegate {
    void didPressOk(ZQDialogView* dialog) override { record("ok", dialog); }
    void didPressCancel(ZQDialogView* dialog) override { record("cancel", dialog); }
    void record(const std::string& answer, ZQDialogView* dialog) {
        // The purpose is glued to the answer, so one string comparison checks both:
        // "ok:move_room", or "ok:" for a dialog whose purpose was not set.
        answers.push_back(answer + ":" + dialog->getPurpose());
        texts.push_back(dialog->getText());
        // Has to be read during the callback, because displaying the dialog again clears the
        // loading state.
        okLoading.push_back(dialog->getOkBtn()->getIsLoading());
    }
    std::vector<std::string> answers;
    std::vector<std::string> texts;
    std::vector<bool> okLoading;
};

class ZQDialogViewTest : public WidgetsFixture {
protected:
    // Hands out a bare pointer. Tests that look at the dialog after it was dismissed wrap it in a
    // RefPtr first.
    ZQDialogView* confirmation() {
        ZQDialogView* dialog = ZQDialogView::createAsConfirmation(Size(1136, 640), Value("Title"), Value("Message"),
                                                                  Value("Huỷ"), Value("Ok"));
        dialog->setDelegate(&delegate_);
        dialog->setPurpose("move_room");
        return dialog;
    }

    RecordingDelegate delegate_;
};

TEST_F(ZQDialogViewTest, EachFormHasItsButtonsAndTextBox) {
    ZQDialogView* alert = ZQDialogView::createAsAlert(Size(1136, 640), Value("Bảo trì"), Value("Msg"), Value("Ok"));
    ASSERT_NE(alert, nullptr);
    // An alert has no cancel button and no text box, so code that handles dialogs of any form has
    // to check these getters for null.
    EXPECT_EQ(alert->getCancelBtn(), nullptr);
    EXPECT_EQ(alert->getTextBox(), nullptr);
    EXPECT_EQ(alert->getOkBtn()->getText(), "Ok");

    ZQDialogView* confirm = confirmation();
    ASSERT_NE(confirm->getCancelBtn(), nullptr);
    // Cancel sits to the left of OK.
    EXPECT_LT(confirm->getCancelBtn()->getPositionX(), confirm->getOkBtn()->getPositionX());

    ZQDialogView* password = ZQDialogView::createAsPassword(Size(1136, 640), Value("T"), Value(""), Value("Huỷ"),
                                                            Value("Ok"));
    ASSERT_NE(password->getTextBox(), nullptr);
    EXPECT_EQ(password->getTextBox()->getInputFlag(), engine::EditBox::InputFlag::PASSWORD);
}

TEST_F(ZQDialogViewTest, OkAndCancelReachTheDelegateExactlyOnceThenTheDialogIsGone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough here, because the lambdas in the table capture
        // nothing.
        void (*press)(ZQDialogView*);
        const char* expected;
    };
    const Case cases[] = {
        {"ok button", [](ZQDialogView* d) { tapNode(d->getOkBtn()); }, "ok:move_room"},
        {"cancel button", [](ZQDialogView* d) { tapNode(d->getCancelBtn()); }, "cancel:move_room"},
        {"close button", [](ZQDialogView* d) { tapNode(d->getCloseBtn()); }, "cancel:move_room"},
        {"ok twice and cancel in one frame",
         [](ZQDialogView* d) {
             // Direct calls skip the touch path, so four answers arrive with no frame between
             // them. The first one wins; the second OK, the cancel and the close must all be
             // swallowed.
             d->okPressed();
             d->okPressed();
             d->cancelPressed();
             d->closePressed();
         },
         "ok:move_room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The delegate is shared by the cases, and the comparison below expects a vector with a
        // single answer in it.
        delegate_.answers.clear();
        // Keeps the dialog alive once the scene has let go of it, since its parent and showing
        // mark are read afterwards.
        engine::RefPtr<ZQDialogView> dialog(confirmation());
        dialog->display();
        c.press(dialog.get());
        // Leaves time for the dialog to go away and for a wrong second answer to turn up.
        testsupport::advance(0.2);
        EXPECT_EQ(delegate_.answers, std::vector<std::string>{c.expected});
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_FALSE(dialog->getIsShowing());
    }
}

TEST_F(ZQDialogViewTest, OkRunsItsLoadingAnimationBeforeTellingAndADialogShownAgainAnswersAgain) {
    engine::RefPtr<ZQDialogView> dialog(confirmation());
    dialog->display();
    tapNode(dialog->getOkBtn());
    // One entry with true shows two things: OK was told once, and the button was already loading
    // when the delegate heard of it.
    ASSERT_EQ(delegate_.okLoading, std::vector<bool>{true});

    // The same object goes up a second time. Displaying it must reset both the loading button and
    // the guard that lets one answer through per showing.
    dialog->display();
    EXPECT_FALSE(dialog->getOkBtn()->getIsLoading());
    tapNode(dialog->getCancelBtn());
    EXPECT_EQ(delegate_.answers, (std::vector<std::string>{"ok:move_room", "cancel:move_room"}));
}

TEST_F(ZQDialogViewTest, TextFieldKeepsTheTypedTextAndTheReturnKeyAnswersOk) {
    engine::RefPtr<ZQDialogView> dialog(ZQDialogView::createAsTextField(Size(1136, 640), Value("Đổi tên"), Value(""),
                                                                        Value("Huỷ"), Value("Ok")));
    dialog->setDelegate(&delegate_);
    // Text set before the dialog is displayed must still be in the box when editing begins.
    dialog->setTextForTextBox("old");
    EXPECT_EQ(dialog->getTextBox()->getText(), "old");
    dialog->display();
    // Displaying the dialog opens the text box for typing without a tap on it.
    EXPECT_TRUE(dialog->getTextBox()->isEditing());

    // The injected text replaces "old" instead of being added to it.
    dialog->getTextBox()->injectText("new name");
    EXPECT_EQ(dialog->getText(), "new name");
    dialog->getTextBox()->injectReturn();
    // No purpose was set on this dialog, so nothing follows the colon.
    EXPECT_EQ(delegate_.answers, std::vector<std::string>{"ok:"});
    EXPECT_EQ(delegate_.texts, std::vector<std::string>{"new name"});
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ZQDialogViewTest, AnErrorThatMustBeAcknowledgedShowsAsAnAlert) {
    // This call hands back no dialog, which is why the test searches the scene for it.
    ZQDialogView::displayErrorMessage(ZQErrorMessage{"Tài khoản đăng nhập nơi khác", "", true});
    ZQDialogView* dialog = testsupport::findFirst<ZQDialogView>(scene_);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getType(), ZQDialogViewType::Alert);
    EXPECT_NE(testsupport::findByText(dialog, "Tài khoản đăng nhập nơi khác"), nullptr);
    // The test sets no delegate here; OK must take the alert down all the same.
    tapNode(dialog->getOkBtn());
    EXPECT_EQ(testsupport::findFirst<ZQDialogView>(scene_), nullptr);
}

}  // namespace
