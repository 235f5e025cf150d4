#include "model/ZQGameManagerPresenter.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQProgressHUDView.h"

void ZQGameManagerPresenter::showMessage(const std::string& title, const std::string& subtitle) {
    engine::log("banner: %s %s", title.c_str(), subtitle.c_str());
}

void ZQGameManagerPresenter::showErrorMessage(const std::string& text) {
    engine::log("error banner: %s", text.c_str());
}

void ZQGameManagerPresenter::showInviteToRoomMessage(ZQRoom* /*room*/, ZQPlayer* /*inviter*/,
                                                     BannerCallback /*callback*/) {
    engine::log("invitation banner not shown: no banner presenter");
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
    if (!dialog) return;
    dialog->setDelegate(delegate);
    dialog->display();
}

engine::Scene* ZQGameManagerPresenter::createRoomListScene(ZQGame* /*game*/, bool /*quickList*/) {
    return nullptr;
}
