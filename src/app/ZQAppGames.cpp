/*
 * Fills the shared game registry, which ties a game's key to the functions that create its model
 * and its scene. Each entry is built as a temporary, given its settings by chained calls and then
 * handed to the registry, either as a table game or as a minigame. No game or scene is created
 * here; only the functions are stored for later use.
 */
#include "app/ZQAppGames.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayGameScene.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaGameScene.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhGameScene.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteGameScene.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboGameScene.h"
#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQMyNhanSlotGameScene.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQPokerSlotGameScene.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "games/slots/ZQQueenSlotGameScene.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuGameScene.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenGameScene.h"
#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachGameScene.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToGameScene.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameScene.h"
#include "model/ZQGameRegistry.h"
#include "screen/ZQScene.h"
#include "table/ZQGameScene.h"

// A new game needs its entry here, under a key of its own.
void ZQAppGames::install() {
    using Table = ZQGameRegistry::TableGame;
    using Minigame = ZQGameRegistry::Minigame;
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    // Emptying the registry first lets install() run again without entering the games twice.
    registry.clear();
    // These hand the registry functions of the table's scene class, so that it can ask which room
    // a scene shows by calling through them.
    registry.roomShownBy = ZQGameScene::roomShownBy;
    registry.taixiuRoomShownBy = ZQGameScene::taixiuRoomShownBy;

    // The lobby's tiles by their place; Mậu Binh, Roulette and Xì Tố are reached through an invitation
    // or a room the player already sits in.
    registry.addTableGame(Table{"tienlen", ZQTienLenGame::create, ZQTienLenGameScene::createScene}
                              .tileAt(1).withHelp());
    // Shares its scene with "tienlen"; only the function that creates the game differs. A change
    // to that scene therefore reaches both keys.
    registry.addTableGame(Table{"tienlen_solo", ZQTienLenGame::createSolo, ZQTienLenGameScene::createScene}
                              .tileAt(2).withHelp());
    // Comes from the same game class and scene as "bacay" further down, through a create function
    // of its own.
    registry.addTableGame(Table{"baicao", ZQBaCayGame::createBaiCao, ZQBaCayGameScene::createScene}
                              .tileAt(4).withHelp());
    registry.addTableGame(Table{"xidach", ZQXiDachGame::create, ZQXiDachGameScene::createScene}
                              .tileAt(5).withHelp());
    registry.addTableGame(Table{"maubinh", ZQMauBinhGame::create, ZQMauBinhGameScene::createScene}
                              .withHelp());
    // Roulette and "xocdia" are the two entries with a banker queue.
    registry.addTableGame(Table{"roulette", ZQRouletteGame::create, ZQRouletteGameScene::createScene}
                              .withHelp().withBankerQueue());
    registry.addTableGame(Table{"xocdia", ZQXocdiaGame::create, ZQXocdiaGameScene::createScene}
                              .tileAt(6).withHelp().withBankerQueue());
    // Places do not follow the order of these calls: this entry takes place 3 although 4, 5 and 6
    // are already given. Places 1 to 8 are each used once, so a new tile needs a free number or a
    // shift of the others.
    registry.addTableGame(Table{"bacay", ZQBaCayGame::create, ZQBaCayGameScene::createScene}
                              .tileAt(3).withHelp());
    registry.addTableGame(Table{"baucua", ZQBauCuaGame::create, ZQBauCuaGameScene::createScene}
                              .tileAt(7).withHelp());
    // Tài Xỉu's table stands over any other screen.
    registry.addTableGame(Table{"taixiu", ZQTaixiuGame::create, ZQTaixiuGameScene::createScene,
                                ZQTaixiuGameScene::create}
                              .tileAt(8).withHelp());
    registry.addTableGame(Table{"baixito", ZQBaiXiToGame::create, ZQBaiXiToGameScene::createScene}
                              .withHelp());

    // One entry can be offered under several names: "sicbo" and "sicbo_wheel" both belong to this
    // game, whose key stays "sicbo".
    registry.addMinigame(Minigame{"sicbo", ZQSicboGame::create, ZQSicboGameScene::createScene}
                             .offeredAs({"sicbo", "sicbo_wheel"}).withHelp());
    // The offered name is given even where it equals the key, as here and for "queen_slot".
    registry.addMinigame(Minigame{"poker_slot", ZQPokerSlotGame::create, ZQPokerSlotGameScene::createScene}
                             .offeredAs({"poker_slot"}).withHelp());
    registry.addMinigame(Minigame{"queen_slot", ZQQueenSlotGame::create, ZQQueenSlotGameScene::createScene}
                             .offeredAs({"queen_slot"}).withHelp());
    // Mỹ Nhân has no tile and no entry of its own.
    registry.addMinigame(Minigame{"mntq_slot", ZQMyNhanSlotGame::create, ZQMyNhanSlotGameScene::createScene}
                             .withHelp());
}
