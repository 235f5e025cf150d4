/*
 * Copies a game's fixed description onto the game object, wrapping each text in an engine::Value.
 */
#include "table/ZQGameIdentity.h"

#include "model/ZQGame.h"

void applyGameIdentity(ZQGame* game, const ZQGameIdentity& identity) {
    game->setName(engine::Value(identity.name));
    game->setUppercaseFirstCharName(engine::Value(identity.uppercaseFirstCharName));
    game->setSuperShortName(engine::Value(identity.superShortName));
    game->setRuleShortText(engine::Value(identity.ruleShortText));
    game->setGameCode(engine::Value(identity.gameCode));
    game->setIconImageFileName(engine::Value(identity.iconImageFileName));
    game->setBgFileName(engine::Value(identity.bgFileName));
    // 0 is copied like any other length; only a negative number such as -1 leaves the game's own
    // value.
    if (identity.secondsForEachTurn >= 0) game->setSecondsForEachTurn(identity.secondsForEachTurn);
}
