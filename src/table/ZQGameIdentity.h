#pragma once

class ZQGame;

// The descriptive properties that a game object carries from its creation: titles, code, pictures
// and the turn length until the server's configuration replaces it.
struct ZQGameIdentity {
    const char* name;
    const char* uppercaseFirstCharName;
    const char* superShortName;
    const char* ruleShortText;
    const char* gameCode;
    const char* iconImageFileName;
    const char* bgFileName;
    // Below 0: the game keeps its default.
    int secondsForEachTurn;
};

void applyGameIdentity(ZQGame* game, const ZQGameIdentity& identity);
