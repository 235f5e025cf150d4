/*
 * Adds the identifying members of a game, room or minigame to a request body. The body is taken by
 * value and returned, so calls can be nested, and a member of the same name is overwritten. The
 * records must not be null.
 */
#include "model/ZQRecordParams.h"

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
    // Qualified, because the parameter game hides the function of that name.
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

}  // namespace ZQRequestParams
