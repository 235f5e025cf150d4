#pragma once

#include "widgets/ZQModalView.h"

#include "engine/base/Value.h"

#include <string>

class YWLabel;
class ZQBtn;
class ZQTransDialogViewDelegate;

// Only the confirmation form is built; the other forms are named for the server's dialog types.
enum ZQTransDialogViewType { ZQTransDialogViewTypeConfirmation = 0, ZQTransDialogViewTypeAlert = 1,
                             ZQTransDialogViewTypeTextField = 2, ZQTransDialogViewTypePassword = 3 };

// A yes/no question over the whole table: a lightly darkened screen, the message in a dark band
// across the middle and the two buttons at the bottom right. It closes itself after telling its
// delegate which button was pressed.
class ZQTransDialogView : public ZQModalView {
public:
    static ZQTransDialogView* createAsConfirmation(const engine::Size& size, const engine::Value& title,
                                                   const engine::Value& message, const engine::Value& cancelText,
                                                   const engine::Value& okText);

    bool closePressed() override;

    virtual ZQTransDialogViewType getType() const { return type_; }
    virtual void setType(ZQTransDialogViewType type) { type_ = type; }
    virtual const engine::Value& getTitle() const { return title_; }
    virtual void setTitle(const engine::Value& title) { title_ = title; }
    virtual const engine::Value& getMessage() const { return message_; }
    virtual void setMessage(const engine::Value& message) { message_ = message; }
    virtual const engine::Value& getCancelText() const { return cancelText_; }
    virtual void setCancelText(const engine::Value& text) { cancelText_ = text; }
    virtual const engine::Value& getOkText() const { return okText_; }
    virtual void setOkText(const engine::Value& text) { okText_ = text; }
    // What the dialog asks, for an owner with more than one kind of dialog.
    void setPurpose(const std::string& purpose) { purpose_ = purpose; }
    const std::string& getPurpose() const { return purpose_; }
    virtual ZQTransDialogViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that opens the dialog clears it when it closes it or goes.
    virtual void setDelegate(ZQTransDialogViewDelegate* delegate) { delegate_ = delegate; }

    ZQBtn* getOkBtn() const { return okBtn_; }
    ZQBtn* getCancelBtn() const { return cancelBtn_; }
    YWLabel* getMessageLabel() const { return messageLabel_; }

private:
    bool initAsConfirmation(const engine::Size& size);
    bool buildMessage();
    ZQBtn* addButton(const engine::Value& text, const char* picture, bool ok);
    void answer(bool ok, ZQBtn* pressed);

    ZQTransDialogViewType type_ = ZQTransDialogViewTypeConfirmation;
    engine::Value title_;
    engine::Value message_;
    engine::Value cancelText_;
    engine::Value okText_;
    std::string purpose_;
    ZQTransDialogViewDelegate* delegate_ = nullptr;
    ZQBtn* cancelBtn_ = nullptr;
    ZQBtn* okBtn_ = nullptr;
    YWLabel* messageLabel_ = nullptr;
};
