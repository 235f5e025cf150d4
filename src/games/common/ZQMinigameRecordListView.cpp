/*
 * Holds what the record lists share: a line of headings above a paged table. A subclass calls
 * initRecordList once with its columns and sizes; from then on the table calls back for pages, row
 * heights and rows, which the subclass's overrides supply. A page travels from requestPage to
 * takeAnswer, there through convertRecord record by record, and then into the table with takeRows.
 */
#include "games/common/ZQMinigameRecordListView.h"

#include "engine/base/Ref.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "model/ZQMinigame.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kListWidth = 979;
constexpr float kListHeight = 450;
const engine::Color4B kHeadingColour(77, 222, 247, 255);

}  // namespace

bool ZQMinigameRecordListView::initRecordList(ZQMinigame* minigame, const std::vector<Heading>& headings,
                                              const std::string& headingFont, float tableHeight, float tableBottom,
                                              const std::string& emptyText) {
    if (!YWNode::init()) return false;
    minigame_ = minigame;
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(kListWidth), ZQViewUtils::sizeForYSize(kListHeight)));
    for (const Heading& heading : headings) addHeading(heading, headingFont);
    list_ = ZQRefreshableList::create(engine::Size(getContentSize().width, ZQViewUtils::sizeForYSize(tableHeight)));
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setEmptyText(emptyText);
    list_->setRowHeight([this](const json& record, ssize_t) { return heightOfRow(record); });
    list_->setCellMaker([this](engine::TableViewCell* recycled, const engine::Size& size, const json& record,
                               ssize_t idx) { return rowForRecord(recycled, size, record, idx); });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) {
        // The answer may come after the view has left the screen, so the callback holds a
        // reference that keeps the view alive until the callback itself is gone. The page is
        // copied along to tell the list which request is being answered.
        engine::RefPtr<ZQMinigameRecordListView> self(this);
        requestPage(page, [self, page](ZQJsonResponse* answer) { self->takeAnswer(page, answer); });
    });
    addChild(list_);
    ZQUtils::setHCenter(this, list_);
    ZQUtils::setY(list_, ZQViewUtils::sizeForYSize(tableBottom));
    return true;
}

void ZQMinigameRecordListView::addHeading(const Heading& heading, const std::string& font) {
    YWLabel* label = YWLabel::createWithTTF(heading.text, font, ZQViewUtils::fontSizeForSize(26));
    // A heading that cannot be created is left out, and the list is built without it.
    if (!label) return;
    label->setTextColor(kHeadingColour);
    label->sizeToFit();
    // A maxWidth of 0 means no limit. sizeToFit has run before, so the height passed on is that of
    // the full-size text.
    if (heading.maxWidth > 0) {
        ZQSicboLabels::shrinkToFit(label, ZQViewUtils::sizeForXSize(heading.maxWidth), ZQUtils::getHeight(label));
    }
    addChild(label);
    // What `at` measures depends on the place: the label's left edge, its centre, or the distance
    // from the view's right edge. A RIGHT heading at 190 ends at 979 - 190 = 789 design units.
    const float at = ZQViewUtils::sizeForXSize(heading.at);
    switch (heading.place) {
        case Place::LEFT: ZQUtils::setX(label, at); break;
        case Place::CENTRE: ZQUtils::setXCenter(label, at); break;
        case Place::RIGHT: ZQUtils::setPaddingRight(this, label, at); break;
    }
    ZQUtils::setPaddingTop(this, label, ZQViewUtils::sizeForYSize(20));
}

// The default keeps a record as it came; a subclass overrides this to add members its rows need.
ZQMinigameRecordListView::json ZQMinigameRecordListView::convertRecord(const json& record) const { return record; }

void ZQMinigameRecordListView::takeAnswer(const ZQRefreshableList::Page& page, ZQJsonResponse* answer) {
    // A failure is reported with its page as well, and no rows are passed on.
    if (!answer->isSuccess()) {
        list_->takeError(page, answer->getError());
        return;
    }
    json records = json::array();
    // Conversion happens once, before the list gets the rows, so the height and row callbacks both
    // see the converted record.
    for (const json& record : ZQJson::getArray(answer->getResponse(), "results")) records.push_back(convertRecord(record));
    list_->takeRows(page, records, ZQJson::getInt(answer->getResponse(), "total"));
}

std::string ZQMinigameRecordListView::gameCode() const {
    // A null minigame gives an empty code, so callers can compare codes without checking the
    // pointer first.
    return minigame_ ? minigame_->getGameCode().asString() : std::string();
}
