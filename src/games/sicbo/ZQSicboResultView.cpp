/*
 * Builds one row of three coloured texts from a list of dice faces: the faces joined by spaces,
 * their sum and the word for their class. ZQSicboHistoryStats works out the sum and the class. The
 * class then picks both the word and the colour, so all three labels share one colour. The row is
 * filled once in init.
 */
#include "games/sicbo/ZQSicboResultView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboHistoryStats.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForYSize(value); }

YWLabel* rowLabel(const std::string& text, const engine::Color4B& colour) {
    YWLabel* label = YWLabel::createWithTTF(text, ZQSicboLabels::kCondensed, h(26));
    label->setTextColor(colour);
    label->sizeToFit();
    return label;
}

}  // namespace

ZQSicboResultView* ZQSicboResultView::create(std::vector<int> faces) {
    return engine::createInitialised<ZQSicboResultView>(std::move(faces));
}

bool ZQSicboResultView::init(std::vector<int> faces) {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(h(242), h(33)));
    std::vector<std::string> texts;
    for (int face : faces) texts.push_back(std::to_string(face));
    static const char* const names[] = {"XỈU", "BỘ BA", "TÀI"};
    static const engine::Color4B colours[] = {engine::Color4B(0, 182, 255, 255), engine::Color4B(67, 255, 0, 255),
                                              engine::Color4B(255, 0, 0, 255)};
    // The class value indexes both arrays, so its numeric order must match theirs: 0 takes the
    // first word and colour, 1 the middle pair, 2 the last.
    const ZQSicboHistoryStats::RoundClass kind = ZQSicboHistoryStats::classOf(faces);
    YWLabel* facesLbl = rowLabel(ZQUtils::joinStringByString(texts, " "), colours[kind]);
    YWLabel* sumLbl = rowLabel(std::to_string(ZQSicboHistoryStats::sumOf(faces)), colours[kind]);
    YWLabel* classLbl = rowLabel(names[kind], colours[kind]);
    for (YWLabel* label : {facesLbl, sumLbl, classLbl}) {
        addChild(label);
        ZQUtils::setVCenter(this, label);
    }
    // Each text keeps to its column whatever face the font has.
    ZQSicboLabels::shrinkToFit(facesLbl, h(110 - 32 - 22), h(33));
    ZQSicboLabels::shrinkToFit(sumLbl, h(30), h(33));
    // The class text is centred at 188 in a row 242 wide, which leaves 54 on each side: 54 * 2 - 8
    // gives it a width of 100.
    ZQSicboLabels::shrinkToFit(classLbl, h(242 - 188) * 2 - h(8), h(33));
    // Shrinking may change the size the first centring used, so the labels are centred again.
    for (YWLabel* label : {facesLbl, sumLbl, classLbl}) ZQUtils::setVCenter(this, label);
    ZQUtils::setX(facesLbl, h(32));
    ZQUtils::setXCenter(sumLbl, h(110));
    ZQUtils::setXCenter(classLbl, h(188));
    return true;
}
