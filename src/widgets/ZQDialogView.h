#pragma once

#include "widgets/ZQModalView.h"

#include "engine/base/Value.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {
class EditBox;
}

class YWLabel;
class ZQDialogViewDelegate;
struct ZQErrorMessage;

enum class ZQDialogViewType { Alert, Confirmation, TextField, Password };

// A modal dialog: a title, a message, for the text forms a one-line text box, and an OK button (with a
// cancel button left of it, except for the alert). Each answer reaches the delegate once per showing:
// OK (or the keyboard's return key) runs the OK button's loading animation, tells didPressOk and
// removes the dialog; cancel does the same with its button and didPressCancel; the close button tells
// didPressCancel and removes the dialog. A removed dialog can be displayed again.
class ZQDialogView : public ZQModalView, public engine::EditBoxDelegate {
public:
    static ZQDialogView* createAsAlert(const engine::Size& size, const engine::Value& title,
                                       const engine::Value& message, const engine::Value& okText);
    static ZQDialogView* createAsConfirmation(const engine::Size& size, const engine::Value& title,
                                              const engine::Value& message, const engine::Value& cancelText,
                                              const engine::Value& okText);
    static ZQDialogView* createAsTextField(const engine::Size& size, const engine::Value& title,
                                           const engine::Value& message, const engine::Value& cancelText,
                                           const engine::Value& okText);
    // A text field whose text is hidden.
    static ZQDialogView* createAsPassword(const engine::Size& size, const engine::Value& title,
                                          const engine::Value& message, const engine::Value& cancelText,
                                          const engine::Value& okText);
    // An alert on the running scene with an error that the player must acknowledge.
    static void displayErrorMessage(const ZQErrorMessage& message);

    bool initWithType(ZQDialogViewType type, const engine::Size& size, const std::string& title,
                      const std::string& message, const std::string& cancelText, const std::string& okText);

    // Not owned.
    void setDelegate(ZQDialogViewDelegate* delegate) { delegate_ = delegate; }
    ZQDialogViewDelegate* getDelegate() const { return delegate_; }
    // What the owner uses the dialog for (for example "maintenance_alert").
    void setPurpose(const std::string& purpose) { purpose_ = purpose; }
    const std::string& getPurpose() const { return purpose_; }
    ZQDialogViewType getType() const { return type_; }

    // The kept text: what the player typed last, or what was put in the box.
    const std::string& getText() const { return text_; }
    void setTextForTextBox(const std::string& text);

    void okPressed();
    void cancelPressed();
    bool closePressed() override;

    ZQBtn* getOkBtn() const { return okBtn_; }
    ZQBtn* getCancelBtn() const { return cancelBtn_; }
    engine::EditBox* getTextBox() const { return textBox_; }
    YWLabel* getTitleLabel() const { return titleLabel_; }
    YWLabel* getMessageLabel() const { return messageLabel_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

private:
    enum class Answer { Ok, Cancel };
    void answer(Answer answer, ZQBtn* pressed);
    bool hasTextBox() const { return type_ == ZQDialogViewType::TextField || type_ == ZQDialogViewType::Password; }
    bool buildTexts(const std::string& title, const std::string& message);
    bool buildTextBox();
    bool buildButtons(const std::string& cancelText, const std::string& okText);
    ZQBtn* addButton(const std::string& text, const std::string& file, void (ZQDialogView::*pressed)());

    ZQDialogViewType type_ = ZQDialogViewType::Alert;
    ZQDialogViewDelegate* delegate_ = nullptr;
    std::string purpose_;
    std::string text_;
    bool answered_ = false;
    YWLabel* titleLabel_ = nullptr;
    YWLabel* messageLabel_ = nullptr;
    engine::EditBox* textBox_ = nullptr;
    ZQBtn* okBtn_ = nullptr;
    ZQBtn* cancelBtn_ = nullptr;
};
