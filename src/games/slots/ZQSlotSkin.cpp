/*
 * Keeps one constant row per skin and finds it by game code with a linear search.
 */
#include "games/slots/ZQSlotSkin.h"

#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQQueenSlotLogic.h"

const ZQSlotSkin& ZQSlotSkin::of(const std::string& gameCode) {
    using Mark = ZQSlotSkin::Mark;
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. The values are positional: they must follow the member order of the struct, and two
    // neighbouring flags swapped would still compile.
    static const ZQSlotSkin skins[] = {
        {"poker_slot", "", false, "icon/poker_slot/poker_slot_bg.png", true, false, false, Mark::Icon, "",
         ZQPokerSlotLogic::getRandomReels, 300, 479, "icon/game/poker_slot_btn.png", true, true, true},
        {"queen_slot", "queen_slot", false, "icon/bg_loading.png", false, true, true, Mark::PlayerId,
         "icon/queen_slot/ahtq_help_1.png", ZQQueenSlotLogic::getRandomReels, 260, 400, "icon/pelnor_fruit_slot.png",
         false, false, false},
        {"mntq_slot", "mntq_slot", true, "icon/bg_loading.png", true, false, false, Mark::None,
         "icon/mntq_slot/mntq_help_1.png", ZQQueenSlotLogic::getRandomReels, 260, 400, "icon/my_nhan_btn.png", false,
         false, true},
    };
    for (const ZQSlotSkin& skin : skins) {
        if (gameCode == skin.gameCode) return skin;
    }
    return skins[0];
}
