/*
 * Shows the modal with the card values and the GEM each one gives. init places the headings, a
 * refreshable list and a back button, and hands the list two functions: one fills a cell from a
 * JSON row, the other asks the server for the rates. The answer returns through
 * getPurchaseTypesCallback to the list together with the page it was asked for. The view is also
 * the list's refresh target and passes those events straight back to it.
 */
#include "shop/topup/ZQExchangeRateView.h"

#include "shop/ZQShopViews.h"
#include "shop/topup/ZQExchangeRateCell.h"

#include "kit/YWLabel.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using engine::Size;

ZQExchangeRateView* ZQExchangeRateView::create() {
    return engine::createInitialised<ZQExchangeRateView>();
}

bool ZQExchangeRateView::init() {
    if (!initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQShopViews::addTitle(content, "MỆNH GIÁ GEM", 40);
    YWLabel* valueHeading = ZQShopViews::createLabel("MỆNH GIÁ THẺ", ZQShopViews::kCondFont, 36, ZQShopViews::headingColor());
    YWLabel* gemHeading = ZQShopViews::createLabel("GEM NHẬN ĐƯỢC", ZQShopViews::kCondFont, 36, ZQShopViews::headingColor());
    list_ = ZQRefreshableList::create(Size(ZQViewUtils::sizeForXSize(1136), ZQViewUtils::sizeForYSize(350)));
    backBtn_ = ZQBtn::create(ZQShopViews::buttonSize(232, 56), "Quay về", "icon/yellow_btn.png");
    if (!title || !valueHeading || !gemHeading || !list_ || !backBtn_) return false;

    // The headings and the table stand in the modal itself, under the content node's title.
    const float titleBottom = ZQUtils::getY(content) + ZQUtils::getY(title);
    // The title's position counts from the content node, hence the sum above. Both headings then
    // have their top edge 30 below the title: with the title's bottom at 500 and a heading 40
    // high, y is 430 and the top 470.
    for (YWLabel* heading : {valueHeading, gemHeading}) {
        ZQUtils::setY(heading, titleBottom - ZQViewUtils::sizeForYSize(30) - ZQUtils::getHeight(heading));
        addChild(heading, 1);
    }
    // This heading is placed first because the next one depends on where it ends. If it is 200
    // wide it ends at 564, and 576 with the gap is less than 620, so 620 is used; if it is 260
    // wide, 636 wins.
    ZQUtils::setX(valueHeading, ZQViewUtils::sizeForXSize(364));
    // Above the GEM column, but never over the first heading in a wider font.
    ZQUtils::setX(gemHeading, std::max(ZQViewUtils::sizeForXSize(620),
                                       ZQUtils::getMaxX(valueHeading) + ZQViewUtils::sizeForXSize(12)));

    list_->setRowsKey("purchase_types");
    list_->setFixedRowHeight(ZQViewUtils::sizeForXSize(100));
    list_->setCellMaker([](engine::TableViewCell* recycled, const Size& size, const nlohmann::json& row, ssize_t) {
        // A recycled cell is used again where possible, and updateView overwrites both of its
        // texts, so nothing of the earlier row remains. A null cell is returned without being
        // filled.
        ZQExchangeRateCell* cell = ZQRefreshableList::reuseOrCreate<ZQExchangeRateCell>(recycled, size);
        if (cell) cell->updateView(ZQJson::getString(row, "purchase_code"), ZQJson::getInt64(row, "money"));
        return cell;
    });
    // The socket client keeps the modal alive until the answer, also after it closed.
    list_->setPageSender([this](const ZQRefreshableList::Page& page) {
        // The page is copied into the callback, since the reference is only good during this call
        // and the answer comes later.
        ZQSocketClient::getInstance()->getPurchaseTypes(
            "card", this, [this, page](ZQJsonResponse* answer) { getPurchaseTypesCallback(page, answer); });
    });
    list_->reportRefreshTo(this);
    ZQUtils::setHCenter(this, list_);
    // The list hangs from the heading's bottom edge, so the headings must already be in place.
    ZQUtils::setNodeUnderNode(valueHeading, list_, 0);
    addChild(list_, 1);

    ZQUtils::enableLblShadow(backBtn_->getLabel());
    backBtn_->setFont(ZQShopViews::kButtonFont, ZQViewUtils::fontSizeForSize(32));
    ZQUtils::setHCenter(this, backBtn_);
    ZQUtils::setY(backBtn_, ZQViewUtils::sizeForYSize(40));
    addChild(backBtn_, 1);
    ZQUtils::addTapForNode(backBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               // Closing can release the view, so it is held until the handler has
                               // returned.
                               engine::RefPtr<ZQExchangeRateView> self(this);
                               return closePressed();
                           });
    return true;
}

ZQExchangeRateView::~ZQExchangeRateView() {
    // The list may outlive the view if something else still holds it, so it must stop reporting to
    // an object that is gone. The check is there because init can return before the list is made.
    if (list_) list_->reportRefreshTo(nullptr);
}

// The view keeps no refresh state of its own; the list does the work for the start and the end of
// a refresh.
void ZQExchangeRateView::didStartRefreshing(YWRefreshControl* control) { list_->didStartRefreshing(control); }

void ZQExchangeRateView::didEndRefreshing(YWRefreshControl* control) { list_->didEndRefreshing(control); }

void ZQExchangeRateView::getPurchaseTypesCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    if (!response) return;
    if (response->isSuccess()) ZQUtils::printJson(response->getResponse());
    // Successes and failures both go to the list, with the page that tells it which request this
    // answers; only a success is printed first.
    list_->takeAnswer(page, response->getResponse(), response->getError());
}
