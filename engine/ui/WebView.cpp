/*
 * Stores the latest address and counts loads; repeating the same address counts again.
 */
#include "engine/ui/WebView.h"

#include "engine/scene/Creation.h"

namespace engine {

WebView* WebView::create() { return createInitialised<WebView>(); }

void WebView::loadURL(const std::string& url) {
    url_ = url;
    ++loadCount_;
}

}  // namespace engine
