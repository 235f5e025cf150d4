#include "games/slots/ZQMyNhanSlotGame.h"

ZQMyNhanSlotGame* ZQMyNhanSlotGame::create() {
    return createSkin<ZQMyNhanSlotGame>("mntq_slot");
}
