#include "net/ZQRequestParams.h"

#include "engine/base/Vector.h"
#include "model/ZQCard.h"
#include "model/ZQGame.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"

namespace ZQRequestParams {

json game(const ZQGame* game, json extra) {
    extra["game_code"] = game->getGameCode().asString();
    extra["currency_type"] = game->getCurrencyType();
    return extra;
}

json room(const ZQGame* game, const ZQRoom* room, json extra) {
    extra["room_id"] = room->getId();
    return ZQRequestParams::game(game, std::move(extra));
}

json minigame(const ZQMinigame* minigame, json extra) {
    extra["game_code"] = minigame->getGameCode().asString();
    return minigameCurrency(minigame, std::move(extra));
}

json minigameCurrency(const ZQMinigame* minigame, json extra) {
    extra["currency_type"] = minigame->getCurrencyType();
    return extra;
}

json page(int32_t limit, int32_t offset, json extra) {
    extra["limit"] = limit;
    extra["offset"] = offset;
    return extra;
}

json cardStrings(const engine::Vector<ZQCard*>& cards) {
    json strings = json::array();
    for (const ZQCard* card : cards) strings.push_back(card->getCardString());
    return strings;
}

}  // namespace ZQRequestParams
