/*
 * Shows a compiled-in product list as a table and starts a store purchase when a row's button is
 * pressed. The table asks this view for the row count, size and cells, all answered from
 * products(). Each cell gets a handler that leads back to buy(), which passes the product code to
 * the native helper. The view is both data source and delegate of the table, so it detaches itself
 * when it is destroyed.
 */
#include "shop/topup/ZQIAPView.h"

#include "shop/ZQShopViews.h"
#include "shop/topup/ZQIAPCell.h"

#include "bridge/NativeHelper.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

#include <algorithm>

using engine::Size;

namespace {
float x(float design) { return ZQViewUtils::sizeForXSize(design); }
}  // namespace

const std::vector<ZQIAPView::Product>& ZQIAPView::products() {
    // Built once on the first call and then shared, so references into it stay valid between
    // calls. The price is display text only; buy() sends just the code.
    static const std::vector<Product> table = {
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.099", 20000, "22.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.299", 60000, "68.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.499", 100000, "113.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.999", 200000, "227.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.1499", 400000, "340.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.2499", 600000, "568.000 vnđ"},
        {"com.velquist.pelnor.fruit.slot.hu.thuong.pack.4999", 1200000, "1.136.000 vnđ"},
    };
    return table;
}

ZQIAPView* ZQIAPView::create() {
    return engine::createInitialised<ZQIAPView>();
}

bool ZQIAPView::init() {
    if (!YWNode::init()) return false;
    // Of the 450 design units of height the table takes 360 starting at 40, which leaves 50 at the
    // top for the two headings.
    setContentSize(Size(x(1136), ZQViewUtils::sizeForYSize(450)));
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    YWLabel* gemHeading = ZQShopViews::createLabel("TỔNG GEM BẠN NHẬN", ZQShopViews::kCondFont, 26, ZQShopViews::headingColor());
    YWLabel* priceHeading = ZQShopViews::createLabel("MỆNH GIÁ IN-APP", ZQShopViews::kCondFont, 26, ZQShopViews::headingColor());
    tableView_ = engine::TableView::create(this, Size(x(1136), ZQViewUtils::sizeForYSize(360)));
    if (!gemHeading || !priceHeading || !tableView_) return false;
    ZQUtils::setX(gemHeading, x(387));
    // Normally 604, the x of the buy buttons in the cells. A wide GEM heading pushes it right: one
    // ending at 620 puts the price heading at 632.
    ZQUtils::setX(priceHeading, std::max(x(604), ZQUtils::getMaxX(gemHeading) + x(12)));
    for (YWLabel* heading : {gemHeading, priceHeading}) {
        ZQUtils::setPaddingTop(this, heading, x(20));
        addChild(heading);
    }
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->setAnchorPoint(engine::Vec2::ZERO);
    ZQUtils::setHCenter(this, tableView_);
    ZQUtils::setY(tableView_, ZQViewUtils::sizeForYSize(40));
    addChild(tableView_);
    // Loaded last, once direction, fill order and delegate are set.
    tableView_->reloadData();
    return true;
}

ZQIAPView::~ZQIAPView() {
    // Null when init stopped before the table was created. Otherwise the table must not call back
    // into a view that is going away.
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void ZQIAPView::buy(const std::string& code) {
    // Each call generates its own payload of kPayloadLength characters.
    NativeHelper::getInstance()->purchaseAndroidIap(code, ZQUtils::generateRandomString(kPayloadLength));
}

ssize_t ZQIAPView::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(products().size());
}

Size ZQIAPView::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    // Seven rows of 70 need 490 design units against a view of 360, so at equal x and y scales the
    // list scrolls.
    return Size(table->getViewSize().width, x(70));
}

engine::TableViewCell* ZQIAPView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (idx < 0 || static_cast<size_t>(idx) >= products().size()) return nullptr;
    const Size size = tableCellSizeForIndex(table, idx);
    ZQIAPCell* cell = ZQRefreshableList::reuseOrCreate<ZQIAPCell>(table->dequeueCell(), size);
    if (!cell) return nullptr;
    const Product& product = products()[static_cast<size_t>(idx)];
    // Set on reused cells as well as new ones; updateView likewise overwrites the code, so a
    // recycled row buys the product it now shows.
    cell->setBuyHandler([this](const std::string& code) { buy(code); });
    cell->updateView(product.code, product.realMoney, product.money);
    return cell;
}
