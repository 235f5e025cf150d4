// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQMyNhanSlotGameScene.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQPokerSlotGameScene.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "games/slots/ZQQueenSlotGameScene.h"

void registerGamesUnderTest() {
    // Each entry ties a game code to the factory of its model and the factory of its scene.
    // SlotModelTest looks the models up by these codes and casts them to these classes, so both
    // must stay in step.
    registerMinigames({{"poker_slot", ZQPokerSlotGame::create, ZQPokerSlotGameScene::createScene},
                       {"queen_slot", ZQQueenSlotGame::create, ZQQueenSlotGameScene::createScene},
                       {"mntq_slot", ZQMyNhanSlotGame::create, ZQMyNhanSlotGameScene::createScene}});
}
