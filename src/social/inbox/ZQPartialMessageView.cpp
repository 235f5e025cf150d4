/*
 * Builds the inbox panel and feeds its list from the socket client. The window, the optional hint,
 * the list and the tap catcher are made in that order, because the list's place depends on the
 * hint's finished layout. For each page the list wants, the page sender passes limit and offset to
 * the client, and the answer comes back through one of two callbacks that both end in takeAnswer.
 * Coming on screen marks the messages as read, and closePressed takes the panel off its parent.
 */
#include "social/inbox/ZQPartialMessageView.h"

#include "social/ZQInboxMessageCell.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQRefreshableList.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQPartialMessageView* ZQPartialMessageView::create(const engine::Size& size) {
    return engine::createWith<ZQPartialMessageView>(
        [&](ZQPartialMessageView* panel) { return panel->initWithSize(size); });
}

bool ZQPartialMessageView::initWithSize(const engine::Size& size) {
    if (!ZQPartialView::init()) return false;
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf("icon/inbox_bg.png", engine::Size(h(532), v(547)));
    if (!background_) return false;
    background_->setName("inbox window");
    ZQUtils::setPaddingRight(this, background_, h(10));
    ZQUtils::setPaddingTop(this, background_, v(64));
    addChild(background_);
    // On other devices hintLabel_ stays null, which buildList takes to mean that there is no hint
    // to make room for.
    if (ZQPlayerManager::getInstance()->getDeviceType().asString() == "android") {
        // Wrapped within the window's inner edge (its frame is drawn inside the picture), which is narrower
        // than the line.
        hintLabel_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, 20);
        if (!hintLabel_) return false;
        // The limit is 500 - 20 = 480 design units, and it is set before the text that has to wrap
        // within it.
        hintLabel_->setMaxLineWidth(h(kListDesignWidth - 20));
        ZQSocialLooks::showWrappedText(hintLabel_, kAndroidHint);
        ZQUtils::setPaddingRight(this, hintLabel_, h(40));
        ZQUtils::setPaddingTop(this, hintLabel_, v(90));
        addChild(hintLabel_);
    }
    if (!buildList()) return false;
    tapCatcher_ = YWNode::create();
    if (!tapCatcher_) return false;
    // The catcher covers the whole panel, the list included, so closePressed has to sort out the
    // taps that belong to the list.
    tapCatcher_->setContentSize(size);
    tapCatcher_->setName("inbox outside");
    addChild(tapCatcher_);
    ZQUtils::addTapForNodeInScrollView(tapCatcher_, ZQSocialLooks::dispatcher(),
                                       [this](engine::Touch* touch, engine::Event* event) {
                                           return closePressed(touch, event);
                                       });
    return true;
}

// Under the hint when there is one; the list keeps its lower edge and gives up what the hint takes.
bool ZQPartialMessageView::buildList() {
    // Positions count from the bottom, so the panel's height less the hint's y is the distance
    // from the panel's top down to the hint, and 4 units of gap are added. At a vertical ratio of
    // 1, a hint ending 130 below the top gives max(110, 134) = 134. One ending at 100 gives 104,
    // and the list stays at 110.
    const float top = hintLabel_ ? std::max(v(kListDesignTop), ZQUtils::getHeight(this) - ZQUtils::getY(hintLabel_) + v(4))
                                 : v(kListDesignTop);
    // With top at 134 the height is 480 - (134 - 110) = 456, so the lower edge stays at 134 + 456
    // = 590, the same as 110 + 480 without a hint.
    const float height = v(kListDesignHeight) - (top - v(kListDesignTop));
    list_ = ZQRefreshableList::create(engine::Size(h(kListDesignWidth), height));
    if (!list_) return false;
    list_->setName("inbox list");
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setEmptyText("Không có tin nhắn.");
    list_->setRowHeight([](const nlohmann::json& message, ssize_t) { return ZQInboxMessageCell::heightOfCell(message); });
    list_->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& size, const nlohmann::json& message,
                           ssize_t) {
        // The height passed is 0 because a row's height depends on its message and is given to the
        // table by heightOfCell above.
        ZQInboxMessageCell* cell =
            ZQRefreshableList::reuseOrCreate<ZQInboxMessageCell>(recycled, engine::Size(size.width, 0));
        if (cell) cell->updateView(message);
        return cell;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) {
        ZQSocketClient::getInstance()->getInboxMessages(
            page.limit, page.offset, this,
            ZQRefreshableList::answerTo(page, this, &ZQPartialMessageView::getInboxMessagesCallback,
                                        &ZQPartialMessageView::getInboxMessagesLoadMoreCallback));
    });
    ZQUtils::setPaddingRight(this, list_, h(24));
    ZQUtils::setPaddingTop(this, list_, top);
    addChild(list_);
    return true;
}

// The list asks for its first page as it comes on screen; the messages are marked read after it,
// whatever that page brings.
void ZQPartialMessageView::onEnter() {
    ZQPartialView::onEnter();
    ZQPlayerManager::getInstance()->markReadAllMessages();
}

void ZQPartialMessageView::getInboxMessagesCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    // Without a response the list is told nothing. Otherwise it gets both the answer and the
    // error, and success is not checked here.
    if (response) list_->takeAnswer(page, response->getResponse(), response->getError());
}

// The list appends a further page to the rows shown.
void ZQPartialMessageView::getInboxMessagesLoadMoreCallback(const ZQRefreshableList::Page& page,
                                                            ZQJsonResponse* response) {
    getInboxMessagesCallback(page, response);
}

// Returns false for a tap on the list, which leaves the panel open. A call without a touch closes
// it, as there is no position to test.
bool ZQPartialMessageView::closePressed(engine::Touch* touch, engine::Event*) {
    // The list's rectangle is in the panel's coordinates, so the touch location is converted to
    // them before the test.
    if (touch && ZQUtils::getRect(list_).containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    // The parent may hold the last reference to the panel, so no member may be used after this
    // call.
    removeFromParent();
    return true;
}
