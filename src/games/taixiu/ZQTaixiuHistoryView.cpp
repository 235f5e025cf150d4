/*
 * Shows past rolls and bets on three pages that are built on demand, kept, and shown one at a
 * time. The arrow taps change pageIndex_ and call updateView, which builds a missing page: the
 * first two come straight from historyData_, while the third waits for an answer from game_ that
 * getBetHistoryCallback turns into betHistory_ and a page. Rolls pass through rolls, facesOf and
 * sumOf before they are drawn, so the beads and the charts drop the same malformed entries. On the
 * third page the round buttons move betHistory_, and updateGroupView3 refills the existing nodes
 * from it.
 */
#include "games/taixiu/ZQTaixiuHistoryView.h"

#include "games/common/ZQSicboLabels.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuHistoryBetView.h"
#include "games/taixiu/ZQTaixiuViewParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

#include <cctype>
#include <cmath>
#include <numeric>

using nlohmann::json;

namespace {

constexpr const char* kStripFile = "taixiu/history_back.png";
constexpr const char* kCondensed = "fonts/MyriadPro-Cond.otf";
constexpr const char* kSemibold = "fonts/MyriadPro-Semibold.otf";
constexpr const char* kRegular = "fonts/MyriadPro-Regular.otf";
constexpr float kPageHeight = 470;
constexpr float kPageTopGap = 20;
constexpr float kBeadStartX = 431;
constexpr float kColumnStep = 21.6f;
constexpr float kRowStep = 20;
constexpr float kChartRightX = 422;
// The die unit is three times the sum unit, so one point of a die rises as far as three points of
// the sum: a sum of 18 and a die of 6 both land at a height of 110.
constexpr float kSumUnit = 6.111111f;
constexpr float kDieUnit = 18.333334f;
const engine::Size kPointSize(14, 15);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kYellow(255, 255, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }
float minScaled(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Places a node of the bets page `gap` below the page's top. Gaps go by the height ratio, so that on
// a wide screen the headings stay above the tables.
void addBelowPageTop(YWNode* page, engine::Node* node, float left, float gap) {
    // Some callers hand over newly made sprites and labels without testing them, so a part that
    // could not be made is dropped here.
    if (!node) return;
    // The y axis points up and the node is placed by its lower edge, hence its own height comes
    // off too: a gap of 30 puts the node's top y(30) below the page's top.
    node->setPosition(x(left), y(kPageHeight) - y(gap) - node->getContentSize().height);
    page->addChild(node);
}



// The step table of the chart lines: angle, x offset, y offset for steps 0 to 15 and 0 to -15.
struct LineLook {
    float angle;
    float dx;
    float dy;
};

// The angles follow the slope of the chart. Neighbouring points lie 21.6 apart and one step is
// 6.11 high, so for step 3 the line rises 18.33 and leans about 49.7 degrees from upright, where
// the table holds 49. A fall mirrors a rise: 167 for step -15 against 13 for step 15.
const LineLook& lineLook(int64_t step) {
    static const LineLook rising[16] = {{90, 10, 4}, {77, 9, 4},  {64, 7, 4},  {49, 7, 3}, {40, 7, 3}, {36, 5, 2},
                                        {30, 6, 2},  {27, 5, 1},  {24, 5, 1},  {22, 5, 1}, {20, 5, 1}, {18, 5, 1},
                                        {16, 5, 1},  {16, 5, 1},  {14, 5, 1},  {13, 5, 1}};
    static const LineLook falling[16] = {{90, 10, 4},  {106, 12, 4}, {120, 12, 3}, {130, 12, 3}, {136, 12, 2},
                                         {143, 13, 1}, {148, 13, 1}, {152, 13, 1}, {156, 14, 1}, {158, 15, 1},
                                         {161, 15, 1}, {162, 15, 1}, {164, 15, 1}, {165, 15, 1}, {166, 15, 1},
                                         {167, 15, 1}};
    // Three dice from 1 to 6 add up to 3 to 18, so their steps stay within 15 either way. Faces
    // are not range-checked, however, and a larger step would index past the tables, so it gets
    // the flat look of step 0.
    if (step < -15 || step > 15) return rising[0];
    return step >= 0 ? rising[step] : falling[-step];
}

// A face as atoi reads it: leading white space skipped, then the leading number with its sign.
int faceOf(const std::string& item) {
    // The cast to unsigned char is needed because isspace is undefined for negative char values,
    // which the bytes of non-ASCII text can be.
    size_t start = 0;
    while (start < item.size() && std::isspace(static_cast<unsigned char>(item[start]))) ++start;
    // For blank text start equals the size, which substr accepts and answers with an empty string.
    return ZQJson::leadingInt(item.substr(start));
}

}  // namespace

// "3_5_6" gives {3, 5, 6}, while "3_5" gives an empty vector, which the drawing loops take as the
// sign to skip the roll. The faces themselves are not limited to 1 to 6.
std::vector<int> ZQTaixiuHistoryView::facesOf(const std::string& roll) {
    const std::vector<std::string> items = ZQUtils::splitString(roll, '_');
    if (items.size() != 3) return {};
    std::vector<int> faces;
    for (const std::string& item : items) faces.push_back(faceOf(item));
    return faces;
}

int64_t ZQTaixiuHistoryView::sumOf(const std::vector<int>& faces) {
    // accumulate adds in the type of its starting value, so the int64_t zero is what keeps the
    // addition from overflowing an int.
    return std::accumulate(faces.begin(), faces.end(), int64_t{0});
}

float ZQTaixiuHistoryView::updateLineRotateGroupView2(int64_t step) { return lineLook(step).angle; }
float ZQTaixiuHistoryView::updateLineXGroupView2(int64_t step) { return lineLook(step).dx; }
float ZQTaixiuHistoryView::updateLineYGroupView2(int64_t step) { return lineLook(step).dy; }

ZQTaixiuHistoryView* ZQTaixiuHistoryView::create(ZQTaixiuGame* game, json historyData) {
    return engine::createInitialised<ZQTaixiuHistoryView>(game, std::move(historyData));
}

ZQTaixiuHistoryView::~ZQTaixiuHistoryView() = default;

// The modal base and the two arrows are required, while a missing background is tolerated. game_
// is kept as a plain pointer and used later, when the third page is asked for, so the game must
// still exist then.
bool ZQTaixiuHistoryView::init(ZQTaixiuGame* game, json historyData) {
    if (!ZQModalView::initWithSize(engine::Director::getInstance()->getVisibleSize())) return false;
    game_ = game;
    historyData_ = std::move(historyData);
    YWNode* content = getContentNode();
    if (YWSprite* background = ZQWidgetPictures::namedSpriteOf("icon/blue_modal_bg.png", getContentSize())) {
        content->addChild(background);
        ZQUtils::setHCenter(content, background);
        ZQUtils::setVCenter(content, background);
    }
    const engine::Size arrow(x(43), x(56));
    previousViewBtn_ = ZQBtn::createWithSprite(arrow, "", "icon/chip_arrow_left.png");
    nextViewBtn_ = ZQBtn::createWithSprite(arrow, "", "icon/chip_arrow_right.png");
    if (!previousViewBtn_ || !nextViewBtn_) return false;
    previousViewBtn_->setName("historyPrevious");
    nextViewBtn_->setName("historyNext");
    for (ZQBtn* button : {previousViewBtn_, nextViewBtn_}) {
        // The pages are added later without a z-order of their own, so the 1 keeps the arrows
        // above them.
        content->addChild(button, 1);
        ZQUtils::setVCenter(content, button);
    }
    ZQUtils::setX(previousViewBtn_, x(30));
    ZQUtils::setPaddingRight(content, nextViewBtn_, x(30));
    ZQUtils::addTapForNode(previousViewBtn_, engine::Director::getInstance()->getEventDispatcher(), [this](engine::Touch*, engine::Event*) { return previousViewPressed(); });
    ZQUtils::addTapForNode(nextViewBtn_, engine::Director::getInstance()->getEventDispatcher(), [this](engine::Touch*, engine::Event*) { return nextViewPressed(); });
    pageIndex_ = 0;
    // Builds the first page at once, so the arrows and historyData_ have to be in place before
    // this call.
    updateView();
    return true;
}

// Null for an index outside 0 to 2, and also for a page that has not been built yet.
YWNode* ZQTaixiuHistoryView::getPageView(int index) const {
    return index >= 0 && index < kPageCount ? pageViews_[index] : nullptr;
}

std::vector<std::string> ZQTaixiuHistoryView::rolls() const {
    std::vector<std::string> texts;
    for (const json& roll : ZQJson::getArray(historyData_, "binary_rolls")) {
        // get<std::string>() throws on a value of another type, so such an entry becomes an empty
        // text instead. It keeps its place in the list, and facesOf rejects it later.
        texts.push_back(roll.is_string() ? roll.get<std::string>() : std::string());
    }
    return texts;
}

// --- Pages ---

void ZQTaixiuHistoryView::updateView() {
    // The arrows follow pageIndex_ at once, even when the third page still has to be fetched.
    previousViewBtn_->setVisible(pageIndex_ != 0);
    nextViewBtn_->setVisible(pageIndex_ <= 1);
    // The flag is set even if the builder gave up halfway, so this page is tried once and not
    // built again on the next visit.
    if (pageIndex_ == 0 && !isPageBuilt_[0]) {
        createGroupView1();
        isPageBuilt_[0] = true;
    } else if (pageIndex_ == 1 && !isPageBuilt_[1]) {
        createGroupView2();
        isPageBuilt_[1] = true;
    } else if (pageIndex_ == 2 && !isPageBuilt_[2]) {
        // The page shown before stays until the answer has built this one.
        ZQProgressHUDView::show();
        // pageIndex_ is already 2 here, while isPageBuilt_[2] stays false until a successful
        // answer. After a failed request, coming back to the page therefore asks again.
        game_->getBetHistory(this, [this](ZQJsonResponse* response) { getBetHistoryCallback(response); });
        return;
    }
    showBuiltPages();
}

// Goes by pageIndex_ at the time of the call, and skips pages that have no node yet.
void ZQTaixiuHistoryView::showBuiltPages() {
    for (int page = 0; page < kPageCount; ++page) {
        if (pageViews_[page]) pageViews_[page]->setVisible(page == pageIndex_);
    }
}

bool ZQTaixiuHistoryView::previousViewPressed() {
    if (pageIndex_ > 0) {
        --pageIndex_;
        updateView();
    }
    return true;
}

bool ZQTaixiuHistoryView::nextViewPressed() {
    // Stops at 2, the last page, which keeps pageIndex_ a valid index into the page arrays.
    if (pageIndex_ <= 1) {
        ++pageIndex_;
        updateView();
    }
    return true;
}

// Gives the page the content's full width and a height of y(kPageHeight). The page builders work
// out positions from that same height, so the two have to change together.
YWNode* ZQTaixiuHistoryView::addPage() {
    YWNode* page = YWNode::create();
    if (!page) return nullptr;
    YWNode* content = getContentNode();
    page->setContentSize(engine::Size(getContentSize().width, y(kPageHeight)));
    ZQUtils::setHCenter(content, page);
    ZQUtils::setPaddingTop(content, page, y(kPageTopGap));
    content->addChild(page);
    return page;
}

// Page 1: a bead per roll, six to a column from the right, and the sums on a second strip.
void ZQTaixiuHistoryView::createGroupView1() {
    YWNode* page = pageViews_[0] = addPage();
    if (!page) return;
    page->setName("beadRoad");
    // Both sides go by the height ratio, so the strip keeps its 645 to 150 shape on a screen of
    // other proportions.
    const engine::Size strip(y(645), y(150));
    beadStrip_ = ZQTaixiuViewParts::scaledSprite(kStripFile, strip);
    numberStrip_ = ZQTaixiuViewParts::scaledSprite(kStripFile, strip);
    YWSprite* taiWord = ZQTaixiuViewParts::scaledSprite("taixiu/tai_text.png", engine::Size(minScaled(80), minScaled(58)));
    YWSprite* xiuWord = ZQTaixiuViewParts::scaledSprite("taixiu/xiu_text.png", engine::Size(minScaled(80), minScaled(58)));
    if (!beadStrip_ || !numberStrip_ || !taiWord || !xiuWord) return;
    const float stripX = (page->getContentSize().width - strip.width) / 2;
    beadStrip_->setPosition(stripX, -x(40));
    // The number strip stands above the bead strip, with x(80) between them.
    numberStrip_->setPosition(stripX, -x(40) + strip.height + x(80));
    const float wordTop = y(kPageHeight) + x(80) - minScaled(58);
    taiWord->setPosition(page->getContentSize().width / 4, wordTop - minScaled(58));
    xiuWord->setPosition(page->getContentSize().width * 3 / 4 - minScaled(80), wordTop - minScaled(58));
    for (YWSprite* node : {beadStrip_, numberStrip_, taiWord, xiuWord}) page->addChild(node);
    addCounters(taiWord, xiuWord);

    int placed = 0;
    int taiCount = 0;
    int xiuCount = 0;
    // The first roll goes to the bottom of the rightmost column. cellX and cellY are plain numbers
    // in the strip's own space, not passed through x() or y().
    float cellX = kBeadStartX;
    float cellY = 0;
    for (const std::string& roll : rolls()) {
        const std::vector<int> faces = facesOf(roll);
        // A skipped roll does not advance placed, so it leaves no hole in the grid.
        if (faces.empty()) continue;
        const int64_t sum = sumOf(faces);
        const bool tai = isTai(sum);
        (tai ? taiCount : xiuCount) += 1;
        if (YWSprite* bead = ZQWidgetPictures::namedSpriteOf(tai ? "taixiu/tai_roll.png" : "taixiu/xiu_roll.png",
                                                             engine::Size(18, 19))) {
            ZQTaixiuViewParts::placeAt(bead, engine::Vec2(0.5f, 0), engine::Vec2(cellX - 13, cellY));
            beadStrip_->addChild(bead);
        }
        if (YWLabel* number = ZQTaixiuViewParts::label(std::to_string(sum), kCondensed, 20, tai ? kWhite : kGreen)) {
            // A column is 21.6 wide: two digits in a wider face than the package's are made to fit.
            ZQSicboLabels::shrinkToFit(number, kColumnStep - 2, kRowStep);
            ZQTaixiuViewParts::placeAt(number, engine::Vec2(0.5f, 0.5f), engine::Vec2(cellX - 12, cellY + 8));
            numberStrip_->addChild(number);
        }
        // Counts the roll even when its picture or label could not be made, so the two strips stay
        // in step.
        ++placed;
        if (placed % kBeadRows != 0) {
            cellY += kRowStep;
        } else {
            // Worked out from the count instead of by repeated subtraction, so rounding does not
            // add up: after 6 rolls cellX is 431 - 21.6 = 409.4, after 12 it is 387.8.
            cellX = kBeadStartX - static_cast<float>(placed / kBeadRows) * kColumnStep;
            cellY = 0;
        }
    }
    // These totals cover the well-formed rolls of the whole history, not just the twenty at which
    // the charts stop.
    taiCountLbl_->setString(std::to_string(taiCount));
    xiuCountLbl_->setString(std::to_string(xiuCount));
    taiCountLbl_->sizeToFit();
    xiuCountLbl_->sizeToFit();
}

void ZQTaixiuHistoryView::addCounters(YWSprite* taiWord, YWSprite* xiuWord) {
    taiCountLbl_ = ZQTaixiuViewParts::label("", kSemibold, 28, kWhite);
    xiuCountLbl_ = ZQTaixiuViewParts::label("", kSemibold, 28, kGreen);
    if (!taiCountLbl_ || !xiuCountLbl_) return;
    taiCountLbl_->setName("taiRolls");
    xiuCountLbl_->setName("xiuRolls");
    // The counters become children of the words, so (100, 9) is measured from the word and they
    // move with it. Their texts stay empty until createGroupView1 has counted the rolls.
    taiCountLbl_->setPosition(100, 9);
    xiuCountLbl_->setPosition(100, 9);
    taiWord->addChild(taiCountLbl_);
    xiuWord->addChild(xiuCountLbl_);
}

// Page 2: the sums and the three dice of the last twenty rolls, each series from right to left.
void ZQTaixiuHistoryView::createGroupView2() {
    YWNode* page = pageViews_[1] = addPage();
    if (!page) return;
    page->setName("charts");
    const engine::Size strip(y(645), y(150));
    sumChart_ = ZQTaixiuViewParts::scaledSprite(kStripFile, strip);
    diceChart_ = ZQTaixiuViewParts::scaledSprite(kStripFile, strip);
    if (!sumChart_ || !diceChart_) return;
    const float stripX = (page->getContentSize().width - strip.width) / 2;
    sumChart_->setPosition(stripX, y(kPageHeight) - x(80) - strip.height);
    diceChart_->setPosition(stripX, y(kPageHeight) - x(300) - strip.height);
    page->addChild(sumChart_);
    page->addChild(diceChart_);
    addAxisLabels(sumChart_, 3);
    addAxisLabels(diceChart_, 1);
    // The legend hangs under the lower chart but serves both, since its first entry names the
    // sums.
    addLegend(diceChart_);
    drawSeries(sumChart_, Series{-1, kSumUnit, "taixiu/whiteline.png", 100, 1});
    // The last two numbers set the drawing order. Die 1 gets points at z 101 to 120 and lines at 2
    // to 20; dice 2 and 3 get points at 1001 to 1020 and lines at 501 to 519. Points thus cover
    // the lines of their own series, and the later dice cover the first.
    drawSeries(diceChart_, Series{0, kDieUnit, "taixiu/yellowline.png", 100, 1});
    drawSeries(diceChart_, Series{1, kDieUnit, "taixiu/redline.png", 1000, 500});
    drawSeries(diceChart_, Series{2, kDieUnit, "taixiu/blueline.png", 1000, 500});
}

void ZQTaixiuHistoryView::addAxisLabels(YWSprite* strip, int step) {
    for (int i = 0; i < 6; ++i) {
        YWLabel* label = ZQTaixiuViewParts::label(std::to_string(step * (i + 1)), kCondensed, 20, kWhite);
        if (!label) continue;
        // The anchor at the right edge lines the numbers up 10 to the left of the strip, whether
        // they have one digit or two.
        ZQTaixiuViewParts::placeAt(label, engine::Vec2(1, 0), engine::Vec2(-10, 22.f * i + 4));
        strip->addChild(label);
    }
}

void ZQTaixiuHistoryView::addLegend(YWSprite* strip) {
    struct Entry {
        const char* text;
        engine::Color4B colour;
        float at;
    };
    for (const Entry& entry : {Entry{"Tổng", kWhite, -25}, Entry{"Xúc sắc 1", kYellow, 100}, Entry{"Xúc sắc 2", kRed, 220},
                               Entry{"Xúc sắc 3", kBlue, 340}}) {
        YWLabel* label = ZQTaixiuViewParts::label(entry.text, kCondensed, 24, entry.colour);
        if (!label) continue;
        // The dice entries start 120 apart, so a width of 112 leaves a gap of at least 8 between
        // them.
        ZQSicboLabels::shrinkToFit(label, 112, label->getContentSize().height);
        label->setPosition(entry.at, -60);
        strip->addChild(label);
    }
}

void ZQTaixiuHistoryView::drawSeries(YWSprite* strip, const Series& series) {
    const std::vector<std::string> texts = rolls();
    // Serves both as the count of rolls left and as the column, since a point stands 20 -
    // remaining columns in from the right. With 5 rolls the first is at 422 - 15 * 21.6 = 98 and
    // the fifth at 11.6, so a short history fills the left end.
    int remaining = std::min<int>(static_cast<int>(texts.size()), kChartRolls);
    int plotted = 0;
    int64_t previousValue = 0;
    engine::Vec2 previous;
    for (const std::string& roll : texts) {
        if (remaining <= 0) break;
        const std::vector<int> faces = facesOf(roll);
        // Skipped before remaining is touched, so in a long history the next roll takes the place
        // of a malformed one.
        if (faces.empty()) continue;
        const int64_t sum = sumOf(faces);
        const int64_t value = series.face < 0 ? sum : faces[static_cast<size_t>(series.face)];
        const engine::Vec2 at(kChartRightX - static_cast<float>(kChartRolls - remaining) * kColumnStep,
                              static_cast<float>(value) * series.yPerUnit);
        const char* point = series.face < 0 ? (isTai(sum) ? "taixiu/chart_tai_point.png" : "taixiu/chart_xiu_point.png")
                            : series.face == 0 ? "taixiu/chart_dice_1_point.png"
                            : series.face == 1 ? "taixiu/chart_dice_2_point.png"
                                               : "taixiu/chart_dice_3_point.png";
        if (YWSprite* dot = ZQWidgetPictures::namedSpriteOf(point, kPointSize)) {
            dot->setPosition(at);
            strip->addChild(dot, remaining + series.pointZ);
        }
        // A line needs two points, so the first roll gets none. previous is the point one column
        // to the right, handled just before.
        if (plotted >= 1) {
            // The look table counts in points of the sum, and a die's point is three times as
            // high. A die with 5 on the right and 3 here gives 3 * 2 = 6: angle 30, and a length
            // of hypot(21.6, 36.67), about 42.6.
            const int64_t step = series.face < 0 ? previousValue - value : 3 * (previousValue - value);
            const float length = std::hypot(previous.x - at.x, previous.y - at.y);
            if (YWSprite* line = ZQWidgetPictures::namedSpriteOf(series.linePicture, engine::Size(10, length))) {
                // The picture is upright, 10 wide and as tall as the distance, and is turned
                // clockwise about its lower left corner near the new point, so that it reaches
                // right to the previous one. For step 0 the corner lies 7 right and 13 up from the
                // point's position.
                ZQTaixiuViewParts::placeAt(line, engine::Vec2::ZERO,
                        engine::Vec2(at.x - 3 + updateLineXGroupView2(step), at.y + 9 + updateLineYGroupView2(step)));
                line->setRotation(updateLineRotateGroupView2(step));
                strip->addChild(line, plotted + series.lineZ);
            }
        }
        // Has to follow the drawing of the line, which still needs the values of the right-hand
        // neighbour.
        previousValue = value;
        previous = at;
        --remaining;
        ++plotted;
    }
}

// --- Page 3: the bets of past rounds ---

void ZQTaixiuHistoryView::getBetHistoryCallback(ZQJsonResponse* response) {
    // Hidden before the result is looked at, so a failed request does not leave the progress
    // display up.
    ZQProgressHUDView::hide();
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    // If the page was left and reopened before the answer came, a second request went out; its
    // answer finds the page built and is ignored.
    if (isPageBuilt_[2]) return;
    // The data goes in first, because createGroupView3 ends by filling the page from betHistory_.
    betHistory_.setData(response->getResponse());
    createGroupView3();
    isPageBuilt_[2] = true;
    // If another page has been chosen meanwhile, the new one is hidden here and appears when the
    // user returns to it.
    showBuiltPages();
}

YWSprite* ZQTaixiuHistoryView::getDiceSprite(int index) const {
    switch (index) {
        case 0: return dice1Sprite_;
        case 1: return dice2Sprite_;
        case 2: return dice3Sprite_;
        default: return nullptr;
    }
}

void ZQTaixiuHistoryView::createGroupView3() {
    YWNode* page = pageViews_[2] = addPage();
    if (!page) return;
    page->setName("roundBets");
    // Without a full header the page stays bare: the round buttons get no tap handlers, and
    // updateGroupView3, which uses those buttons, is not reached.
    if (!addRoundHeader(page)) return;
    addBetSides(page);
    updateGroupView3();
}

// The round's number and date between its two buttons, its dice and its sum.
bool ZQTaixiuHistoryView::addRoundHeader(YWNode* page) {
    const engine::Size button(x(60), x(60));
    previousBetBtn_ = ZQBtn::createWithSprite(button, "", "icon/square_back_btn.png");
    nextBetBtn_ = ZQBtn::createWithSprite(button, "", "icon/square_next_btn.png");
    roundLbl_ = ZQTaixiuViewParts::label("", kSemibold, minScaled(28), kWhite);
    dateLbl_ = ZQTaixiuViewParts::label("", kSemibold, minScaled(28), kWhite);
    totalLbl_ = ZQTaixiuViewParts::label("", kSemibold, minScaled(40), kYellow);
    if (!previousBetBtn_ || !nextBetBtn_ || !roundLbl_ || !dateLbl_ || !totalLbl_) return false;
    previousBetBtn_->setName("roundPrevious");
    nextBetBtn_->setName("roundNext");
    roundLbl_->setName("roundNumber");
    dateLbl_->setName("roundDate");
    totalLbl_->setName("roundSum");
    addBelowPageTop(page, previousBetBtn_, 170, 30);
    addBelowPageTop(page, nextBetBtn_, 520, 30);
    ZQUtils::addTapForNode(previousBetBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) { return groupView3PrevBetPressed(); });
    ZQUtils::addTapForNode(nextBetBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) { return groupView3NextBetPressed(); });
    for (YWLabel* label : {roundLbl_, dateLbl_}) {
        // Placed by the middle of the top edge, so texts of any length stay centred on the x that
        // updateGroupView3 sets.
        label->setIgnoreAnchorPointForPosition(false);
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        page->addChild(label);
    }
    // Pointers to the members, so that the loop stores the sprites in the fields themselves. Face
    // 1 is a first picture, which updateGroupView3 replaces once there is a round with three dice.
    YWSprite** dice[] = {&dice1Sprite_, &dice2Sprite_, &dice3Sprite_};
    for (int i = 0; i < 3; ++i) {
        *dice[i] = ZQWidgetPictures::namedSpriteOf(ZQTaixiuViewParts::diceFile(1), engine::Size(minScaled(60), minScaled(60)));
        addBelowPageTop(page, *dice[i], 620.f + 80.f * i, 30);
    }
    page->addChild(totalLbl_);
    return true;
}

// Each side's word, separator, column headings and table of bets.
void ZQTaixiuHistoryView::addBetSides(YWNode* page) {
    // table points at the member to fill, so one loop body serves both sides.
    struct Side {
        const char* word;
        float wordX;
        float separatorX;
        float nameX;
        float betX;
        float tableX;
        ZQTaixiuHistoryBetView** table;
        const char* name;
    };
    for (const Side& side : {Side{"taixiu/tai_text.png", 300, 100, 250, 420, 170, &taiBetView_, "taiBets"},
                             Side{"taixiu/xiu_text.png", 750, 550, 870, 700, 620, &xiuBetView_, "xiuBets"}}) {
        addBelowPageTop(page, ZQTaixiuViewParts::scaledSprite(side.word, engine::Size(minScaled(80), minScaled(58))),
                        side.wordX, 130);
        addBelowPageTop(page, ZQWidgetPictures::namedSpriteOf("icon/glow_separator.png", engine::Size(x(500), x(46))),
                        side.separatorX, 170);
        // The Xỉu side mirrors the Tài side: its amount column comes first.
        const bool tai = side.nameX < side.betX;
        // Tài has nameX 250 below betX 420, so its name heading comes first, at 250; Xỉu has 870
        // against 700, so its amount heading comes first, at 700.
        const float firstX = tai ? side.nameX : side.betX;
        const float secondX = tai ? side.betX : side.nameX;
        addBelowPageTop(page, ZQTaixiuViewParts::label(tai ? "TÊN" : "ĐẶT", kRegular, minScaled(26), kYellow), firstX, 230);
        addBelowPageTop(page, ZQTaixiuViewParts::label(tai ? "ĐẶT" : "TÊN", kRegular, minScaled(26), kYellow), secondX, 230);
        // Assigns and tests in one: when a table cannot be made the member is null, and
        // updateGroupView3 skips that side.
        if ((*side.table = ZQTaixiuHistoryBetView::create())) {
            (*side.table)->setName(side.name);
            (*side.table)->setPosition(x(side.tableX), -y(85));
            page->addChild(*side.table);
        }
    }
}

void ZQTaixiuHistoryView::updateGroupView3() {
    if (!roundLbl_) return;
    const float top = y(kPageHeight);
    roundLbl_->setString(betHistory_.getRoundText());
    roundLbl_->sizeToFit();
    // The text is set and measured before it is placed, since the position uses the new height.
    roundLbl_->setPosition(x(375), top - roundLbl_->getContentSize().height);
    dateLbl_->setString(betHistory_.getDateText());
    dateLbl_->sizeToFit();
    dateLbl_->setPosition(x(375), top - y(35) - dateLbl_->getContentSize().height);
    // Dice and total are read only while the index points at a round; with index 0 and a count of
    // 0 they are left as they are.
    if (betHistory_.getRoundIndex() < betHistory_.getRoundCount()) {
        const std::vector<int64_t>& dice = betHistory_.getDice();
        // Any other number of dice hides the pictures and the total, and this test also guards the
        // indexing below.
        const bool shown = dice.size() == 3;
        for (int i = 0; i < 3; ++i) {
            YWSprite* die = getDiceSprite(i);
            if (!die) continue;
            die->setVisible(shown);
            if (shown) ZQWidgetPictures::setNamedPicture(die, ZQTaixiuViewParts::diceFile(dice[static_cast<size_t>(i)]));
        }
        totalLbl_->setVisible(shown);
        totalLbl_->setString(betHistory_.getTotalText());
        totalLbl_->sizeToFit();
        totalLbl_->setPosition(x(860), top - y(35) - totalLbl_->getContentSize().height);
    }
    nextBetBtn_->setVisible(betHistory_.hasNextRound());
    previousBetBtn_->setVisible(betHistory_.hasPreviousRound());
    if (taiBetView_) taiBetView_->updateView(betHistory_.getTaiBets());
    if (xiuBetView_) xiuBetView_->updateView(betHistory_.getXiuBets());
}

bool ZQTaixiuHistoryView::groupView3PrevBetPressed() {
    // The page is refilled only when the history reports a move; the method returns true either
    // way.
    if (betHistory_.showPreviousRound()) updateGroupView3();
    return true;
}

bool ZQTaixiuHistoryView::groupView3NextBetPressed() {
    if (betHistory_.showNextRound()) updateGroupView3();
    return true;
}
