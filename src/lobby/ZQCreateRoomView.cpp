#include "lobby/ZQCreateRoomView.h"

#include "engine/ui/CreateWith.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyStepper.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

namespace {

std::vector<int32_t> seatCounts(const ZQGame* game) {
    std::vector<int32_t> counts;
    for (int32_t seats = std::max(game->getMinNumberOfPlayers(), 2); seats <= game->getMaxNumberOfPlayers(); ++seats) {
        counts.push_back(seats);
    }
    return counts;
}

}  // namespace

ZQCreateRoomView* ZQCreateRoomView::create(ZQGame* game) {
    return engine::createWith<ZQCreateRoomView>([&](ZQCreateRoomView* view) { return view->initWithGame(game); });
}

bool ZQCreateRoomView::initWithGame(ZQGame* game) {
    if (!game || !initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    game_ = game;
    YWLabel* title = ZQLobbyForms::createLabel("TẠO PHÒNG", 32);
    betStepper_ = ZQLobbyStepper::create(game->getPossibleMinBets(),
                                         [](int32_t bet) { return "Cược " + ZQUtils::formatMoney(bet); });
    seatStepper_ =
        ZQLobbyStepper::create(seatCounts(game), [](int32_t seats) { return std::to_string(seats) + " người"; });
    passwordField_ = ZQLobbyForms::createTextField("Mật khẩu (không bắt buộc)", true);
    createBtn_ = ZQLobbyForms::createButton("TẠO PHÒNG", ZQLobbyForms::kButtonFile, engine::Size(420, 64),
                                            [this] { createPressed(); });
    if (!title || !betStepper_ || !seatStepper_ || !passwordField_ || !createBtn_) return false;
    seatStepper_->setValue(game->getDefaultNumberOfPlayers());
    ZQLobbyForms::placeRow(getContentNode(), title, 30);
    ZQLobbyForms::placeRow(getContentNode(), betStepper_, 130);
    ZQLobbyForms::placeRow(getContentNode(), seatStepper_, 220);
    ZQLobbyForms::placeRow(getContentNode(), passwordField_, 310);
    ZQLobbyForms::placeRow(getContentNode(), createBtn_, 420);
    return true;
}

void ZQCreateRoomView::createPressed() {
    if (createBtn_->getIsLoading() || betStepper_->getValue() <= 0) return;
    ZQRoom* draft = ZQRoom::createListed(game_);
    if (!draft) return;
    draft->setRequirement(betStepper_->getValue());
    draft->setMaxNumberOfPlayers(seatStepper_->getValue());
    draft->setPassword(engine::Value(passwordField_->getText()));
    ZQPlayerManager::getInstance()->setLastSetRequirement(draft->getRequirement());
    createBtn_->runLoadingAnimation();
    ZQGameManager::getInstance()->createRoom(game_, draft, this,
                                             [this](ZQJsonResponse* answer) { createRoomCallback(answer); });
}

// The game manager shows the new room's table, or the error.
void ZQCreateRoomView::createRoomCallback(ZQJsonResponse* answer) {
    createBtn_->endLoadingAnimation();
    if (answer && answer->isSuccess()) closePressed();
}
