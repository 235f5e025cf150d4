#pragma once

class ZQDialogView;

// Told which button of a dialog the player pressed; the dialog removes itself right after. A delegate
// with several dialogs tells them apart by ZQDialogView::getPurpose.
class ZQDialogViewDelegate {
public:
    virtual ~ZQDialogViewDelegate() = default;
    virtual void didPressOk(ZQDialogView* /*dialog*/) {}
    virtual void didPressCancel(ZQDialogView* /*dialog*/) {}
};
