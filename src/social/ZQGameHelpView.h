#pragma once

#include "widgets/ZQModalView.h"

#include <string>

namespace engine {
class WebView;
}  // namespace engine

class ZQGame;
class ZQMinigame;

// "HƯỚNG DẪN": the server's rules page of a game and currency in a web view. The address is built
// only under the configured HTTP base, for the client's own game codes and currencies; anything else
// loads nothing.
class ZQGameHelpView : public ZQModalView {
public:
    static ZQGameHelpView* create(const engine::Size& size, ZQGame* game);
    static ZQGameHelpView* create(const engine::Size& size, ZQMinigame* minigame);

    // "<base>/game/<code>/help?currency_type=<currency>", or "" when the base is no http(s) address or
    // the code or currency is not one the client knows.
    static std::string helpUrl(const std::string& base, const std::string& gameCode, const std::string& currencyType);

    engine::WebView* getWebView() const { return webView_; }

private:
    bool initWithCodes(const engine::Size& size, const std::string& gameCode, const std::string& currencyType);

    engine::WebView* webView_ = nullptr;
};
