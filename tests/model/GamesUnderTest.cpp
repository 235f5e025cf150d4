// The games that this test program registers with the game manager.
#include "support/GameManagerFixture.h"

#include "app/ZQAppGames.h"

void registerGamesUnderTest() {
    ZQAppGames::install();
}
