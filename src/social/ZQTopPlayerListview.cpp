/*
 * Sets up the ranking table and connects it to the server. init places the headers, then gives the
 * list its row height, cell maker and page sender. When the list wants its page, the sender asks
 * the socket client for it, and the answer goes through getCallback back to the list together with
 * the page it belongs to.
 */
#include "social/ZQTopPlayerListview.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQTopPlayerCell.h"

#include "kit/YWLabel.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr engine::Color4B kHeaderColor{255, 255, 0, 255};

}  // namespace

ZQTopPlayerListview* ZQTopPlayerListview::create() { return engine::createInitialised<ZQTopPlayerListview>(); }

// The header's text picks its column, and the offsets 110, 250 and 330 match those in
// ZQTopPlayerCell::updateView, so the two must change together. A text not named here is treated
// as the last column, 70 from the right edge.
bool ZQTopPlayerListview::addHeader(const char* text) {
    YWLabel* label = ZQSocialLooks::label(text, ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, kHeaderColor);
    if (!label) return false;
    ZQUtils::setPaddingTop(this, label, v(20));
    // As a std::string the comparisons below look at the characters; with const char* they would
    // compare addresses.
    const std::string name(text);
    if (name == "TOP") {
        ZQUtils::setXCenter(label, h(110));
    } else if (name == "NGƯỜI CHƠI") {
        ZQUtils::setX(label, h(250));
    } else {
        ZQUtils::setPaddingRight(this, label, h(name == "SỐ DƯ GEM" ? 330 : 70));
    }
    addChild(label);
    return true;
}

bool ZQTopPlayerListview::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(h(979), v(400)));
    for (const char* header : {"TOP", "NGƯỜI CHƠI", "SỐ DƯ GEM", "NGÀY ĐĂNG KÝ"}) {
        if (!addHeader(header)) return false;
    }
    list_ = ZQRefreshableList::create(engine::Size(h(979), v(350)));
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    // Goes with the fixed offset 0 in the request below: a further page would only bring the same
    // entries again.
    list_->setLoadsFurtherPages(false);
    list_->setEmptyText("Chưa có xếp hạng.");
    list_->setRowHeight([](const nlohmann::json& row, ssize_t) { return ZQTopPlayerCell::heightOfCell(row); });
    list_->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& size, const nlohmann::json& row,
                           ssize_t idx) {
        // A new cell starts with height 0; the real size is set below for new and recycled cells
        // alike.
        ZQTopPlayerCell* cell = ZQRefreshableList::reuseOrCreate<ZQTopPlayerCell>(recycled, engine::Size(size.width, 0));
        if (cell) {
            cell->setContentSize(size);
            cell->updateView(static_cast<std::size_t>(idx), row);
        }
        return cell;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) {
        // The page is copied into the callback, because the reference may no longer be valid when
        // the answer arrives.
        ZQSocketClient::getInstance()->getTopPlayerHistory(
            page.limit, 0, this, [this, page](ZQJsonResponse* response) { getCallback(page, response); });
    });
    ZQUtils::setHCenter(this, list_);
    addChild(list_);
    return true;
}

void ZQTopPlayerListview::getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    // Body and error are both passed on, which leaves it to the list to tell them apart; without a
    // response the list is not called.
    if (response) list_->takeAnswer(page, response->getResponse(), response->getError());
}
