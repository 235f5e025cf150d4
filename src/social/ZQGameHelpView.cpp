/*
 * Turns a game code and a currency into the address of a rules page and shows it under a title in
 * a modal view. Both create overloads reduce their object to those two strings and meet in
 * initWithCodes, so the view keeps no pointer to the game. helpUrl decides whether there is an
 * address at all. Its empty result is not an error: the view still opens, with nothing loaded.
 */
#include "social/ZQGameHelpView.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQMinigame.h"
#include "net/ZQServerConfig.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/WebView.h"

namespace {

bool isKnownCurrency(const std::string& currency) { return currency == "money" || currency == "test_money"; }

// A match at position 0 is required, so a scheme further inside the text does not count. The
// comparison is case-sensitive.
bool isWebBase(const std::string& base) {
    return base.rfind("http://", 0) == 0 || base.rfind("https://", 0) == 0;
}

// Everything but the unreserved characters as %XX.
std::string percentEncoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string encoded;
    // Reading each byte as unsigned keeps the table index below in range for bytes above 0x7F,
    // which a signed char would make negative.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High half first, then low: a space is 0x20 and gives "%20", the byte 0xC3 gives
            // "%C3". Text in UTF-8 is thus encoded byte by byte.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

std::string ZQGameHelpView::helpUrl(const std::string& base, const std::string& gameCode,
                                    const std::string& currencyType) {
    if (!isWebBase(base) || !ZQGameRegistry::shared().hasHelp(gameCode) || !isKnownCurrency(currencyType)) return std::string();
    // Slashes at the end of the base are dropped, however many there are, because the path added
    // below brings its own.
    std::string root = base;
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root + "/game/" + percentEncoded(gameCode) + "/help?currency_type=" + percentEncoded(currencyType);
}

ZQGameHelpView* ZQGameHelpView::create(const engine::Size& size, ZQGame* game) {
    return engine::createWith<ZQGameHelpView>([&](ZQGameHelpView* view) {
        // The null test comes first, so a missing game fails the creation before its code is read.
        return game && view->initWithCodes(size, game->getGameCode().asString(), game->getCurrencyType());
    });
}

ZQGameHelpView* ZQGameHelpView::create(const engine::Size& size, ZQMinigame* minigame) {
    return engine::createWith<ZQGameHelpView>([&](ZQGameHelpView* view) {
        return minigame && view->initWithCodes(size, minigame->getGameCode().asString(), minigame->getCurrencyType());
    });
}

bool ZQGameHelpView::initWithCodes(const engine::Size& size, const std::string& gameCode,
                                   const std::string& currencyType) {
    // Has to succeed before the content node is asked for, as everything below is laid out in that
    // node.
    if (!initWithSize(size)) return false;
    YWNode* content = getContentNode();
    YWLabel* title = ZQSocialLooks::title("HƯỚNG DẪN");
    webView_ = engine::WebView::create();
    if (!title || !webView_) return false;
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, ZQViewUtils::sizeForYSize(20));
    content->addChild(title);
    webView_->setAnchorPoint(engine::Vec2::ZERO);
    // The size is set before centring, which depends on the width. Of the 140 design units left
    // free in height, 20 lie above the title and 10 between title and page; the other 110 are for
    // the title itself and the space below the page.
    webView_->setContentSize(engine::Size(ZQUtils::getWidth(content) - ZQViewUtils::sizeForXSize(10),
                                          ZQUtils::getHeight(content) - ZQViewUtils::sizeForYSize(140)));
    ZQUtils::setHCenter(content, webView_);
    ZQUtils::setNodeUnderNode(title, webView_, ZQViewUtils::sizeForYSize(10));
    const std::string url = helpUrl(ZQServerConfig::getHttpBaseUrl(), gameCode, currencyType);
    if (!url.empty()) webView_->loadURL(url);
    content->addChild(webView_);
    return true;
}
