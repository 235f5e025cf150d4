/*
 * Builds and places the pieces that the leaderboard rows have in common, as static helpers that
 * keep no state. A row creates its labels and icons once, then on each update sends its texts
 * through showLeft, showCentred or showRight. All three go through setText first, because the text
 * decides how wide the label is before it is placed.
 */
#include "games/common/ZQMinigameCellParts.h"

#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQMinigame.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

YWLabel* ZQMinigameCellParts::label() {
    return YWLabel::createWithTTF("", kFont, ZQViewUtils::fontSizeForSize(kFontSize));
}

YWSprite* ZQMinigameCellParts::moneyIcon(ZQMinigame* minigame) {
    // A null minigame, or a currency type other than "money", gets the test money icon. Both sides
    // of the size use the height ratio, which keeps the icon square.
    const bool real = minigame && minigame->getCurrencyType() == "money";
    return ZQWidgetPictures::spriteOf(real ? "icon/money_icon.png" : "icon/test_money_icon.png",
                                      engine::Size(y(40), y(40)));
}

bool ZQMinigameCellParts::addSeparator(engine::Node* row) {
    YWSprite* separator = ZQWidgetPictures::spriteOf("icon/glow_separator.png", engine::Size(x(905), y(46)));
    if (!separator) return false;
    row->addChild(separator);
    ZQUtils::setHCenter(row, separator);
    ZQUtils::setY(separator, 0);
    return true;
}

std::string ZQMinigameCellParts::timeText(const nlohmann::json& record) {
    const std::string created = ZQJson::getString(record, "created_at");
    if (created.empty()) return std::string();
    return ZQUtils::formatTimeShowDateTime(ZQUtils::timeFromUTCDateStringFromServer(created));
}

// The text at the cell font, made smaller when it would pass its column.
void ZQMinigameCellParts::setText(YWLabel* label, const std::string& text, float maxWidth) {
    // Rows are reused, so the font goes back to full size first. Otherwise a label shrunk for a
    // long text would stay small for the next short one.
    label->setFontSize(ZQViewUtils::fontSizeForSize(kFontSize));
    label->setString(text);
    label->sizeToFit();
    // The height passed on is that of the label just fitted, so sizeToFit has to run before this.
    if (maxWidth > 0) ZQSicboLabels::shrinkToFit(label, x(maxWidth), ZQUtils::getHeight(label));
}

void ZQMinigameCellParts::showLeft(YWLabel* label, const std::string& text, float left, float bottom, float maxWidth) {
    setText(label, text, maxWidth);
    ZQUtils::setPosition(label, x(left), bottom);
}

void ZQMinigameCellParts::showCentred(YWLabel* label, const std::string& text, float centre, float bottom,
                                      float maxWidth) {
    setText(label, text, maxWidth);
    ZQUtils::setXCenter(label, x(centre));
    ZQUtils::setY(label, bottom);
}

void ZQMinigameCellParts::showRight(engine::Node* row, YWLabel* label, const std::string& text, float right,
                                    float bottom, float maxWidth) {
    setText(label, text, maxWidth);
    // The padding is measured to the label's right edge, so the text must already be set and
    // fitted.
    ZQUtils::setPaddingRight(row, label, x(right));
    ZQUtils::setY(label, bottom);
}

void ZQMinigameCellParts::placeIconBeside(engine::Node* icon, YWLabel* label, float gap) {
    // Call this once the label has its final text and position; a label changed afterwards would
    // leave the icon where it was.
    ZQUtils::setNodeToTheLeftOfNode(label, icon, x(gap));
    ZQUtils::setVCenterSameWithNode(label, icon);
}
