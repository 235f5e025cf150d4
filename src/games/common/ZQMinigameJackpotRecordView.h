/*
 * Declares the list of jackpot wins, which adds its headings, its server request and its row type
 * to the paging and table handling of the base class.
 */
#pragma once

#include "games/common/ZQMinigameRecordListView.h"

// The jackpot winners of a minigame ("minigame_jackpot_record").
class ZQMinigameJackpotRecordView : public ZQMinigameRecordListView {
public:
    // init passes this on as the list's empty text.
    static constexpr const char* kEmptyText = "Chưa ai trúng jackpot.";

    static ZQMinigameJackpotRecordView* create(ZQMinigame* minigame);
    bool init(ZQMinigame* minigame);

protected:
    void requestPage(const ZQRefreshableList::Page& page, const std::function<void(ZQJsonResponse*)>& callback) override;
    float heightOfRow(const json& record) const override;
    engine::TableViewCell* rowForRecord(engine::TableViewCell* recycled, const engine::Size& size, const json& record,
                                        ssize_t idx) override;
};
