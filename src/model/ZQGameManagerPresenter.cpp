#include "model/ZQGameManagerPresenter.h"

#include "engine/base/Log.h"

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

void ZQGameManagerPresenter::showProgressHUD() {}

void ZQGameManagerPresenter::hideProgressHUD() {}

void ZQGameManagerPresenter::showConfirmation(const Confirmation& confirmation) {
    engine::log("dialog: %s", confirmation.title.c_str());
}

engine::Scene* ZQGameManagerPresenter::createRoomListScene(ZQGame* /*game*/, bool /*quickList*/) {
    return nullptr;
}
