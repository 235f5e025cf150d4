#pragma once

#include "games/slots/ZQPokerSlotSquareSlot.h"

#include <string>

// What tells the three slot skins apart on screen. Every slot view takes its skin's row and is the
// same code for "poker_slot", "queen_slot" and "mntq_slot" otherwise; each skin's named classes
// (ZQQueenSlotTopView, ZQMyNhanSlotBottomView, ...) fix their row.
struct ZQSlotSkin {
    enum class Mark { Icon, PlayerId, None };

    const char* gameCode;
    // The reel grid's game code: empty for the poker cards.
    const char* reelsGameCode;
    // Bars, buttons and help pages come from the server's HTTP base instead of the package.
    bool remotePictures;
    const char* background;
    bool remoteBackground;
    // The top-up button of the top bar shows (and is enabled again after each spin).
    bool showsTopUp;
    // The top bar's back button shows only when the full set of pictures had been downloaded by the
    // time the bar was built.
    bool backNeedsFullAssets;
    Mark mark;
    // A single help picture; empty: the numbered pages of the poker help with their arrows.
    const char* helpPicture;
    ZQSlotGrid (*idleReels)();

    // The lobby tile.
    float tileWidth;
    float tileHeight;
    const char* tilePicture;
    bool remoteTilePicture;
    bool tileShowsPools;
    // The tile downloads the skin's pictures before the game opens.
    bool tileDownloads;

    // The row of a game code; the poker row for any other code.
    static const ZQSlotSkin& of(const std::string& gameCode);
    static const ZQSlotSkin& poker() { return of("poker_slot"); }
};
