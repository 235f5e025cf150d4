/*
 * Builds a badge of two labels, the chi text above the money text. The multiplier alone picks the
 * picture and the text colour of both; the change affects only the money text. The labels are made
 * and measured first, then stretched to a common size and stacked, and the node takes its own size
 * from the result.
 */
#include "games/maubinh/ZQMauBinhRowFigures.h"

#include "games/maubinh/ZQMauBinhLogic.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

#include <algorithm>
#include <cmath>

namespace {

struct Look {
    const char* background;
    engine::Color4B text;
};

// The pictures and text colours of the seats' result badges.
Look lookOf(float multiplier) {
    if (multiplier > 0) return {"icon/yellow_text_bg.png", engine::Color4B(0, 0, 0, 255)};
    if (multiplier < 0) return {"icon/pink_text_bg.png", engine::Color4B(0, 0, 0, 255)};
    // Zero ends up here, and so does a multiplier that is not a number, which matches the "Hoà" of
    // chiText.
    return {"icon/gray_text_bg.png", engine::Color4B(255, 255, 255, 255)};
}

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQMauBinhRowFigures* ZQMauBinhRowFigures::create(float multiplier, int64_t change) {
    return engine::createWith<ZQMauBinhRowFigures>(
        [&](ZQMauBinhRowFigures* figures) { return figures->initFigures(multiplier, change); });
}

std::string ZQMauBinhRowFigures::chiText(float multiplier) {
    if (multiplier == 0 || std::isnan(multiplier)) return "Hoà";
    const std::string count = std::to_string(ZQMauBinhLogic::wholeChi(multiplier));
    // A negative count already brings its minus sign from to_string, so only a win needs a sign
    // added.
    return (multiplier > 0 ? "+" : "") + count + " Chi";
}

std::string ZQMauBinhRowFigures::moneyText(int64_t change) {
    // A loss comes with its sign.
    return change > 0 ? "+" + ZQUtils::formatMoney(change) : ZQUtils::formatMoney(change);
}

bool ZQMauBinhRowFigures::initFigures(float multiplier, int64_t change) {
    if (!YWNode::init()) return false;
    const Look look = lookOf(multiplier);
    // makeLabel reads this field, so it has to be set before the two labels are made.
    backgroundFile_ = look.background;
    chiLbl_ = makeLabel(chiText(multiplier), look.text, "chi");
    moneyLbl_ = makeLabel(moneyText(change), look.text, "money");
    if (!chiLbl_ || !moneyLbl_) return false;
    // Both labels take the larger width. With widths 60 and 84, a height of 24 and a gap of 1,
    // both become 84 wide, the badge is 49 high and the chi label starts at y 25.
    const float width = std::max(ZQUtils::getWidth(chiLbl_), ZQUtils::getWidth(moneyLbl_));
    const float height = ZQUtils::getHeight(chiLbl_);
    const float gap = m(1);
    for (YWLabel* label : {chiLbl_, moneyLbl_}) {
        ZQUtils::setSize(label, width, height);
        label->setCenterAlignment();
        addChild(label);
    }
    setContentSize(engine::Size(width, 2 * height + gap));
    ZQUtils::setPosition(moneyLbl_, 0, 0);
    ZQUtils::setPosition(chiLbl_, 0, height + gap);
    return true;
}

YWLabel* ZQMauBinhRowFigures::makeLabel(const std::string& text, const engine::Color4B& colour, const char* name) {
    YWLabel* label = YWLabel::createWithTTF(text, "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(20));
    if (!label) return nullptr;
    label->setName(name);
    label->setTextColor(colour);
    label->setBackgroundImage(backgroundFile_);
    label->sizeToFit();
    // The label is first fitted to its text and then enlarged, which leaves a margin of background
    // around the letters.
    label->setContentSize(ZQUtils::sizeBiggerThanSize(label->getContentSize(), m(2)));
    return label;
}
