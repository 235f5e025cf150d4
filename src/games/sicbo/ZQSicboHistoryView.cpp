/*
 * Turns the server's history answer into the panel's nodes in a single pass. init parses the JSON
 * into a local ZQSicboHistoryStats, which the helpers read while they build; none of them keeps
 * it. Layout runs from top to bottom and each node is placed against an earlier one: the title
 * first, then the rounds column below it, then two blocks stacked to the right of the column. The
 * order of calls therefore matters, and a block can be filled only after addBlock has returned its
 * header.
 */
#include "games/sicbo/ZQSicboHistoryView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboHistoryStats.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboResultView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

namespace {

// Lengths through w follow the screen's width and those through h its height. Box sizes here use h
// for both sides, so they keep their proportions on any screen.
float w(float value) { return ZQViewUtils::sizeForXSize(value); }
float h(float value) { return ZQViewUtils::sizeForYSize(value); }

YWLabel* header(const char* text) {
    YWLabel* label = YWLabel::createWithTTF(text, ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(26));
    label->setBackgroundImage("icon/sicbo_label_bg.png");
    label->setContentSize(engine::Size(h(187), h(34)));
    label->setCenterAlignment();
    return label;
}

YWLabel* shareLabel(const std::string& text, const engine::Color4B& colour) {
    YWLabel* label = ZQSicboLabels::fitted(text, ZQSicboLabels::kCondensed, 26, colour);
    ZQUtils::enableLblShadow(label);
    return label;
}

const engine::Color4B kWhite(255, 255, 255, 255);

}  // namespace

ZQSicboHistoryView* ZQSicboHistoryView::create(ZQSicboGame* game, const nlohmann::json& answer) {
    return engine::createInitialised<ZQSicboHistoryView>(game, answer);
}

// A false return means that the panel, the title, the column or a block could not be built.
bool ZQSicboHistoryView::init(ZQSicboGame* game, const nlohmann::json& answer) {
    if (!initPanel(game)) return false;
    const ZQSicboHistoryStats stats(answer);
    YWNode* content = getContentNode();
    YWLabel* title = ZQSicboLabels::title("LỊCH SỬ 10 PHIÊN GẦN NHẤT");
    if (!title) return false;
    content->addChild(title);
    ZQUtils::setHCenter(content, title);
    ZQUtils::setPaddingTop(content, title, h(20));
    // Must come before addRoundsColumn, which finds the title through getTitleLbl() to place the
    // column under it.
    setTitleLbl(title);

    YWNode* column = addRoundsColumn(stats);
    YWNode* faceHeader = nullptr;
    YWNode* classHeader = nullptr;
    // The face block hangs under the title and the class block under the face block. If the column
    // is missing, addBlock returns null before it touches its other arguments, so one check after
    // both calls is enough.
    YWNode* faces = addBlock("SỐ ĐƠN", h(63), title, column, &faceHeader);
    YWNode* classes = addBlock("XỈU - BỘ BA - TÀI", h(84), faces, column, &classHeader);
    if (!column || !faces || !classes) return false;
    addFaceShares(stats, faces, faceHeader);
    addClassShares(stats, classes, classHeader);
    return true;
}

// Returns null, with nothing attached to the panel, when the column or its background cannot be
// made. The column takes the background's size, and the centring of its header relies on that.
YWNode* ZQSicboHistoryView::addRoundsColumn(const ZQSicboHistoryStats& stats) {
    YWNode* content = getContentNode();
    YWNode* column = YWNode::create();
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/sicbo_history_table_bg.png", engine::Size(h(242), h(470)));
    if (!column || !background) return nullptr;
    column->setContentSize(background->getContentSize());
    column->addChild(background);
    content->addChild(column);
    ZQUtils::setNodeUnderNode(getTitleLbl(), column, h(20));
    ZQUtils::setX(column, w(30));
    YWLabel* title = header("LỊCH SỬ 10 PHIÊN");
    column->addChild(title);
    ZQUtils::setHCenter(column, title);
    ZQUtils::setPaddingTop(column, title, w(13));
    // Distance of the next row from the header: 20 for the first round, 60 for the second, 100 for
    // the third. It grows only after a row was added, so a round without a view leaves no gap.
    float top = h(20);
    for (const std::vector<int>& faces : stats.getRounds()) {
        ZQSicboResultView* row = ZQSicboResultView::create(faces);
        if (!row) continue;
        column->addChild(row);
        ZQUtils::setX(row, 0);
        ZQUtils::setNodeUnderNode(title, row, top);
        top += h(40);
    }
    return column;
}

// A 403 x 150 block under `above`, centred between the rounds column and the panel's right edge.
YWNode* ZQSicboHistoryView::addBlock(const char* text, float gapUnder, engine::Node* above, YWNode* column,
                                     YWNode** headerNode) {
    // *headerNode is written only on success; the caller has to check the returned block before it
    // uses the header.
    if (!column) return nullptr;
    YWNode* content = getContentNode();
    YWNode* block = YWNode::create();
    block->setContentSize(engine::Size(h(403), h(150)));
    content->addChild(block);
    ZQUtils::setNodeUnderNode(above, block, gapUnder);
    // Both edges are measured in the content node. With the column ending at 300 and a content
    // width of 1000, the block's centre lies at 650.
    ZQUtils::setXCenter(block, (ZQUtils::getMaxX(column) + ZQUtils::getWidth(content)) / 2);
    YWLabel* title = header(text);
    block->addChild(title);
    ZQUtils::setHCenter(block, title);
    ZQUtils::setPaddingTop(block, title, 0);
    *headerNode = title;
    return block;
}

void ZQSicboHistoryView::addFaceShares(const ZQSicboHistoryStats& stats, YWNode* block, YWNode* title) {
    for (int face = 1; face <= 6; ++face) {
        const bool firstLine = face <= 3;
        YWSprite* die = ZQWidgetPictures::spriteOf("icon/dice_" + std::to_string(face) + ".png",
                                                   engine::Size(h(39), h(39)));
        YWLabel* share = shareLabel(stats.facePercentText(face), stats.faceColour(face, kWhite));
        block->addChild(die);
        block->addChild(share);
        // Three dice to a line, 162 apart. Face 5 gives (5 - 1) % 3 = 1, so x is 162, and it takes
        // the second line's gap of 79. The die gets its x first because its share is set to the
        // right of it.
        ZQUtils::setX(die, h(162.f * ((face - 1) % 3)));
        const float gap = h(firstLine ? 25 : 79);
        ZQUtils::setNodeUnderNode(title, die, gap);
        ZQUtils::setNodeToTheRightOfNode(die, share, w(10));
        ZQUtils::setNodeUnderNode(title, share, gap);
    }
}

void ZQSicboHistoryView::addClassShares(const ZQSicboHistoryStats& stats, YWNode* block, YWNode* title) {
    static const char* const names[] = {"XỈU:", "BỘ BA:", "TÀI:"};
    // The enum value serves both as index into names and as column number, so SMALL to BIG must
    // run from 0 to 2 in the order of the texts. Kind 2 starts at x 320.
    for (int kind = ZQSicboHistoryStats::SMALL; kind <= ZQSicboHistoryStats::BIG; ++kind) {
        YWLabel* name = shareLabel(names[kind], kWhite);
        YWLabel* share = shareLabel(stats.classPercentText(static_cast<ZQSicboHistoryStats::RoundClass>(kind)), kWhite);
        block->addChild(name);
        block->addChild(share);
        ZQUtils::setX(name, h(160.f * kind));
        ZQUtils::setNodeUnderNode(title, name, h(30));
        ZQUtils::setNodeToTheRightOfNode(name, share, 0);
        ZQUtils::setNodeUnderNode(title, share, h(30));
    }
}
