/*
 * Hands each request on to a static helper: banners and room-list scenes go to ZQScreenLinks, the
 * progress overlay to ZQProgressHUDView, and the confirmation is built here as a ZQDialogView. No
 * state is kept between calls, so a caller pairs showProgressHUD with hideProgressHUD itself, and
 * a player's choice comes back through the callback or the delegate.
 */
#include "model/ZQGameManagerPresenter.h"

#include "engine/scene/Director.h"
#include "model/ZQScreenLinks.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQProgressHUDView.h"

#include <utility>

void ZQGameManagerPresenter::showMessage(const std::string& title, const std::string& subtitle) {
    if (subtitle.empty()) {
        ZQScreenLinks::message(title);
    } else {
        ZQScreenLinks::titledMessage(title, subtitle);
    }
}

void ZQGameManagerPresenter::showErrorMessage(const std::string& text) {
    ZQScreenLinks::errorMessage(text);
}

void ZQGameManagerPresenter::showInviteToRoomMessage(ZQRoom* room, ZQPlayer* inviter, BannerCallback callback) {
    ZQScreenLinks::inviteToRoomMessage(room, inviter, nullptr, std::move(callback));
}

void ZQGameManagerPresenter::showProgressHUD() {
    ZQProgressHUDView::show();
}

void ZQGameManagerPresenter::hideProgressHUD() {
    ZQProgressHUDView::hide();
}

void ZQGameManagerPresenter::showConfirmation(const Confirmation& confirmation, ZQDialogViewDelegate* delegate) {
    ZQDialogView* dialog = ZQDialogView::createAsConfirmation(
        engine::Director::getInstance()->getVisibleSize(), engine::Value(confirmation.title),
        engine::Value(confirmation.message), engine::Value(confirmation.cancelText), engine::Value(confirmation.okText));
    // Without a dialog the delegate hears nothing, neither OK nor Cancel.
    if (!dialog) return;
    // Set before display, so the dialog has its delegate by the time a button can be pressed.
    dialog->setDelegate(delegate);
    dialog->display();
}

engine::Scene* ZQGameManagerPresenter::createRoomListScene(ZQGame* game, bool quickList) {
    return ZQScreenLinks::roomListScene(game, quickList);
}
