/*
 * Shows one of two pictures for a status and remembers the status; setStatus needs the dot that
 * initWithSize creates.
 */
#include "widgets/ZQOnlineStatusView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"

#include "engine/ui/CreateWith.h"

ZQOnlineStatusView* ZQOnlineStatusView::create(const engine::Size& size) {
    return engine::createWith<ZQOnlineStatusView>([&](ZQOnlineStatusView* view) { return view->initWithSize(size); });
}

bool ZQOnlineStatusView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    // The first picture matches the initial value of status_, so a new view is consistent before
    // setStatus is called.
    dot_ = ZQWidgetPictures::spriteOf(kOnlineFile, size);
    if (!dot_) {
        return false;
    }
    addChild(dot_);
    return true;
}

void ZQOnlineStatusView::setStatus(ZQOnlineStatus status) {
    status_ = status;
    // Any value other than offline shows the online picture.
    dot_->setImage(status == ZQOnlineStatusOffline ? kOfflineFile : kOnlineFile);
}
