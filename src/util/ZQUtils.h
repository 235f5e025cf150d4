#pragma once

#include "engine/base/Types.h"
#include "util/ZQErrorMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Label;
class Touch;
class Event;
class EventDispatcher;
}  // namespace engine

class YWCircleSprite;
class YWLabel;

// Layout, touch, text, number, money and time helpers shared by every screen. Widget-kit nodes are
// positioned by their lower-left corner; the layout helpers work on content sizes and ignore scale.
class ZQUtils {
public:
    using json = nlohmann::json;
    using TapHandler = std::function<bool(engine::Touch*, engine::Event*)>;

    // --- Layout (lower-left positions in the parent's space, content sizes) ---
    static float getX(engine::Node* node);
    static float getY(engine::Node* node);
    static float getWidth(engine::Node* node);
    static float getHeight(engine::Node* node);
    static float getMaxX(engine::Node* node);
    static float getMaxY(engine::Node* node);
    static float getXCenter(engine::Node* node);
    static float getYCenter(engine::Node* node);
    static engine::Vec2 getCenter(engine::Node* node);
    static engine::Rect getRect(engine::Node* node);
    static engine::Rect rectOfNode(engine::Node* node);

    static void setX(engine::Node* node, float x);
    static void setY(engine::Node* node, float y);
    static void setPosition(engine::Node* node, float x, float y);
    static void setWidth(engine::Node* node, float width);
    static void setHeight(engine::Node* node, float height);
    static void setSize(engine::Node* node, float width, float height);
    static void setXCenter(engine::Node* node, float x);
    static void setYCenter(engine::Node* node, float y);

    static void setHCenter(engine::Node* parent, engine::Node* child);
    static void setVCenter(engine::Node* parent, engine::Node* child);
    static void setHCenterSameWithNode(engine::Node* reference, engine::Node* node);
    static void setVCenterSameWithNode(engine::Node* reference, engine::Node* node);
    static void setPaddingTop(engine::Node* parent, engine::Node* child, float distance);
    static void setPaddingRight(engine::Node* parent, engine::Node* child, float distance);
    static void setNodeUnderNode(engine::Node* reference, engine::Node* node, float gap);
    static void setNodeAboveNode(engine::Node* reference, engine::Node* node, float gap);
    static void setNodeToTheRightOfNode(engine::Node* reference, engine::Node* node, float gap);
    static void setNodeToTheLeftOfNode(engine::Node* reference, engine::Node* node, float gap);
    static void setPositionFromCenter(engine::Node* parent, engine::Node* child, const engine::Vec2& offset);
    static void setScaleToFitSize(engine::Node* node, const engine::Rect& rect, const engine::Size& size);
    static engine::Size sizeBiggerThanSize(const engine::Size& size, float margin);
    // Scales the node down (never up) to the width about the pivot; returns the width it shows.
    static float shrinkToWidth(engine::Node* node, float width, const engine::Vec2& pivot = engine::Vec2(0.5f, 0.5f));
    // From `node`'s space to the space of its ancestor `target` (positions added up to, not including, target).
    static engine::Vec2 translatePointToPointOfTarget(engine::Node* target, engine::Node* node, const engine::Vec2& point);
    // From `ancestor`'s space into `descendant`'s (the reverse of the above).
    static engine::Vec2 translatePointToPointOfSubTarget(engine::Node* descendant, engine::Node* ancestor,
                                                         const engine::Vec2& point);

    // --- Touch ---
    // Swallowing tap: claimed while the node (and its parents) are visible and, for a widget-kit node,
    // enabled, inside the node's rectangle widened around its centre to at least 100 x 100 design units,
    // where no clipping ancestor (scroll view, table view, clipping node) hides it.
    // Touch-down runs the node's tap feedback; the handler runs when the touch ends inside that area
    // less than 10 design units (vertical ratio) from where it began on both axes.
    static void addTapForNode(engine::Node* node, engine::EventDispatcher* dispatcher, TapHandler handler);
    // The same test without swallowing and without tap feedback, so that dragging a list is no tap.
    static void addTapForNodeInScrollView(engine::Node* node, engine::EventDispatcher* dispatcher, TapHandler handler);
    // The node absorbs every touch that begins inside its rectangle while it is visible.
    static void enableSwallowTouches(engine::Node* node, engine::EventDispatcher* dispatcher);
    static bool isNodeVisibleAndEnabled(engine::Node* node);
    // The rectangle (node space) that a tap must hit: the content rectangle widened to 100 x 100 design units.
    static engine::Rect tapAreaOfNode(engine::Node* node);

    // --- Numbers and money ---
    static std::string formatWithComma(int64_t value);
    // The value without its sign, grouped as formatWithComma groups it; the least 64-bit value too.
    static std::string formatMagnitudeWithComma(int64_t value);
    static std::string formatMoney(int64_t value);
    static std::string formatNumberCompact(int64_t value);
    static std::string formatMoneyCompact(int64_t value);
    // The value as "%.0f" writes it: the nearest whole number (exact halves to even) in all its
    // digits at any size, "inf" or "-inf" for an infinity.
    static std::string formatWholeNumber(double value);
    // The value rounded to the nearest whole number, halves away from zero, written in all its digits
    // ("0" for anything that rounds to zero, never "-0"), "inf" or "-inf" for an infinity.
    static std::string formatRoundedHalfAwayFromZero(double value);
    static int getVipLevelByPoints(int64_t points);
    // Index of the bet closest to the amount (first on ties), 0 for an empty list.
    static int getClosestPossibleBetIndex(int64_t amount, const std::vector<int64_t>& bets);
    static engine::Color3B colorTransform(const engine::Color3B& from, const engine::Color3B& to, float t);

    // Payment card codes: "<kind>_<value>" (for example "viettel_50").
    static std::string telcoFromPaymentCardCode(const std::string& code);
    static std::string compactRealMoneyValueFromPaymentCardCode(const std::string& code);
    static std::string realMoneyValueFromPaymentCardCode(const std::string& code);
    static std::string vndMoneyFromCardCode(const std::string& code);

    // --- Text ---
    static std::vector<std::string> splitString(const std::string& text, char separator);
    static std::string joinString(const std::vector<std::string>& items, char separator);
    static std::string joinStringByString(const std::vector<std::string>& items, const std::string& separator);
    static int countContainsByString(const std::string& text, const std::string& item);
    // Number of UTF-8 characters.
    static int stringLength(const std::string& text);
    // A byte budget: the text when it has at most maxLength - 3 bytes, otherwise its longest prefix of
    // whole UTF-8 characters within maxLength - 3 bytes and "...".
    static std::string cutLongString(const std::string& text, int maxLength);
    // Letters and digits from the system's secure random source (passwords, purchase payloads).
    static std::string generateRandomString(int length);
    static std::string stringFromJson(const json& value);
    static void printJson(const json& value);
    static void printSize(const engine::Size& size);
    static float heightOfText(const std::string& text, float width, const std::string& fontFile, float fontSize);

    // --- Cards (any list of card pointers with getCardString / getTranslatedValue / getTranslatedSuit) ---
    template <typename CardList>
    static std::string cardsStringTranslated(const CardList& cards);
    template <typename CardList>
    static bool isSameCards(const CardList& a, const CardList& b);
    template <typename CardList>
    static bool isSubSetOfCards(const CardList& cards, const CardList& subset);

    // --- Times (the server's dates are UTC) ---
    // "%Y-%m-%dT%H:%M:%SZ"; a text that does not parse gives a zeroed time.
    static std::tm timeFromUTCDateStringFromServer(const std::string& text);
    // The same reading; nothing for a text that is not a date of that form.
    static std::optional<std::tm> serverDate(const std::string& text);
    static int64_t utcSeconds(const std::tm& utcTime);
    static int64_t secondsUntilStringToTime(const std::tm& utcTime);
    static int64_t secondsUntilStringToTime(const std::tm& utcTime, int64_t now);
    static bool isTimeAfterCurrentTime(const std::tm& utcTime);
    static bool isTimeAfterCurrentTime(const std::tm& utcTime, int64_t now);
    static std::string formatTimeShowDateTime(const std::tm& utcTime);
    static std::string formatTimeShowOnlyDate(const std::tm& utcTime);
    static std::string timeAgoStringFromTime(const std::tm& utcTime);
    static std::string timeAgoStringFromTime(const std::tm& utcTime, int64_t now);
    static std::string timeUntilStringToTime(const std::tm& utcTime);
    static std::string timeUntilStringToTime(const std::tm& utcTime, int64_t now);
    static std::string timeUntilOnlyTimeStringToTime(const std::tm& utcTime);
    static std::string timeUntilOnlyTimeStringToTime(const std::tm& utcTime, int64_t now);

    // --- Labels and pictures ---
    // An opaque black shadow 1 design unit right and 1 down, without blur.
    static void enableLblShadow(engine::Label* label);
    static void enableLblShadow(YWLabel* label);
    // Makes the file the sprite's picture when it loads (a widget-kit sprite also drops a pending download).
    static void setImage(engine::Sprite* sprite, const std::string& file);
    // The avatar pictures of the package: "avatar/avatar1.png" to "avatar/avatar62.png".
    static constexpr int kPackagedAvatarCount = 62;
    // Whether the server's avatar value names one of them ("avatar1.png" to "avatar62.png").
    static bool isPackagedAvatarValue(const std::string& value);
    // Drops the circle's pending download; the packaged picture "avatar/<value>" for a value that names
    // one, otherwise (empty, or any other text from the server) "icon/gray_default.png".
    static void setAvatarImageWithValue(YWCircleSprite* circle, const std::string& avatarValue);
    template <typename Player>
    static void setAvatarImage(YWCircleSprite* circle, Player* player);

    // --- Errors ---
    // Logs the error, looks its "message" up in "plist/error_message.plist" and shows the text
    // (ZQUtilLinks).
    static void displayError(const json& error);
    // What displayError shows for an error object.
    static ZQErrorMessage errorMessageForError(const json& error);

private:
    template <typename T>
    static std::string textOf(const T& value);
};

template <typename T>
std::string ZQUtils::textOf(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(value);
    } else {
        return value.asString();
    }
}

template <typename CardList>
std::string ZQUtils::cardsStringTranslated(const CardList& cards) {
    std::vector<std::string> names;
    for (const auto& card : cards) {
        names.push_back(textOf(card->getTranslatedValue()) + " " + textOf(card->getTranslatedSuit()));
    }
    return joinStringByString(names, ", ");
}

template <typename CardList>
bool ZQUtils::isSameCards(const CardList& a, const CardList& b) {
    if (a.size() != b.size()) {
        return false;
    }
    auto it = b.begin();
    for (const auto& card : a) {
        if (textOf(card->getCardString()) != textOf((*it)->getCardString())) {
            return false;
        }
        ++it;
    }
    return true;
}

template <typename CardList>
bool ZQUtils::isSubSetOfCards(const CardList& cards, const CardList& subset) {
    if (cards.size() < subset.size()) {
        return false;
    }
    for (const auto& wanted : subset) {
        bool found = false;
        for (const auto& card : cards) {
            if (textOf(card->getCardString()) == textOf(wanted->getCardString())) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

template <typename Player>
void ZQUtils::setAvatarImage(YWCircleSprite* circle, Player* player) {
    setAvatarImageWithValue(circle, player ? textOf(player->getAvatarImageUrl()) : std::string());
}
