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

void ZQAppGames::install() {
    using Table = ZQGameRegistry::TableGame;
    using Minigame = ZQGameRegistry::Minigame;
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    registry.clear();
    registry.roomShownBy = ZQGameScene::roomShownBy;

    registry.addTableGame(Table{"tienlen", ZQTienLenGame::create, ZQTienLenGameScene::createScene, nullptr});
    registry.addTableGame(Table{"tienlen_solo", ZQTienLenGame::createSolo, ZQTienLenGameScene::createScene, nullptr});
    registry.addTableGame(Table{"baicao", ZQBaCayGame::createBaiCao, ZQBaCayGameScene::createScene, nullptr});
    registry.addTableGame(Table{"xidach", ZQXiDachGame::create, ZQXiDachGameScene::createScene, nullptr});
    registry.addTableGame(Table{"maubinh", ZQMauBinhGame::create, ZQMauBinhGameScene::createScene, nullptr});
    registry.addTableGame(Table{"roulette", ZQRouletteGame::create, ZQRouletteGameScene::createScene, nullptr});
    registry.addTableGame(Table{"xocdia", ZQXocdiaGame::create, ZQXocdiaGameScene::createScene, nullptr});
    registry.addTableGame(Table{"bacay", ZQBaCayGame::create, ZQBaCayGameScene::createScene, nullptr});
    registry.addTableGame(Table{"baucua", ZQBauCuaGame::create, ZQBauCuaGameScene::createScene, nullptr});
    registry.addTableGame(Table{"taixiu", ZQTaixiuGame::create, ZQTaixiuGameScene::createScene,
                                ZQTaixiuGameScene::create});
    registry.addTableGame(Table{"baixito", ZQBaiXiToGame::create, ZQBaiXiToGameScene::createScene, nullptr});

    registry.addMinigame(Minigame{"sicbo", ZQSicboGame::create, ZQSicboGameScene::createScene});
    registry.addMinigame(Minigame{"poker_slot", ZQPokerSlotGame::create, ZQPokerSlotGameScene::createScene});
    registry.addMinigame(Minigame{"queen_slot", ZQQueenSlotGame::create, ZQQueenSlotGameScene::createScene});
    registry.addMinigame(Minigame{"mntq_slot", ZQMyNhanSlotGame::create, ZQMyNhanSlotGameScene::createScene});
}
