/*
 * Shows the banker and the waiting players as table rows, with one button to join the queue and
 * one to leave it. initWithQueue builds the titles, table and buttons once, and updateView then
 * replaces the shared state (banker_, queue_, rowCount_, stopsAfterRound_) and reloads the table.
 * The table reads its rows back from that state through the data source methods. A tap starts a
 * spinner and calls the delegate, and the next updateView or endLoadingAnimationBtns stops it.
 */
#include "table/ZQOwnerListView.h"

#include "table/ZQOwnerCell.h"
#include "table/ZQOwnerListViewDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQOwnerListView* ZQOwnerListView::create(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue,
                                         bool stopsAfterRound) {
    return engine::createWith<ZQOwnerListView>(
        [&](ZQOwnerListView* list) { return list->initWithQueue(banker, queue, stopsAfterRound); });
}

ZQOwnerListView::~ZQOwnerListView() {
    // queue_ is still null when initWithSize failed, because the vector is allocated only after
    // that step.
    if (queue_) {
        queue_->clear();
        delete queue_;
    }
}

bool ZQOwnerListView::initWithQueue(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stopsAfterRound) {
    if (!initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    // Must exist before updateView runs at the end of this method, since that clears it without a
    // null check. The destructor deletes it.
    queue_ = new engine::Vector<ZQPlayer*>();
    if (!buildTitles()) return false;

    YWNode* content = getContentNode();
    Size contentSize = content->getContentSize();
    // rowCount_ is still 0 here, so a row count asked for during creation is zero. The height
    // leaves out y(300): with the table placed at y(100), y(200) remains above it for the title
    // and column heads.
    tableView_ = engine::TableView::create(this, Size(contentSize.width, contentSize.height - y(300)));
    if (!tableView_) return false;
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    ZQUtils::setPosition(tableView_, 0, y(100));
    content->addChild(tableView_);

    registerBtn_ = addButton("Đăng ký làm cái", "icon/green_btn.png", true);
    unregisterBtn_ = addButton("Huỷ đăng ký", "icon/pink_btn.png", false);
    if (!registerBtn_ || !unregisterBtn_) return false;
    // The two buttons mirror each other: one sits x(247) from the left edge, the other x(247) from
    // the right edge of the content.
    ZQUtils::setX(registerBtn_, x(247));
    ZQUtils::setPaddingRight(content, unregisterBtn_, x(247));
    // Comes last, because it stops the button spinners and reloads the table, so all of them
    // should be in place.
    updateView(banker, queue, stopsAfterRound);
    return true;
}

bool ZQOwnerListView::buildTitles() {
    YWNode* content = getContentNode();
    YWLabel* title = YWLabel::createWithBMFont("DANH SÁCH CHỜ LÀM CÁI", "fonts/titlefont.fnt");
    if (!title) return false;
    title->sizeToFit();
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, ZQViewUtils::sizeForMinScale(20));
    content->addChild(title);
    struct Header { const char* text; float left; };
    // Each left offset matches the one ZQOwnerCell::updateView uses for that column: 53 for the
    // order, 365 for the name, 642 for the status.
    for (const Header& header : {Header{"THỨ TỰ CHỜ", 53}, Header{"TÊN", 365}, Header{"TRẠNG THÁI", 642}}) {
        YWLabel* label = YWLabel::createWithTTF(header.text, "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(26));
        if (!label) return false;
        label->setTextColor(engine::Color4B(77, 222, 247, 255));
        label->sizeToFit();
        ZQUtils::setPaddingTop(content, label, y(150));
        ZQUtils::setX(label, x(header.left));
        content->addChild(label);
    }
    return true;
}

// Both buttons share the same size, font and height; the caller sets the horizontal place. The
// flag is captured by value because the tap comes long after this call has returned.
ZQBtn* ZQOwnerListView::addButton(const std::string& text, const char* picture, bool registering) {
    ZQBtn* button = ZQBtn::createWithSprite(Size(x(232), x(56)), text, picture);
    if (!button) return nullptr;
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::setY(button, y(40));
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [this, registering](engine::Touch* touch, engine::Event* event) {
                               return registering ? registerPressed(touch, event) : unregisterPressed(touch, event);
                           });
    getContentNode()->addChild(button);
    return button;
}

// Stops both spinners whichever button was tapped, so the caller need not remember which request
// was pending.
void ZQOwnerListView::endLoadingAnimationBtns() {
    if (registerBtn_) registerBtn_->endLoadingAnimation();
    if (unregisterBtn_) unregisterBtn_->endLoadingAnimation();
}

void ZQOwnerListView::updateView(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stopsAfterRound) {
    endLoadingAnimationBtns();
    // Copied first: the caller may hand in the list's own queue.
    engine::Vector<ZQPlayer*> waiting = queue;
    // The banker takes a row of his own: three waiting players and a banker give 4 rows, and the
    // same three without a banker give 3.
    rowCount_ = static_cast<int>(waiting.size()) + (banker ? 1 : 0);
    banker_ = banker;
    queue_->clear();
    for (ZQPlayer* player : waiting) queue_->pushBack(player);
    stopsAfterRound_ = stopsAfterRound;
    // Reloading comes after all the fields are set, because the data source methods answer from
    // them.
    if (tableView_) tableView_->reloadData();
}

ssize_t ZQOwnerListView::numberOfCellsInTableView(engine::TableView*) {
    return rowCount_;
}

Size ZQOwnerListView::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return Size(table->getViewSize().width, x(65));
}

engine::TableViewCell* ZQOwnerListView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; either way a new one is made.
    auto* cell = dynamic_cast<ZQOwnerCell*>(table->dequeueCell());
    if (!cell) cell = ZQOwnerCell::create(Size(table->getViewSize().width, x(65)));
    if (!cell) return nullptr;
    ZQPlayer* player = nullptr;
    std::string status = "Đang chờ";
    // Shifts the row past the banker. With a banker, row 2 reads queue_ entry 1 and shows order 3;
    // without one, row 2 reads entry 2 and still shows order 3.
    ssize_t queued = banker_ ? idx - 1 : idx;
    if (idx == 0 && banker_) {
        player = banker_;
        status = stopsAfterRound_ ? "Ngưng làm cái ván sau" : "Đang làm cái";
    } else if (queued >= 0 && queued < static_cast<ssize_t>(queue_->size())) {
        player = queue_->at(queued);
    }
    cell->updateView(player, static_cast<int>(idx) + 1, status);
    return cell;
}

bool ZQOwnerListView::registerPressed(engine::Touch*, engine::Event*) {
    // The spinner starts before the delegate is called, so a delegate that answers at once through
    // updateView can still stop it.
    registerBtn_->runLoadingAnimation();
    if (delegate_) delegate_->didPressRegister(this);
    return true;
}

bool ZQOwnerListView::unregisterPressed(engine::Touch*, engine::Event*) {
    unregisterBtn_->runLoadingAnimation();
    if (delegate_) delegate_->didPressUnregister(this);
    return true;
}
