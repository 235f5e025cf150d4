/*
 * Builds the create-room panel and turns its choices into a request to the game manager. The
 * slider holds the bet, and each change it reports rewrites the label above it. A press copies
 * bet, seats and password into a draft room, which goes to the game manager with a callback. The
 * button stays in its loading state until that callback, and this also blocks a second request.
 */
#include "lobby/ZQCreateRoomView.h"

#include "engine/ui/CreateWith.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyStepper.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQHorBetSlider.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <algorithm>
#include <climits>

namespace {

// Lists the seat numbers to offer, from the game's minimum but at least 2 up to its maximum. A
// minimum of 1 and a maximum of 4 give 2, 3, 4; a maximum below 2 gives an empty list.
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
    // A null game gives an empty list here instead of being dereferenced; the next line refuses
    // both a null game and one without bet levels.
    const std::vector<int64_t> bets = game ? game->getPossibleMinBets() : std::vector<int64_t>();
    if (!game || bets.empty() || !initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    game_ = game;
    YWLabel* title = ZQLobbyForms::createLabel("TẠO PHÒNG", 32);
    betLabel_ = ZQLobbyForms::createLabel("", 26);
    betSlider_ = ZQHorBetSlider::create(
        engine::Size(ZQViewUtils::sizeForXSize(kSliderWidth), ZQViewUtils::sizeForYSize(kSliderHeight)), kSliderBarFile,
        kSliderKnobFile, bets);
    seatStepper_ =
        ZQLobbyStepper::create(seatCounts(game), [](int32_t seats) { return std::to_string(seats) + " người"; });
    passwordField_ = ZQLobbyForms::createTextField("Mật khẩu (không bắt buộc)", true);
    createBtn_ = ZQLobbyForms::createButton("TẠO PHÒNG", ZQLobbyForms::kButtonFile, engine::Size(420, 64),
                                            [this] { createPressed(); });
    if (!title || !betLabel_ || !betSlider_ || !seatStepper_ || !passwordField_ || !createBtn_) return false;
    betSlider_->setName("betSlider");
    betSlider_->getKnob()->setName("betKnob");
    betSlider_->setDelegate(this);
    // A level the player cannot cover is refused with the bet cap's banner.
    const ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    // The money is read in the game's own currency. No signed-in player counts as 0, and a
    // negative balance is raised to 0 below.
    const int64_t money = player ? player->getMoney(game->getCurrencyType()) : 0;
    betSlider_->setMinMax(std::max<int64_t>(money, 0), game);
    seatStepper_->setValue(game->getDefaultNumberOfPlayers());
    ZQLobbyForms::placeRow(getContentNode(), title, 30);
    ZQLobbyForms::placeRow(getContentNode(), betLabel_, 105);
    ZQLobbyForms::placeRow(getContentNode(), betSlider_, 155);
    ZQLobbyForms::placeRow(getContentNode(), seatStepper_, 235);
    ZQLobbyForms::placeRow(getContentNode(), passwordField_, 320);
    ZQLobbyForms::placeRow(getContentNode(), createBtn_, 420);
    // The label was placed empty, so this gives it its first text and centres it; it reads the
    // slider and so follows the slider's setup.
    showBet();
    return true;
}

void ZQCreateRoomView::sliderDidChange(ZQHorBetSlider*, int64_t) {
    showBet();
}

void ZQCreateRoomView::showBet() {
    betLabel_->setString("Cược " + ZQUtils::formatMoney(betSlider_->getBet()));
    betLabel_->sizeToFit();
    ZQUtils::setHCenter(getContentNode(), betLabel_);
}

void ZQCreateRoomView::createPressed() {
    if (createBtn_->getIsLoading() || betSlider_->getBet() <= 0) return;
    ZQRoom* draft = ZQRoom::createListed(game_);
    if (!draft) return;
    draft->setRequirement(betSlider_->getBet());
    draft->setMaxNumberOfPlayers(seatStepper_->getValue());
    draft->setPassword(engine::Value(passwordField_->getText()));
    // Stored before the request is sent, so the chosen bet is remembered even if the server
    // refuses the room.
    ZQPlayerManager::getInstance()->setLastSetRequirement(draft->getRequirement());
    createBtn_->runLoadingAnimation();
    ZQGameManager::getInstance()->createRoom(game_, draft, this,
                                             [this](ZQJsonResponse* answer) { createRoomCallback(answer); });
}

// The game manager shows the new room's table, or the error.
void ZQCreateRoomView::createRoomCallback(ZQJsonResponse* answer) {
    createBtn_->endLoadingAnimation();
    // A null or failed answer keeps the panel open with the player's choices, ready for another
    // press.
    if (answer && answer->isSuccess()) closePressed();
}
