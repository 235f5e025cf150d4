/*
 * Fills a modal view with a title and the ranking list, both centred and stacked from the top of
 * its content node. The list does its own fetching, so nothing here handles data.
 */
#include "social/ZQTopPlayerView.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQTopPlayerListview.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQTopPlayerView* ZQTopPlayerView::create(const engine::Size& size) {
    return engine::createWith<ZQTopPlayerView>([&](ZQTopPlayerView* view) { return view->initWithViewSize(size); });
}

bool ZQTopPlayerView::initWithViewSize(const engine::Size& size) {
    // The base is set up before its content node is asked for.
    if (!initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQSocialLooks::title("TOP ĐẠI GIA");
    list_ = ZQTopPlayerListview::create();
    if (!title || !list_) return false;
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, ZQViewUtils::sizeForYSize(40));
    ZQUtils::setHCenter(content, list_);
    // The list is placed from the title's position, so the title must be placed first.
    ZQUtils::setNodeUnderNode(title, list_, ZQViewUtils::sizeForYSize(30));
    content->addChild(title);
    content->addChild(list_);
    return true;
}
