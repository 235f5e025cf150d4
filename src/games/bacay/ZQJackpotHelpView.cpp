/*
 * Shows a web page inside a node that swallows touches. init builds the address and starts loading
 * at once, and setVisible then moves the web view in and out of the children without giving it up.
 */
#include "games/bacay/ZQJackpotHelpView.h"

#include "net/ZQServerConfig.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/ui/WebView.h"

ZQJackpotHelpView* ZQJackpotHelpView::create(const std::string& gameCode) {
    return engine::createInitialised<ZQJackpotHelpView>(gameCode);
}

// The slash after the base is added here, so the base must come without one at its end.
std::string ZQJackpotHelpView::helpUrl(const std::string& base, const std::string& gameCode) {
    return base + "/jackpot/" + gameCode + "/help";
}

bool ZQJackpotHelpView::init(const std::string& gameCode) {
    if (!YWNode::init()) return false;
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(800), ZQViewUtils::sizeForYSize(420)));
    webView_ = engine::WebView::create();
    if (!webView_) return false;
    webView_->setContentSize(engine::Size(getContentSize().width, ZQViewUtils::sizeForYSize(380)));
    webView_->setPosition(0, 0);
    webView_->loadURL(helpUrl(ZQServerConfig::getHttpBaseUrl(), gameCode));
    addChild(webView_.get());
    return true;
}

// Defined here because the header only declares WebView, while releasing the RefPtr needs the full
// type.
ZQJackpotHelpView::~ZQJackpotHelpView() = default;

void ZQJackpotHelpView::setVisible(bool visible) {
    YWNode::setVisible(visible);
    // Null until init has made the web view, and after an init that failed before that.
    if (!webView_) return;
    webView_->setVisible(visible);
    if (visible && webView_->getParent() != this) {
        // webView_ holds its own reference, so the web view outlives its removal from the parent.
        webView_->removeFromParentAndCleanup(false);
        addChild(webView_.get());
    } else if (!visible && webView_->getParent()) {
        webView_->removeFromParentAndCleanup(false);
    }
}
