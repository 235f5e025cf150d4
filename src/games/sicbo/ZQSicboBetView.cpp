/*
 * Draws one betting field from its code string: the part before the underscore picks the size and
 * the layout, and the part after it supplies the digits or the total, while a few codes are
 * matched whole. init sets the code and the scaled size first, because addTexts reads both, then
 * stacks two frames, the texts and a hidden chip. After that setHighlight swaps the frames, and
 * setBet shows or hides the chip and fills in its amount.
 */
#include "games/sicbo/ZQSicboBetView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "table/ZQRouletteBigChipView.h"
#include "table/ZQTablePictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <map>

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Without an underscore find gives npos and the whole code comes back: "sum_10" gives "sum", "xiu"
// stays "xiu".
std::string family(const std::string& code) { return code.substr(0, code.find('_')); }
// Without an underscore npos + 1 wraps to 0, so this too returns the whole code; "sum_10" gives
// "10".
std::string face(const std::string& code) { return code.substr(code.find('_') + 1); }

// The payout printed on a total's cell.
const char* totalPayout(int total) {
    static const std::map<int, const char*> payouts = {{4, "1:62"}, {5, "1:31"}, {6, "1:18"}, {7, "1:12"},
                                                       {8, "1:8"},  {9, "1:7"},  {10, "1:6"}};
    // Totals of three dice mirror about 10.5, so the upper half uses the lower half's entries: 17
    // becomes 21 - 17 = 4 and shows 1:62, 11 becomes 10 and shows 1:6. Totals 3 and 18 have no
    // entry and give an empty text.
    const auto payout = payouts.find(total <= 10 ? total : 21 - total);
    return payout == payouts.end() ? "" : payout->second;
}

const char* faceWord(const std::string& face) {
    static const std::map<std::string, const char*> words = {{"1", "MỘT"}, {"2", "HAI"}, {"3", "BA"},
                                                             {"4", "BỐN"}, {"5", "NĂM"}, {"6", "SÁU"}};
    const auto word = words.find(face);
    return word == words.end() ? "" : word->second;
}

}  // namespace

ZQSicboBetView* ZQSicboBetView::create(const std::string& code, ZQSicboGame* game) {
    return engine::createInitialised<ZQSicboBetView>(code, game);
}

// Sizes are in design units, which init scales with m. "any_triplet" is compared whole, since its
// family would be just "any".
engine::Size ZQSicboBetView::designSizeOf(const std::string& code) {
    const std::string kind = family(code);
    if (code == "xiu" || code == "tai") return engine::Size(155, 128);
    if (code == "any_triplet") return engine::Size(100, 128);
    if (kind == "pair") return engine::Size(52, 128);
    if (kind == "tri") return engine::Size(126, 40);
    if (kind == "sum") return engine::Size(66, 80);
    if (kind == "one") return engine::Size(134, 46);
    // The two-face groups end up here, as does any code not matched above.
    return engine::Size(52, 90);
}

bool ZQSicboBetView::init(const std::string& code, ZQSicboGame* game) {
    if (!YWNode::init()) return false;
    code_ = code;
    game_ = game;
    setName(code);
    const engine::Size design = designSizeOf(code);
    const engine::Size size(m(design.width), m(design.height));
    setContentSize(size);
    // The inner rectangle leaves 10 on each side (128 - 2 * 10 = 108), so the corners keep their
    // size when the frame is stretched.
    normalFrame_ = ZQTablePictures::scale9Of("icon/sicbo_rect.png", engine::Rect(0, 0, 128, 128),
                                             engine::Rect(10, 10, 108, 108), size);
    highlightFrame_ = ZQTablePictures::scale9Of("icon/sicbo_selected_rect.png", engine::Rect(0, 0, 40, 40),
                                                engine::Rect(10, 10, 20, 20), size);
    if (!normalFrame_ || !highlightFrame_) return false;
    addChild(normalFrame_);
    addChild(highlightFrame_);
    highlightFrame_->setVisible(false);
    if (!addTexts()) return false;
    const float chipSide = ZQViewUtils::sizeForXSize(64);
    chipView_ = ZQRouletteBigChipView::create(engine::Size(chipSide, chipSide), 0, "icon/game/chip_text_blue.png");
    if (!chipView_) return false;
    addChild(chipView_);
    ZQUtils::setHCenter(this, chipView_);
    ZQUtils::setVCenter(this, chipView_);
    chipView_->setVisible(false);
    return true;
}

bool ZQSicboBetView::addTexts() {
    const std::string kind = family(code_);
    const engine::Size size = getContentSize();
    auto fit = [](YWLabel* label, float width, float height) { ZQSicboLabels::shrinkToFit(label, width, height); };
    if (code_ == "xiu" || code_ == "tai") {
        addSmallOrBig(code_ == "xiu");
    } else if (code_ == "any_triplet") {
        YWLabel* title = ZQSicboLabels::multiline("Bộ Ba\nBất Kỳ", ZQSicboLabels::kBold, 24, m(78));
        YWLabel* note = ZQSicboLabels::multiline("Không áp\ndụng cho\nthần tài", ZQSicboLabels::kItalic, 20, m(78));
        // The limits of 0.4 and 0.55 add up to 0.95 of the height, so the title at the top and the
        // note at the bottom stay apart.
        fit(title, size.width - m(6), size.height * 0.4f);
        fit(note, size.width - m(6), size.height * 0.55f);
        addChild(title);
        addChild(note);
        ZQUtils::setHCenter(this, title);
        ZQUtils::setPaddingTop(this, title, 0);
        ZQUtils::setHCenter(this, note);
        ZQUtils::setY(note, 0);
    } else if (kind == "pair") {
        addTwoDigits(face(code_), face(code_), 40, 15, 14);
    } else if (kind == "tri") {
        const std::string f = face(code_);
        YWLabel* text = ZQSicboLabels::fitted(f + " - " + f + " - " + f, ZQSicboLabels::kBold, 24);
        fit(text, size.width - m(8), size.height);
        addChild(text);
        ZQUtils::setHCenter(this, text);
        ZQUtils::setVCenter(this, text);
    } else if (kind == "sum") {
        YWLabel* total = ZQSicboLabels::fitted(face(code_), ZQSicboLabels::kBold, 40);
        YWLabel* payout =
            ZQSicboLabels::fitted(totalPayout(std::atoi(face(code_).c_str())), ZQSicboLabels::kBold, 28,
                                  ZQSicboLabels::kYellow);
        fit(total, size.width - m(4), size.height / 2);
        // The payout starts 7 above the bottom and may take 80 / 2 - 7 = 33, so it ends at 40,
        // where the total's half begins.
        fit(payout, size.width - m(4), size.height / 2 - m(7));
        addChild(total);
        addChild(payout);
        ZQUtils::setHCenter(this, total);
        ZQUtils::setPaddingTop(this, total, 0);
        ZQUtils::setHCenter(this, payout);
        ZQUtils::setY(payout, m(7));
    } else if (kind == "one") {
        YWLabel* word = ZQSicboLabels::fitted(faceWord(face(code_)), ZQSicboLabels::kBold, 28);
        YWSprite* die = YWSprite::createWithUrl("icon/game/dice_" + face(code_) + ".png");
        if (!die) return false;
        // The word has 134 - 73 = 61: it starts at 28 and ends by 89, and the die, 35 wide with 5
        // free on the right, starts at 94.
        fit(word, size.width - m(28 + 35 + 10), size.height);
        die->setContentSize(engine::Size(m(35), m(35)));
        addChild(word);
        addChild(die);
        ZQUtils::setX(word, m(28));
        ZQUtils::setVCenter(this, word);
        ZQUtils::setPaddingRight(this, die, m(5));
        ZQUtils::setVCenter(this, die);
    } else if (code_.size() >= 8) {
        // "groupA_B": the two faces at positions 5 and 7.
        addTwoDigits(code_.substr(5, 1), code_.substr(7, 1), 30, 17, 10);
    }
    return true;
}

void ZQSicboBetView::addSmallOrBig(bool small) {
    YWLabel* title = ZQSicboLabels::fitted(small ? "XỈU" : "TÀI", ZQSicboLabels::kBold, 40, ZQSicboLabels::kYellow);
    YWLabel* range = ZQSicboLabels::fitted(small ? "4 - 10" : "11-17", ZQSicboLabels::kBold, 24);
    YWLabel* payout = ZQSicboLabels::fitted("1:1", ZQSicboLabels::kBold, 28, ZQSicboLabels::kYellow);
    YWLabel* note =
        ZQSicboLabels::multiline("Thua cược khi xuất\nhiện bộ ba", ZQSicboLabels::kItalic, 20, m(126));
    const engine::Size size = getContentSize();
    // Each half keeps 16 at its outer edge and 4 towards the middle: 155 / 2 - 20 = 57.5, so the
    // range ends by 73.5 and the payout starts at 81.5 at the earliest.
    const float half = size.width / 2 - m(16 + 4);
    ZQSicboLabels::shrinkToFit(title, size.width - m(8), size.height * 0.35f);
    ZQSicboLabels::shrinkToFit(range, half, size.height * 0.25f);
    ZQSicboLabels::shrinkToFit(payout, half, size.height * 0.25f);
    ZQSicboLabels::shrinkToFit(note, size.width - m(8), size.height * 0.35f);
    for (YWLabel* label : {title, range, payout, note}) addChild(label);
    ZQUtils::setHCenter(this, title);
    ZQUtils::setPaddingTop(this, title, 0);
    ZQUtils::setNodeUnderNode(title, range, small ? 0 : m(3));
    ZQUtils::setX(range, m(16));
    ZQUtils::setNodeUnderNode(title, payout, 0);
    ZQUtils::setPaddingRight(this, payout, m(16));
    ZQUtils::setHCenter(this, note);
    ZQUtils::setY(note, m(4));
}

void ZQSicboBetView::addTwoDigits(const std::string& first, const std::string& second, float fontSize, float x,
                                  float inset) {
    YWLabel* upper = ZQSicboLabels::fitted(first, ZQSicboLabels::kBold, fontSize);
    YWLabel* lower = ZQSicboLabels::fitted(second, ZQSicboLabels::kBold, fontSize);
    for (YWLabel* digit : {upper, lower}) {
        // Each digit gets its own half of the height less the inset: a pair field allows 128 / 2 -
        // 14 = 50 in height and 52 - 15 = 37 in width.
        ZQSicboLabels::shrinkToFit(digit, getContentSize().width - m(x), getContentSize().height / 2 - m(inset));
    }
    addChild(upper);
    addChild(lower);
    ZQUtils::setX(upper, m(x));
    ZQUtils::setPaddingTop(this, upper, m(inset));
    ZQUtils::setX(lower, m(x));
    ZQUtils::setY(lower, m(inset));
}

void ZQSicboBetView::setHighlight(bool on) {
    isHighlighted_ = on;
    highlightFrame_->setVisible(on);
    normalFrame_->setVisible(!on);
}

void ZQSicboBetView::setBet(int64_t amount) {
    // Zero only hides the chip; its picture and text stay as they were until the next amount sets
    // them.
    if (amount == 0) {
        chipView_->setVisible(false);
        return;
    }
    chipView_->setVisible(true);
    // Without a game the chip keeps the picture it has, and just the amount changes.
    if (game_) chipView_->getChipSprite()->setImageUrlWithPath(game_->getChipFileNameFromBetAmount(amount));
    chipView_->setAmountText(ZQUtils::formatNumberCompact(amount));
}
