#include "app/ZQPlayerPanelHooks.h"

#include "social/ZQProfileView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerGridView.h"

namespace {

void openProfile(const engine::Size& size, ZQPlayer* player) {
    if (ZQProfileView* profile = ZQProfileView::create(size, player)) profile->display();
}

}  // namespace

void ZQPlayerPanelHooks::install() {
    ZQGameScene::SeatPanelHooks seats;
    seats.openProfile = openProfile;
    ZQGameScene::setSeatPanelHooks(seats);
    ZQPlayerGridView::setProfileOpener(openProfile);
}
