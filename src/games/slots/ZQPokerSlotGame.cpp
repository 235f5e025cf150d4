/*
 * Supplies what is particular to the poker skin, while the shared slot base runs the game. It
 * gives that base its code, title and icon, the list of picture files that make up the skin, and a
 * few hooks that only write to logs. The chip pictures stand apart: they are not in the skin's
 * list and are chosen by amount through the model's chip values.
 */
#include "games/slots/ZQPokerSlotGame.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "games/tienlen/ZQTienLenLogic.h"
#include "util/ZQLogMask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cinttypes>

namespace {

// Bounds the list a configuration can ask for; no skin has more than a handful of help pages.
constexpr int32_t kMaxHelpPages = 100;

// Built on the first call and shared afterwards, so callers get a reference and no copy. The names
// are relative to the skin's folder; the joker is listed here because the loops over suits and
// values do not produce it.
const std::vector<std::string>& fixedPictures() {
    static const std::vector<std::string> pictures = {
        "auto_spin_select_bg.png", "betline1_line.png", "betline2_line.png", "betline3_line.png",
        "betline4_line.png", "betline5_line.png", "betline1_box.png", "betline2_box.png", "betline3_box.png",
        "betline4_box.png", "betline5_box.png", "gold_bottombar.png", "blue_win_bg.png", "poker_slot_bg.png",
        "poker_slot_help_bg.png", "poker_slot_help_close_btn.png", "poker_slot_help_next_btn.png",
        "poker_slot_help_back_btn.png", "poker_slot_multiple_lbl.png", "poker_slot_reels_bg.png",
        "test_play_lbl.png", "green_spin_btn.png", "green_spin_btn_i.png", "green_free_spin_btn.png",
        "green_free_spin_btn_i.png", "green_stop_auto_spin_btn.png", "green_stop_auto_spin_btn_i.png",
        "poker_slot_scatter.png", "gold_text_bg.png", "gold_topbar.png", "gold_back_btn.png",
        "poker_slot_in_app_btn.png", "poker_slot_in_app_btn_i.png", "gold_leaderboard_btn.png",
        "gold_leaderboard_btn_i.png", "gold_info_btn.png", "gold_info_btn_i.png", "gold_test_play_btn.png",
        "gold_test_play_btn_i.png", "gold_real_play_btn.png", "gold_real_play_btn_i.png",
        "gold_double_line_text_bg.png", "gold_minus_btn.png", "gold_minus_btn_i.png", "gold_plus_btn.png",
        "gold_plus_btn_i.png", "card/joker.png", "poker_slot_icon.png", "poker_slot_jackpot.png",
        "poker_slot_bigwin.png", "poker_slot_bigwin_lbl_bg.png"};
    return pictures;
}

// The order is meaningful: the picture at an index belongs to the chip value at the same index.
const std::vector<std::string>& chipPictures() {
    static const std::vector<std::string> pictures = {
        "icon/game/player_chip_red.png", "icon/game/player_chip_blue.png", "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_green.png", "icon/game/player_chip_purple.png"};
    return pictures;
}

}  // namespace

ZQPokerSlotGame* ZQPokerSlotGame::create() {
    return createSkin<ZQPokerSlotGame>();
}

bool ZQPokerSlotGame::init() {
    return initWithSkin("poker_slot", "POKER SLOT", "icon/poker_slot_mini_icon.png");
}

// The fixed pictures, the 52 cards by suit then value, then the help pages.
std::vector<std::string> ZQPokerSlotGame::skinAssetFiles() const {
    const std::string folder = "icon/poker_slot/";
    std::vector<std::string> files;
    for (const std::string& picture : fixedPictures()) files.push_back(folder + picture);
    for (const std::string& suit : ZQTienLenLogic::suitsInOrder()) {
        for (const std::string& value : ZQTienLenLogic::valuesInOrder()) {
            files.push_back(folder + "card/" + suit + "_" + value + ".png");
        }
    }
    // Pages count from 1: a helpPage of 3 adds poker_slot_help1.png to poker_slot_help3.png. Zero
    // or less adds none, and anything above kMaxHelpPages stops at that limit.
    for (int32_t page = 1; page <= std::min(helpPage, kMaxHelpPages); ++page) {
        files.push_back(folder + "poker_slot_help" + std::to_string(page) + ".png");
    }
    return files;
}

// The crash report of the platform carries the last poker answers.
void ZQPokerSlotGame::logSpinAnswer(const nlohmann::json& answer) const {
    // The answer passes through the mask before it leaves for the crash log; keep that step when
    // changing the text.
    NativeHelper::getInstance()->logToCrashLog("pokerslotresult " + ZQLogMask::maskedDump(answer));
}

// Only writes a log line; no file is removed here.
void ZQPokerSlotGame::willClearOutdatedAssets() {
    engine::log("clean it up assets");
}

void ZQPokerSlotGame::didEnterTestMode() {
    engine::log("test money %" PRId64, testPlayerMoney);
}

std::string ZQPokerSlotGame::getChipFileNameFromBetAmount(int64_t amount) const {
    // Counts the chip values up to the first one above the amount, so chipValues must be in
    // ascending order. With 100, 500 and 1000, an amount of 700 covers two, and index 1 gives the
    // blue chip.
    size_t covered = 0;
    while (covered < chipValues.size() && chipValues[covered] <= amount) ++covered;
    // Black serves both ends: an amount below the smallest value or an empty list, and more
    // covered values than there are coloured pictures. It also keeps covered - 1 within the list.
    if (covered == 0 || covered > chipPictures().size()) return "icon/game/player_chip_black.png";
    return chipPictures()[covered - 1];
}
