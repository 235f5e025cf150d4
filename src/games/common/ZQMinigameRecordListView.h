#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class ZQJsonResponse;
class ZQMinigame;

// The design the three lists of the minigame leaderboard share: 979 x 450, column headings 20 below
// the top, a refreshable list paging 20 records of the minigame's game code and currency, rows not
// tappable, further pages asked while fewer rows than the server's total are held. The lists differ in
// their request, headings, table height and place, and row class.
class ZQMinigameRecordListView : public YWNode {
public:
    using json = nlohmann::json;
    static constexpr int32_t kPageSize = 20;

    // Where a heading stands: its left edge at `at`, its centre at `at`, or its right edge `at` from
    // the list's right edge (design units).
    enum class Place { LEFT, CENTRE, RIGHT };
    struct Heading {
        std::string text;
        Place place;
        float at;
        // Design units; a longer heading gets a smaller font. 0 for no limit.
        float maxWidth = 0;
    };

    ZQMinigame* getMinigame() const { return minigame_; }
    ZQRefreshableList* getList() const { return list_; }
    // Nothing: the rows follow the answers.
    void updateView() {}

protected:
    // `tableHeight` and `tableBottom` in design units.
    bool initRecordList(ZQMinigame* minigame, const std::vector<Heading>& headings, const std::string& headingFont,
                        float tableHeight, float tableBottom, const std::string& emptyText);
    std::string gameCode() const;

    // Sends the request of the page with this view as retained target and `callback`.
    virtual void requestPage(const ZQRefreshableList::Page& page, const std::function<void(ZQJsonResponse*)>& callback) = 0;
    // A record as the list keeps it; as received by default.
    virtual json convertRecord(const json& record) const;
    virtual float heightOfRow(const json& record) const = 0;
    virtual engine::TableViewCell* rowForRecord(engine::TableViewCell* recycled, const engine::Size& size,
                                                const json& record, ssize_t idx) = 0;

private:
    void addHeading(const Heading& heading, const std::string& font);
    void takeAnswer(const ZQRefreshableList::Page& page, ZQJsonResponse* answer);

    ZQMinigame* minigame_ = nullptr;
    ZQRefreshableList* list_ = nullptr;
};
