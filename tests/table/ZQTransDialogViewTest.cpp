/*
 * Checks the confirmation dialog: what its buttons and its close action report, and how it is laid
 * out. The fixture's helper builds a dialog, attaches the delegate and displays it, and the tests
 * then press a button or read positions. A delegate is called first and the dialog leaves its
 * parent afterwards, an order the recorded calls make visible.
 */
#include "TableFixture.h"

#include "table/ZQTransDialogView.h"
#include "table/ZQTransDialogViewDelegate.h"

#include "kit/YWLabel.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingDelegate : public ZQTransDialogViewDelegate {
public:
    void didPressOk(ZQTransDialogView* dialog) override { record("ok", dialog); }
    void didPressCancel(ZQTransDialogView* dialog) override { record("cancel", dialog); }
    void record(const std::string& what, ZQTransDialogView* dialog) {
        // The parent is looked up during the call, so the entry tells whether the dialog was still
        // on screen at that moment. Reading the message as well proves that the dialog's data is
        // still usable then.
        calls.push_back(what + (dialog->getParent() ? " on screen" : " gone") + " " + dialog->getMessage().asString());
    }
    std::vector<std::string> calls;
};

class TransDialogTest : public TableFixture {
protected:
    // The delegate may be null. It is set before the dialog is displayed, and one frame has run by
    // the time the caller gets the dialog.
    ZQTransDialogView* show(ZQTransDialogViewDelegate* delegate) {
        ZQTransDialogView* dialog = ZQTransDialogView::createAsConfirmation(
            engine::Director::getInstance()->getVisibleSize(), engine::Value("Hidden title"),
            engine::Value("Bạn có muốn bán cái?"), engine::Value("Không"), engine::Value("Có"));
        dialog->setDelegate(delegate);
        dialog->display();
        testsupport::nextFrame();
        return dialog;
    }
};

TEST_F(TransDialogTest, ButtonsTellTheDelegateWhileOnScreenThenClose) {
    struct Case { const char* name; bool ok; bool close; const char* call; };
    for (const Case& c : {Case{"ok", true, false, "ok on screen Bạn có muốn bán cái?"},
                          Case{"cancel", false, false, "cancel on screen Bạn có muốn bán cái?"},
                          Case{"close action", false, true, "cancel on screen Bạn có muốn bán cái?"}}) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        ZQTransDialogView* dialog = show(&delegate);
        // Closing takes the dialog off its parent, which may have held the last reference. This
        // one keeps it alive for the getParent check below.
        engine::RefPtr<ZQTransDialogView> hold(dialog);
        if (c.close) {
            dialog->closePressed();
        } else {
            tapNode(c.ok ? dialog->getOkBtn() : dialog->getCancelBtn());
        }
        // Comparing the whole list also rules out a second call for the same press.
        EXPECT_EQ(delegate.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(TransDialogTest, WithoutDelegateAButtonStillCloses) {
    ZQTransDialogView* dialog = show(nullptr);
    engine::RefPtr<ZQTransDialogView> hold(dialog);
    tapNode(dialog->getOkBtn());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(TransDialogTest, LayoutShowsTheMessageBandAndButtonsButNoTitle) {
    ZQTransDialogView* dialog = show(nullptr);
    // The title is stored and can be read back, but no node displays it.
    EXPECT_EQ(testsupport::findByText(dialog, "Hidden title"), nullptr);
    EXPECT_EQ(dialog->getTitle().asString(), "Hidden title");
    YWLabel* band = dialog->getMessageLabel();
    EXPECT_EQ(band->getString(), "Bạn có muốn bán cái?");
    EXPECT_FLOAT_EQ(band->getContentSize().width, 1015);
    EXPECT_FLOAT_EQ(band->getContentSize().height, 90);
    // The band is centred in the width of 1136, so it starts at 60.5.
    EXPECT_FLOAT_EQ(band->getPositionX(), (1136 - 1015) / 2.0f);
    ZQBtn* ok = dialog->getOkBtn();
    ZQBtn* cancel = dialog->getCancelBtn();
    // The buttons line up from the right: OK ends 20 before the edge, at 1116, and Cancel ends 20
    // before OK begins.
    EXPECT_FLOAT_EQ(ok->getPositionX() + ok->getContentSize().width, 1136 - 20);
    EXPECT_FLOAT_EQ(cancel->getPositionX() + cancel->getContentSize().width, ok->getPositionX() - 20);
    EXPECT_FLOAT_EQ(ok->getPositionY(), 10);
    EXPECT_EQ(ok->getText(), "Có");
    EXPECT_EQ(cancel->getText(), "Không");
    // The button took its text when it was built, so a later change does not reach a dialog
    // already displayed.
    dialog->setOkText(engine::Value("Later"));
    EXPECT_EQ(ok->getText(), "Có");
}

}  // namespace
