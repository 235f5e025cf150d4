#pragma once

#include "games/common/ZQMinigameRecordListView.h"

#include <string>

// The player's own rounds of a minigame ("minigame_personal_record"). Each record gets the member
// "bet_code_string" before it is kept: for Sic Bo the display texts of the codes bet on, for the slots
// the bet per line.
class ZQMinigamePersonalRecordView : public ZQMinigameRecordListView {
public:
    static constexpr const char* kEmptyText = "Chưa chơi trận nào.";

    static ZQMinigamePersonalRecordView* create(ZQMinigame* minigame);
    bool init(ZQMinigame* minigame);

    // What the bets column of a record of the minigame shows.
    static std::string betCodeStringOf(const ZQMinigame& minigame, const json& record);

protected:
    void requestPage(const ZQRefreshableList::Page& page, const std::function<void(ZQJsonResponse*)>& callback) override;
    json convertRecord(const json& record) const override;
    float heightOfRow(const json& record) const override;
    engine::TableViewCell* rowForRecord(engine::TableViewCell* recycled, const engine::Size& size, const json& record,
                                        ssize_t idx) override;
};
