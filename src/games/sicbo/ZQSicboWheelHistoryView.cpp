/*
 * Builds a full-screen history panel during init from a JSON answer. The inherited panel is
 * prepared first, then the answer becomes a local stats object that the add methods read while
 * they create round tiles and labels. Order matters: the title is centred on the back button, and
 * the rows of shares hang from the note under their header, so the button and the notes must be
 * placed first. Pressing the back button detaches the view from its parent.
 */
#include "games/sicbo/ZQSicboWheelHistoryView.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/sicbo/ZQSicboHistoryStats.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboWheelResultView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <nlohmann/json.hpp>

namespace {

float w(float value) { return ZQViewUtils::sizeForXSize(value); }
float h(float value) { return ZQViewUtils::sizeForYSize(value); }
float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

const engine::Color4B kGold(252, 198, 112, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

// When true, the title and the left header are English, the note under the header is hidden and
// the class column is not built.
bool abroad() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

YWLabel* shadowed(const std::string& text, const engine::Color4B& colour) {
    YWLabel* label = ZQSicboLabels::fitted(text, ZQSicboLabels::kBold, 36, colour);
    ZQUtils::enableLblShadow(label);
    return label;
}

}  // namespace

ZQSicboWheelHistoryView* ZQSicboWheelHistoryView::create(ZQSicboGame* game, const nlohmann::json& answer) {
    return engine::createInitialised<ZQSicboWheelHistoryView>(game, answer);
}

bool ZQSicboWheelHistoryView::init(ZQSicboGame* game, const nlohmann::json& answer) {
    if (!initPanel(game)) return false;
    const engine::Size screen = getContentSize();
    removeCloseBtn();
    if (YWSprite* panel = getPanelBackground()) {
        ZQUtils::setImage(panel, "icon/sicbo_bg.png");
        panel->setContentSize(screen);
        ZQUtils::setPosition(panel, 0, 0);
    }
    // Stretched to the screen at the origin, so fractions of the screen's width and of this node's
    // width give the same x; addClassShares relies on that to line up with its header.
    getContentNode()->setContentSize(screen);
    ZQUtils::setPosition(getContentNode(), 0, 0);
    if (!addBackAndTitle()) return false;
    const ZQSicboHistoryStats stats(answer);
    addRounds(stats);
    addFaceShares(stats, addHeader(abroad() ? "NUMBER" : "SỐ ĐƠN", screen.width / 4));
    if (!abroad()) addClassShares(stats, addHeader("XỈU - BỘ BA - TÀI", screen.width * 3 / 4));
    return true;
}

bool ZQSicboWheelHistoryView::addBackAndTitle() {
    // Both sides use m, one factor for both axes, so the button stays square whatever the screen's
    // proportions.
    backBtn_ = ZQBtn::createWithSprite(engine::Size(m(60), m(60)), "", "icon/green_close_btn.png");
    YWLabel* title = ZQSicboLabels::title(abroad() ? "TOP 10 ROUNDS RECENTLY" : "LỊCH SỬ 10 PHIÊN GẦN NHẤT");
    if (!backBtn_ || !title) return false;
    backBtn_->setBtnType(ZQBtnTypeShrinkMore);
    addChild(backBtn_, 2);
    ZQUtils::setPaddingTop(this, backBtn_, m(15));
    ZQUtils::setPaddingRight(this, backBtn_, m(20));
    ZQUtils::addTapForNode(backBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return backPressed(touch, event); });
    getContentNode()->addChild(title);
    ZQUtils::setHCenter(this, title);
    ZQUtils::setVCenterSameWithNode(backBtn_, title);
    setTitleLbl(title);
    return true;
}

void ZQSicboWheelHistoryView::addRounds(const ZQSicboHistoryStats& stats) {
    const size_t count = stats.getRounds().size();
    // Centres tiles 97 wide with gaps of 2: ten rounds take 970 + 18 = 988 design units, and half
    // of what remains is the left margin. The count is unsigned, so without the test for zero,
    // count - 1 would wrap to a huge number on an empty history.
    const float left = (getContentSize().width - count * w(97) - (count > 0 ? count - 1 : 0) * w(2)) / 2;
    for (size_t i = 0; i < count; ++i) {
        ZQSicboWheelResultView* round = ZQSicboWheelResultView::create(stats.getRounds()[i]);
        if (!round) continue;
        addChild(round, 1);
        // The step of 99 is the tile plus its gap and must change with the 97 and 2 above. Because
        // x comes from i, a tile that could not be created leaves its slot empty and the others
        // stay put.
        ZQUtils::setX(round, left + i * w(99));
        ZQUtils::setPaddingTop(this, round, h(95));
    }
}

YWNode* ZQSicboWheelHistoryView::addHeader(const char* text, float centreX) {
    YWLabel* header = ZQSicboLabels::fitted(text, ZQSicboLabels::kBold, 60);
    YWLabel* note = ZQSicboLabels::fitted("100 phiên gần nhất", ZQSicboLabels::kBold, 30);
    YWNode* content = getContentNode();
    content->addChild(header);
    ZQUtils::setXCenter(header, centreX);
    ZQUtils::setPaddingTop(content, header, h(350));
    content->addChild(note);
    ZQUtils::setXCenter(note, centreX);
    ZQUtils::setNodeUnderNode(header, note, 0);
    // Hidden, not omitted: the rows of shares are still positioned from this note.
    note->setVisible(!abroad());
    return note;
}

void ZQSicboWheelHistoryView::addFaceShares(const ZQSicboHistoryStats& stats, YWNode* note) {
    YWNode* content = getContentNode();
    for (int face = 1; face <= 6; ++face) {
        YWLabel* name = shadowed(std::to_string(face) + ":", kGold);
        YWLabel* share = shadowed(stats.facePercentText(face), stats.faceColour(face, kWhite));
        content->addChild(name);
        content->addChild(share);
        ZQUtils::setX(name, w(face % 2 == 1 ? 185 : 335));
        // Integer division pairs the faces into rows: 1 and 2 get a gap of 10, 3 and 4 get 60, 5
        // and 6 get 110. Odd faces take the left column.
        const float gap = h(10.f + 50 * ((face - 1) / 2));
        ZQUtils::setNodeUnderNode(note, name, gap);
        ZQUtils::setNodeToTheRightOfNode(name, share, 0);
        ZQUtils::setNodeUnderNode(note, share, gap);
    }
}

void ZQSicboWheelHistoryView::addClassShares(const ZQSicboHistoryStats& stats, YWNode* note) {
    static const char* const names[] = {"Xỉu:", "Bộ Ba:", "Tài:"};
    YWNode* content = getContentNode();
    const float right = content->getContentSize().width * 3 / 4;
    // kind indexes names and also sets the row, so the enum has to run from 0 in the order of that
    // array. The gaps 10, 60 and 110 match the three rows of faces.
    for (int kind = ZQSicboHistoryStats::SMALL; kind <= ZQSicboHistoryStats::BIG; ++kind) {
        YWLabel* name = shadowed(names[kind], kGold);
        YWLabel* share = shadowed(stats.classPercentText(static_cast<ZQSicboHistoryStats::RoundClass>(kind)), kWhite);
        content->addChild(name);
        content->addChild(share);
        // Names end at the three-quarter line and shares start there, so the column stays aligned
        // whatever the length of each name.
        ZQUtils::setX(name, right - ZQUtils::getWidth(name));
        const float gap = h(10.f + 50 * kind);
        ZQUtils::setNodeUnderNode(note, name, gap);
        ZQUtils::setNodeToTheRightOfNode(name, share, 0);
        ZQUtils::setNodeUnderNode(note, share, gap);
    }
}

bool ZQSicboWheelHistoryView::backPressed(engine::Touch*, engine::Event*) {
    // Kept as the last use of the view, since detaching it may release it.
    removeFromParent();
    return true;
}
