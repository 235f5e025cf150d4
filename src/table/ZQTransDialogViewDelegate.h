/*
 * Receives a dialog's OK and Cancel presses; both handlers do nothing unless overridden.
 */
#pragma once

class ZQTransDialogView;

class ZQTransDialogViewDelegate {
public:
    virtual ~ZQTransDialogViewDelegate() = default;
    virtual void didPressOk(ZQTransDialogView* /*dialog*/) {}
    virtual void didPressCancel(ZQTransDialogView* /*dialog*/) {}
};
