/*
 * Supplies pictures, labels and column headings to views that share one set of art. A picture's
 * pixel size is looked up by file name in pixelSizeOf, used by sprite, and turned into scale
 * factors by scaledSprite. addHeadings makes each text through label, shrinks it if needed, and
 * then places it in its parent.
 */
#include "games/taixiu/ZQTaixiuViewParts.h"

#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Node.h"

#include <cctype>
#include <map>

namespace {

const std::map<std::string, engine::Size>& pixelSizes() {
    // The table is built on the first call and then shared, so it does not depend on the order in
    // which globals are initialised.
    static const std::map<std::string, engine::Size> sizes = {
        {"taixiu/tai_xiu_back.png", {653, 391}},
        {"taixiu/dish_border.png", {157, 158}},
        {"taixiu/dish_light_1.png", {157, 158}},
        {"taixiu/dish_light_2.png", {157, 158}},
        {"taixiu/dia.png", {88, 88}},
        {"taixiu/tai_text.png", {90, 62}},
        {"taixiu/xiu_text.png", {90, 62}},
        {"taixiu/list_roll_back.png", {460, 30}},
        {"taixiu/tai_roll.png", {26, 26}},
        {"taixiu/xiu_roll.png", {26, 26}},
        {"taixiu/gem_back.png", {200, 42}},
        {"taixiu/tai_xiu_open_time_back.png", {75, 42}},
        {"taixiu/history_back.png", {445, 130}},
        {"icon/money_icon.png", {60, 60}},
    };
    return sizes;
}

constexpr float kPlateSide = 130;
constexpr float kDieSide = 36;

}  // namespace

engine::Size ZQTaixiuViewParts::pixelSizeOf(const std::string& file) {
    auto found = pixelSizes().find(file);
    // Exact names are tried before the prefix rules below, so a listed picture keeps its own
    // entry.
    if (found != pixelSizes().end()) return found->second;
    // The shake frames "taixiu/<n>.png" and the dice "taixiu/tai_xiu_dice_<n>.png".
    if (file.rfind("taixiu/tai_xiu_dice_", 0) == 0) return engine::Size(kDieSide, kDieSide);
    // The prefix is 7 characters long, so file[7] is the first one after the slash. "taixiu/1.png"
    // has 12 characters and a digit there, so it gets 130 by 130. The cast is needed because
    // isdigit is undefined for negative char values.
    if (file.rfind("taixiu/", 0) == 0 && file.size() > 11 && std::isdigit(static_cast<unsigned char>(file[7]))) {
        return engine::Size(kPlateSide, kPlateSide);
    }
    return engine::Size::ZERO;
}

YWSprite* ZQTaixiuViewParts::sprite(const std::string& file) {
    return ZQWidgetPictures::namedSpriteOf(file, pixelSizeOf(file));
}

YWSprite* ZQTaixiuViewParts::scaledSprite(const std::string& file, const engine::Size& size) {
    YWSprite* picture = sprite(file);
    if (!picture) return nullptr;
    const engine::Size own = picture->getContentSize();
    picture->setAnchorPoint(engine::Vec2::ZERO);
    // An unknown picture may have no size, and this test avoids dividing by zero. An 88 by 88
    // picture asked to fill 176 by 44 gets the scales 2 and 0.5.
    if (own.width > 0 && own.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    return picture;
}

std::string ZQTaixiuViewParts::diceFile(int64_t face) { return "taixiu/tai_xiu_dice_" + std::to_string(face) + ".png"; }

void ZQTaixiuViewParts::placeAt(engine::Node* node, const engine::Vec2& anchor, const engine::Vec2& position) {
    // While this flag is on, a node is positioned by its lower-left corner whatever its anchor, so
    // it is turned off first.
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

YWLabel* ZQTaixiuViewParts::label(const std::string& text, const std::string& font, float size,
                                  const engine::Color4B& colour) {
    YWLabel* label = YWLabel::createWithTTF(text, font, size);
    if (!label) return nullptr;
    label->setTextColor(colour);
    label->sizeToFit();
    return label;
}

void ZQTaixiuViewParts::addHeadings(engine::Node* parent, const std::vector<Heading>& headings, const std::string& font,
                                    const engine::Color4B& colour, float top) {
    for (const Heading& heading : headings) {
        YWLabel* text = label(heading.text, font, ZQViewUtils::fontSizeForSize(26), colour);
        // A heading whose label cannot be made is left out, and the others still get their places.
        if (!text) continue;
        // Shrinking comes before placing, because the centred and right-aligned cases depend on
        // the final width.
        ZQSicboLabels::shrinkToFit(text, ZQViewUtils::sizeForXSize(heading.maxWidth), text->getContentSize().height);
        parent->addChild(text);
        const float at = ZQViewUtils::sizeForXSize(heading.at);
        switch (heading.place) {
            case Place::LEFT: ZQUtils::setX(text, at); break;
            case Place::CENTRE: ZQUtils::setXCenter(text, at); break;
            case Place::RIGHT: ZQUtils::setPaddingRight(parent, text, at); break;
        }
        // The top is already in screen points and is used as given, unlike the position and
        // maximum width, which are scaled here.
        ZQUtils::setPaddingTop(parent, text, top);
    }
}
