#include "games/baucua/ZQBCBetView.h"

#include "games/baucua/ZQBCChipView.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaLogic.h"
#include "kit/YWSprite.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

// The cells scale with the smaller screen ratio like every other length of the table: taken from
// the width they grow so tall on a wide screen that the lower row covers the chip bar, whose chips
// then take no tap.
float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

const char* ZQBCBetView::picturePathForBetCode(const std::string& betCode) {
    static const std::pair<const char*, const char*> pictures[] = {
        {"bau", "icon/game/bc_bau.png"}, {"cua", "icon/game/bc_cua.png"}, {"tom", "icon/game/bc_tom.png"},
        {"ca", "icon/game/bc_ca.png"},   {"ga", "icon/game/bc_ga.png"},   {"nai", "icon/game/bc_nai.png"},
    };
    for (const auto& [code, picture] : pictures) {
        if (betCode == code) return picture;
    }
    return nullptr;
}

ZQBCBetView* ZQBCBetView::create(const std::string& betCode) {
    auto* cell = new ZQBCBetView();
    if (!cell->initWithBetCode(betCode)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ZQBCBetView::initWithBetCode(const std::string& betCode) {
    if (!YWNode::init()) return false;
    const char* path = picturePathForBetCode(betCode);
    auto addPicture = [&]() {
        if (!path) return true;
        YWSprite* picture = YWSprite::createWithUrl(path);
        if (!picture) return false;
        picture->setContentSize(engine::Size(unit(100), unit(100)));
        ZQUtils::setHCenter(this, picture);
        ZQUtils::setY(picture, 0);
        addChild(picture);
        return true;
    };
    return initCell(betCode, engine::Size(unit(170), unit(130)), engine::Size(unit(170), unit(75)), addPicture);
}

ZQBauCuaGame* ZQBCBetView::getGame() const { return static_cast<ZQBauCuaGame*>(getChipGame()); }

void ZQBCBetView::setGame(ZQBauCuaGame* game) { setChipGame(game); }

void ZQBCBetView::updateView(ZQBauCuaGame* game, ZQRoom* room, const SeatPoints& seatPoints) {
    updateCell(game, room, seatPoints);
}

int64_t ZQBCBetView::totalAtBetCode() const {
    ZQBauCuaBetState* state = getGame() ? getGame()->getBetState() : nullptr;
    return state ? amountAtBetCode(state->totals) : 0;
}

// Two or three dice of the animal light the cell as one does.
bool ZQBCBetView::rollWinsBetCode() const {
    return getGame() && ZQBauCuaLogic::countRollContainBetCode(getGame()->roll, getBetCode()) > 0;
}

ZQXDChipView* ZQBCBetView::createChipView(const engine::Size& size, ZQRouletteChipColor color) const {
    return ZQBCChipView::create(size, color, getGame());
}

void ZQBCBetView::sendBet(int64_t amount) {
    // The socket client keeps the cell, its target, until the answer.
    ZQSocketClient::getInstance()->bauCuaAddBet(getGame(), getRoom(), getBetCode(), amount, this,
                                                [this](ZQJsonResponse* response) { responseCallback(response, nullptr); });
}
