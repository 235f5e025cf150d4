#pragma once

#include "kit/YWNode.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class WebView;
}  // namespace engine

// The jackpot rules page of a game: the server's page "<http base>/jackpot/<game code>/help" in a
// web view. Hidden, the page keeps its web view (and what it loaded) off the scene.
class ZQJackpotHelpView : public YWNode {
public:
    static ZQJackpotHelpView* create(const std::string& gameCode);
    bool init(const std::string& gameCode);
    using YWNode::init;
    ~ZQJackpotHelpView() override;

    // The address of a game's rules page on a server base address.
    static std::string helpUrl(const std::string& base, const std::string& gameCode);

    // Shown, the web view is a child again; hidden, it is taken off (and kept).
    void setVisible(bool visible) override;

    engine::WebView* getWebView() const { return webView_.get(); }

private:
    engine::RefPtr<engine::WebView> webView_;
};
