/*
 * Shows jackpot winners as a paged list under five fixed headings. init gives the list its
 * callbacks for row height, row making and page requests. When the list wants a page, sendPage
 * asks the server, and the answer comes back through getCallback or getLoadMoreCallback into the
 * list, which holds the records.
 */
#include "games/bacay/ZQBaCayJackpotListView.h"

#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayJackpotCell.h"
#include "kit/YWLabel.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

// The headings' band above the rows.
constexpr float kHeadingBand = 50;

}  // namespace

ZQBaCayJackpotListView* ZQBaCayJackpotListView::create(ZQBaCayGame* game, float height) {
    return engine::createInitialised<ZQBaCayJackpotListView>(game, height);
}

bool ZQBaCayJackpotListView::init(ZQBaCayGame* game, float height) {
    if (!YWNode::init() || !game) return false;
    game_ = game;
    // The size must be set before the headings, which are placed by this node's right and top
    // edges.
    setContentSize(engine::Size(h(979), height));
    addHeading("THỜI GIAN", 48, 207, false);
    addHeading("NGƯỜI CHƠI", 260, 155, false);
    addHeading("PHÒNG", 420, 112, false);
    addHeading("BỘ BÀI", 542, 200, false);
    // For a heading from the right, 40 is the distance to the right edge, as for the amount in
    // ZQBaCayJackpotCell.
    addHeading("TỔNG THẮNG", 40, 180, true);
    // A height smaller than the heading band gives a list of height 0 and not a negative one.
    list_ = ZQRefreshableList::create(engine::Size(getContentSize().width, std::max(0.f, height - v(kHeadingBand))));
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setEmptyText(kEmptyText);
    list_->setRowHeight([](const nlohmann::json& record, ssize_t) { return ZQBaCayJackpotCell::heightOfCell(record); });
    list_->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& size, const nlohmann::json& record,
                           ssize_t) {
        // A recycled row still shows its former record, so updateView must run for it as for a new
        // one.
        auto* row = ZQRefreshableList::reuseOrCreate<ZQBaCayJackpotCell>(recycled, size);
        if (row) row->updateView(record);
        return row;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendPage(page); });
    ZQUtils::setHCenter(this, list_);
    addChild(list_);
    return true;
}

// A heading keeps to its column's width.
void ZQBaCayJackpotListView::addHeading(const char* text, float x, float width, bool fromRight) {
    YWLabel* label = YWLabel::createWithTTF(text, "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(26));
    if (!label) return;
    label->setTextColor(engine::Color4B(77, 222, 247, 255));
    label->sizeToFit();
    if (fromRight) {
        ZQUtils::setPaddingRight(this, label, h(x));
    } else {
        ZQUtils::setX(label, h(x));
    }
    ZQUtils::setPaddingTop(this, label, v(20));
    // The anchor is the edge the heading was placed by, so shrinking leaves that edge where it is.
    ZQUtils::shrinkToWidth(label, h(width), engine::Vec2(fromRight ? 1.f : 0.f, 0.5f));
    addChild(label);
}

// The socket client keeps the list alive until the answer, also after the panel closed.
void ZQBaCayJackpotListView::sendPage(const ZQRefreshableList::Page& page) {
    ZQSocketClient::getInstance()->bacayJackpotRecord(
        game_, page.limit, page.offset, this,
        ZQRefreshableList::answerTo(page, this, &ZQBaCayJackpotListView::getCallback,
                                    &ZQBaCayJackpotListView::getLoadMoreCallback));
}

void ZQBaCayJackpotListView::getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* answer) {
    // A null answer leaves the list and its rows untouched.
    if (!answer) return;
    list_->takeAnswer(page, answer->getResponse(), answer->getError());
}

// The list appends a further page to the records shown.
void ZQBaCayJackpotListView::getLoadMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* answer) {
    getCallback(page, answer);
}
