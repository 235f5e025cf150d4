/*
 * Supplies what sets this slot apart from the shared skin model: its code, title and icon, and the
 * pictures it needs. The picture names are kept in one list per folder, and skinAssetFiles joins
 * them into full paths.
 */
#include "games/slots/ZQMyNhanSlotGame.h"

namespace {

// The bars, buttons and help come from the poker skin's folder, the reels from the skin's own.
const std::vector<std::string>& sharedPictures() {
    // Built on the first call and then reused. The names carry no folder, since skinAssetFiles
    // puts it in front.
    static const std::vector<std::string> pictures = {
        "auto_spin_select_bg.png", "gold_bottombar.png", "blue_win_bg.png", "poker_slot_help_bg.png",
        "poker_slot_help_close_btn.png", "poker_slot_help_next_btn.png", "poker_slot_help_back_btn.png",
        "poker_slot_multiple_lbl.png", "test_play_lbl.png", "green_spin_btn.png", "green_spin_btn_i.png",
        "green_free_spin_btn.png", "green_free_spin_btn_i.png", "green_stop_auto_spin_btn.png",
        "green_stop_auto_spin_btn_i.png", "gold_text_bg.png", "gold_topbar.png", "gold_back_btn.png",
        "poker_slot_in_app_btn_i.png", "gold_leaderboard_btn.png", "gold_leaderboard_btn_i.png",
        "gold_info_btn.png", "gold_info_btn_i.png", "gold_test_play_btn.png", "gold_test_play_btn_i.png",
        "gold_real_play_btn.png", "gold_real_play_btn_i.png", "gold_double_line_text_bg.png",
        "gold_minus_btn.png", "gold_minus_btn_i.png", "gold_plus_btn.png", "gold_plus_btn_i.png",
        "poker_slot_jackpot.png", "poker_slot_bigwin.png", "poker_slot_bigwin_lbl_bg.png"};
    return pictures;
}

const std::vector<std::string>& ownPictures() {
    static const std::vector<std::string> pictures = {
        "mntq_help_1.png", "slot_bg.png", "queen_1.png", "queen_2.png", "queen_3.png",
        "queen_4.png", "queen_5.png", "panda.png", "potion.png"};
    return pictures;
}

}  // namespace

// The constructor is protected, so callers get the model here, through the inherited createSkin.
ZQMyNhanSlotGame* ZQMyNhanSlotGame::create() {
    return createSkin<ZQMyNhanSlotGame>();
}

bool ZQMyNhanSlotGame::init() {
    return initWithSkin("mntq_slot", "MỸ NHÂN", "icon/mntq.png");
}

// Shared pictures come first, then the skin's own: "queen_1.png" becomes
// "icon/mntq_slot/queen_1.png". A new picture must go into the list of the folder it lies in, or
// its path will point to the wrong place.
std::vector<std::string> ZQMyNhanSlotGame::skinAssetFiles() const {
    std::vector<std::string> files;
    for (const std::string& picture : sharedPictures()) files.push_back("icon/poker_slot/" + picture);
    for (const std::string& picture : ownPictures()) files.push_back("icon/mntq_slot/" + picture);
    return files;
}
