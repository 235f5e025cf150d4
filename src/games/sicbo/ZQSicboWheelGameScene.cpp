/*
 * Builds the screen of the Sic Bo wheel game on top of a shared play layer: a column of bet cells
 * on each side, the wheel with its controls between them, and a jackpot band above. A tapped cell
 * leads to placeBet. A spin press leads to startSpin; displayResult sets the wheel turning, and
 * the end of its animation leads to didEndRoll. Winning cells are then lit until
 * cleanupDisplayResult clears the board. Both columns share the map betViews_, and the money
 * labels are laid out again through didChangePosition.
 */
#include "games/sicbo/ZQSicboWheelGameScene.h"

#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "games/sicbo/ZQCurrencySwitchView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboBoardTouch.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboJackpotTableView.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboWheelBetView.h"
#include "games/sicbo/ZQSicboWheelChipHolderView.h"
#include "games/sicbo/ZQSicboWheelHistoryView.h"
#include "games/sicbo/ZQSicboWheelView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQTableLinks.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQChangeMoneyView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

constexpr float kLeftWidth = 370;
constexpr float kRightWidth = 380;
constexpr float kBoardHeight = 500;
const engine::Color4B kTitleColour(252, 198, 112, 255);

float w(float value) { return ZQViewUtils::sizeForXSize(value); }
float h(float value) { return ZQViewUtils::sizeForYSize(value); }
float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Follows isGeoTarget(): when it is true, some texts are in English and init reduces the screen.
bool abroad() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Both ends are included: codesOf("sum_", 4, 10) gives seven codes. A start above the end gives an
// empty list.
std::vector<std::string> codesOf(const char* family, int from, int to) {
    std::vector<std::string> codes;
    for (int i = from; i <= to; ++i) codes.push_back(std::string(family) + std::to_string(i));
    return codes;
}

// The smaller face comes first and no face is paired with itself, which gives 5 + 4 + 3 + 2 + 1 =
// 15 codes from group1_2 to group5_6.
std::vector<std::string> twoFaceCodes() {
    std::vector<std::string> codes;
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 6; ++b) codes.push_back("group" + std::to_string(a) + "_" + std::to_string(b));
    }
    return codes;
}

const char* const kJackpotEmitters[] = {"particle/winner_star_card1.plist", "particle/winner_star_card2.plist",
                                        "particle/winner_star_card3.plist", "particle/winner_star_card4.plist",
                                        "particle/winner_star_self.plist"};

}  // namespace

ZQScene* ZQSicboWheelGameScene::createScene(ZQMinigame* minigame) {
    return createBoardScene<ZQSicboWheelGameScene>(minigame);
}

ZQSicboWheelGameScene* ZQSicboWheelGameScene::create(ZQMinigame* minigame) {
    return createBoard<ZQSicboWheelGameScene>(minigame);
}

ZQSicboWheelGameScene::~ZQSicboWheelGameScene() {
    // Takes away emitters that no clean-up has removed yet; cleanupDisplayResult empties the list,
    // so none is handled twice.
    for (engine::ParticleSystemQuad* emitter : jackpotParticles_) emitter->removeFromParent();
}

float ZQSicboWheelGameScene::horizontal(float design) const { return w(design); }
float ZQSicboWheelGameScene::vertical(float design) const { return h(design); }

bool ZQSicboWheelGameScene::init(ZQMinigame* minigame) {
    if (!ZQSicboPlayLayer::init(minigame)) return false;
    // No menu on this screen.
    getMenuBtn()->removeFromParent();
    // The steps depend on each other: the right column's count includes the left column's cells,
    // and the wheel area reads the widths of both columns. The chain stops at the first step that
    // fails.
    if (!addLeftColumn() || !addRightColumn() || !addWheelArea() || !addJackpotPanel() || !addJackpotTip() ||
        !addJackpotWin() || !addTopButtons()) {
        return false;
    }
    ZQBtn* close = getCloseBtn();
    // Detaching without clean-up keeps the button's actions and listeners, so it can be put back
    // in working order.
    close->removeFromParentAndCleanup(false);
    if (abroad()) {
        reduceForAbroad();
    } else {
        // Added after the other parts, so that at an equal z-order it is drawn above them.
        addChild(close);
    }
    return true;
}

// --- the board ---

YWLabel* ZQSicboWheelGameScene::addTitle(YWNode* column, const char* text, bool rightAligned) {
    YWLabel* title = ZQSicboLabels::fitted(text, ZQSicboLabels::kBold, 36, kTitleColour);
    ZQUtils::enableLblShadow(title);
    column->addChild(title);
    // Only x is set here. The caller gives the title its y, either at the column's top or under
    // the block before it.
    ZQUtils::setX(title, rightAligned ? ZQUtils::getWidth(column) - ZQUtils::getWidth(title) : 0);
    return title;
}

ZQSicboWheelBetView* ZQSicboWheelGameScene::addCell(YWNode* column, const std::string& code,
                                                    const engine::Size& size) {
    ZQSicboWheelBetView* cell = ZQSicboWheelBetView::create(size, code);
    // On failure neither the column nor the map gets an entry, so the cell counts at the end of
    // the column builders come out short.
    if (!cell) return nullptr;
    column->addChild(cell);
    betViews_[code] = cell;
    return cell;
}

// Lays the codes out from left to right in rows of perRow. With perRow 3, indexes 0 and 3 start
// rows at `left`, and the cells between them stand 4 to the right of the previous one.
void ZQSicboWheelGameScene::addCellRows(YWNode* column, const std::vector<std::string>& codes, size_t perRow,
                                        const engine::Size& size, float left, engine::Node* above) {
    ZQSicboWheelBetView* rowStart = nullptr;
    ZQSicboWheelBetView* previous = nullptr;
    for (size_t i = 0; i < codes.size(); ++i) {
        ZQSicboWheelBetView* cell = addCell(column, codes[i], size);
        if (!cell) continue;
        if (i % perRow == 0) {
            ZQUtils::setX(cell, left);
            // The first row touches the node above it; each later row hangs 4 below the start of
            // the row before.
            ZQUtils::setNodeUnderNode(rowStart ? rowStart : above, cell, rowStart ? h(4) : 0);
            rowStart = cell;
        } else {
            ZQUtils::setNodeToTheRightOfNode(previous, cell, w(4));
            // The height comes from the first cell of the row, so the whole row stays level.
            ZQUtils::setY(cell, ZQUtils::getY(rowStart));
        }
        previous = cell;
    }
}

bool ZQSicboWheelGameScene::addLeftColumn() {
    leftColumn_ = YWNode::create();
    if (!leftColumn_) return false;
    leftColumn_->setContentSize(engine::Size(w(kLeftWidth), h(kBoardHeight)));
    addChild(leftColumn_);
    ZQUtils::setPosition(leftColumn_, 0, 0);
    const engine::Size size(w(115), h(46));
    YWLabel* singles = addTitle(leftColumn_, "Số Đơn", true);
    ZQUtils::setPaddingTop(leftColumn_, singles, 0);
    addCellRows(leftColumn_, codesOf("one_", 1, 6), 3, size, w(20), singles);
    YWLabel* pairs = addTitle(leftColumn_, "Đôi", true);
    // one_6 ends the singles block, so a title under it clears both rows of singles.
    ZQUtils::setNodeUnderNode(betViews_["one_6"], pairs, 0);
    addCellRows(leftColumn_, codesOf("pair_", 1, 6), 3, size, w(20), pairs);
    YWLabel* triples = addTitle(leftColumn_, "Bộ Ba", true);
    ZQUtils::setNodeUnderNode(betViews_["pair_6"], triples, 0);
    addCellRows(leftColumn_, codesOf("tri_", 1, 6), 3, size, w(20), triples);
    ZQSicboWheelBetView* anyTriple = addCell(leftColumn_, "any_triplet", size);
    if (!anyTriple) return false;
    // In rows of three, tri_5 is in the middle column and tri_6 at the end of the second row.
    // Right of the one and under the other puts this cell alone in the third column of a third
    // row.
    ZQUtils::setNodeToTheRightOfNode(betViews_["tri_5"], anyTriple, w(4));
    ZQUtils::setNodeUnderNode(betViews_["tri_6"], anyTriple, h(4));
    // This assignment replaces the list and addRightColumn appends to it, so the left column has
    // to be built first.
    blockTitles_ = {singles, pairs, triples};
    setupTouch(leftColumn_);
    // Six singles, six pairs, six triples and the any-triple cell make 19.
    return betViews_.size() == 19;
}

bool ZQSicboWheelGameScene::addRightColumn() {
    rightColumn_ = YWNode::create();
    if (!rightColumn_) return false;
    rightColumn_->setContentSize(engine::Size(w(kRightWidth), h(kBoardHeight)));
    addChild(rightColumn_);
    ZQUtils::setPaddingRight(this, rightColumn_, 0);
    ZQUtils::setY(rightColumn_, 0);
    const engine::Size size(w(88), h(46));
    YWLabel* sums = addTitle(rightColumn_, abroad() ? "Sum:" : "Tổng", false);
    ZQUtils::setPaddingTop(rightColumn_, sums, 0);
    // Each half has eight codes, which fill two rows of four: "xiu" leads the totals 4 to 10 and
    // "tai" the totals 11 to 17, so both stand at the start of a row.
    std::vector<std::string> totals = {"xiu"};
    for (const std::string& code : codesOf("sum_", 4, 10)) totals.push_back(code);
    totals.push_back("tai");
    for (const std::string& code : codesOf("sum_", 11, 17)) totals.push_back(code);
    addCellRows(rightColumn_, totals, 4, size, 0, sums);
    YWLabel* pairs = addTitle(rightColumn_, "Bộ 2 Số Kết Hợp", false);
    ZQUtils::setNodeUnderNode(betViews_["sum_17"], pairs, 0);
    addCellRows(rightColumn_, twoFaceCodes(), 4, size, 0, pairs);
    // Only this title joins the list; the totals' title is left out and so stays visible when
    // reduceForAbroad hides the others.
    blockTitles_.push_back(pairs);
    setupTouch(rightColumn_);
    // The map now holds both columns: 19 cells from the left, 16 for the totals with "xiu" and
    // "tai", and 15 two-face cells make 50.
    return betViews_.size() == 50;
}

// Each column gets its own touch handler, and both report to didPressBetView.
void ZQSicboWheelGameScene::setupTouch(YWNode* column) {
    ZQSicboBoardTouch::attach(
        column,
        [this, column] {
            std::vector<ZQSicboBetCell*> cells;
            for (const auto& entry : betViews_) {
                // The map mixes the cells of both columns, so the parent decides which of them
                // belong to this handler.
                if (entry.second->getParent() == column) cells.push_back(entry.second);
            }
            return cells;
        },
        [this](engine::Touch* touch, engine::Event* event, const std::string& code) {
            didPressBetView(touch, event, code);
        });
}

ZQSicboWheelBetView* ZQSicboWheelGameScene::getBetView(const std::string& code) const {
    // A lookup with find adds nothing to the map. An empty entry made by operator[] would be a
    // null cell in the loops that use each entry without a check.
    const auto cell = betViews_.find(code);
    return cell == betViews_.end() ? nullptr : cell->second;
}

// --- the wheel area ---

bool ZQSicboWheelGameScene::addWheelArea() {
    wheelAreaNode_ = YWNode::create();
    if (!wheelAreaNode_) return false;
    // The wheel area takes the width that the two columns leave free.
    const float width = getContentSize().width - ZQUtils::getWidth(leftColumn_) - ZQUtils::getWidth(rightColumn_);
    wheelAreaNode_->setContentSize(engine::Size(width, h(kBoardHeight)));
    addChild(wheelAreaNode_);
    ZQUtils::setNodeToTheRightOfNode(leftColumn_, wheelAreaNode_, 0);
    ZQUtils::setY(wheelAreaNode_, 0);

    // The wheel is a square with sides as long as the area is wide.
    wheelView_ = ZQSicboWheelView::create(engine::Size(width, width));
    reuseBtn_ = ZQBtn::createWithSprite(engine::Size(w(160), w(56)), "Đặt lại", "icon/green_btn.png");
    doubleReuseBtn_ = ZQBtn::createWithSprite(engine::Size(w(160), w(56)), "Đặt gấp đôi", "icon/yellow_btn.png");
    auto* chips = ZQSicboWheelChipHolderView::create(sicboGame_);
    moneyBgSprite_ = ZQWidgetPictures::spriteOf("icon/semi_black_rect.png", engine::Size(w(120), w(50)));
    moneyLbl_ = ZQMoneyLabel::createWithTTF("$0", ZQSicboLabels::kRegular, ZQViewUtils::fontSizeForSize(36));
    changeMoneyView_ = ZQChangeMoneyView::create();
    if (!wheelView_ || !reuseBtn_ || !doubleReuseBtn_ || !chips || !moneyBgSprite_ || !moneyLbl_ || !changeMoneyView_) {
        return false;
    }
    // Kept in a local of the concrete type until now, so chipHolder_ is set only once the parts of
    // this area exist.
    chipHolder_ = chips;
    moneyLbl_->setName("balance");
    wheelView_->setDelegate(this);
    wheelAreaNode_->addChild(wheelView_);
    ZQUtils::setPaddingTop(wheelAreaNode_, wheelView_, 0);
    for (ZQBtn* button : {reuseBtn_, doubleReuseBtn_}) {
        button->setBtnType(ZQBtnTypeShrink);
        button->setFont(ZQSicboLabels::kBoldItalic, ZQViewUtils::fontSizeForSize(32));
        ZQUtils::enableLblShadow(button->getLabel());
        wheelAreaNode_->addChild(button);
        ZQUtils::setY(button, h(5));
    }
    ZQUtils::setX(reuseBtn_, w(24));
    ZQUtils::setPaddingRight(wheelAreaNode_, doubleReuseBtn_, w(24));
    ZQUtils::addTapForNode(reuseBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return reusePressed(touch, event); });
    ZQUtils::addTapForNode(doubleReuseBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return doubleReusePressed(touch, event);
    });
    wheelAreaNode_->addChild(chips);
    ZQUtils::setHCenter(wheelAreaNode_, chips);
    // The area is stacked upwards from the bottom: the two buttons, the chip holder 5 above them,
    // then the balance and the change view directly on the holder.
    ZQUtils::setNodeAboveNode(doubleReuseBtn_, chips, h(5));
    // Added before the label, so that the label is drawn over it.
    wheelAreaNode_->addChild(moneyBgSprite_);
    moneyLbl_->sizeToFit();
    moneyLbl_->setDelegate(this);
    wheelAreaNode_->addChild(moneyLbl_);
    ZQUtils::setNodeAboveNode(chips, moneyLbl_, 0);
    // Uses the layout of a later amount change, so the first "$0" is centred and has its
    // background fitted before a balance arrives.
    didChangePosition(moneyLbl_);
    wheelAreaNode_->addChild(changeMoneyView_);
    ZQUtils::setHCenter(wheelAreaNode_, changeMoneyView_);
    ZQUtils::setNodeAboveNode(chips, changeMoneyView_, 0);
    return true;
}

// --- the jackpot band ---

bool ZQSicboWheelGameScene::addJackpotPanel() {
    jackpotPanel_ = YWNode::create();
    if (!jackpotPanel_) return false;
    jackpotPanel_->setContentSize(engine::Size(getContentSize().width, h(140)));
    addChild(jackpotPanel_);
    ZQUtils::setPaddingTop(this, jackpotPanel_, 0);
    YWSprite* band = ZQWidgetPictures::spriteOf("icon/jackpot_bg.png", engine::Size(h(855), h(121)));
    grandTitleSprite_ = ZQWidgetPictures::spriteOf("icon/grand_lbl.png", engine::Size(h(164), h(67)));
    ZQMoneyLabel* grand = ZQSicboLabels::goldenAmount("$0", 60);
    jackpotTableView_ = ZQSicboJackpotTableView::create();
    if (!band || !grandTitleSprite_ || !grand || !jackpotTableView_) return false;
    jackpotPanel_->addChild(band);
    ZQUtils::setHCenter(jackpotPanel_, band);
    ZQUtils::setVCenter(jackpotPanel_, band);
    jackpotPanel_->addChild(grandTitleSprite_);
    // Puts the picture's top edge 5 below the top of the band.
    ZQUtils::setY(grandTitleSprite_, ZQUtils::getMaxY(band) - h(5) - ZQUtils::getHeight(grandTitleSprite_));
    ZQUtils::setX(grandTitleSprite_, ZQUtils::getX(band) + h(30));
    grand->setDelegate(this);
    jackpotPanel_->addChild(grand);
    ZQUtils::setPosition(grand, ZQUtils::getX(grandTitleSprite_) + h(13), 0);

    majorBorderSprite_ = nullptr;
    // Each call stores its frame in a member that the next call takes as `above`. If a frame
    // cannot be made, the next call therefore gets null and returns null too, and one check after
    // the three calls is enough.
    ZQMoneyLabel* major =
        addPoolFrame("icon/red_round_border.png", "icon/game/major_lbl.png", {48, 21}, band, &majorBorderSprite_);
    ZQMoneyLabel* minor = addPoolFrame("icon/green_round_border.png", "icon/game/minor_lbl.png", {62, 22},
                                       majorBorderSprite_, &minorBorderSprite_);
    ZQMoneyLabel* mini = addPoolFrame("icon/blue_round_border.png", "icon/game/mini_lbl.png", {64, 23},
                                      minorBorderSprite_, &miniBorderSprite_);
    if (!major || !minor || !mini) return false;
    setPoolLabels(grand, major, minor, mini);
    jackpotPanel_->addChild(jackpotTableView_);
    ZQUtils::setVCenterSameWithNode(band, jackpotTableView_);
    // The band is centred, so its right edge is as far from the screen's right as its x is from
    // the left. Subtracting that x and 20 more ends the table 20 inside the band.
    ZQUtils::setX(jackpotTableView_,
                  getContentSize().width - ZQUtils::getWidth(jackpotTableView_) - ZQUtils::getX(band) - h(20));
    return true;
}

// A tier's frame: the first 22 below the band's top, 330 right of its left edge; the others directly
// under the one `above`.
ZQMoneyLabel* ZQSicboWheelGameScene::addPoolFrame(const char* border, const char* title,
                                                  const engine::Size& titleSize, engine::Node* above,
                                                  YWSprite** frame) {
    if (!above) return nullptr;
    *frame = ZQWidgetPictures::spriteOf(border, engine::Size(h(195), h(33)));
    YWSprite* name = YWSprite::createWithUrl(title);
    ZQMoneyLabel* pool = ZQMoneyLabel::createWithTTF("$0", ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(25));
    if (!*frame || !name || !pool) return nullptr;
    jackpotPanel_->addChild(*frame);
    // The pointer tells the cases apart: the major and minor frames have another frame stacked
    // under them, while anything else is taken as the band.
    if (above == majorBorderSprite_ || above == minorBorderSprite_) {
        ZQUtils::setX(*frame, ZQUtils::getX(above));
        ZQUtils::setNodeUnderNode(above, *frame, 0);
    } else {
        ZQUtils::setX(*frame, ZQUtils::getX(above) + h(330));
        ZQUtils::setY(*frame, ZQUtils::getMaxY(above) - h(22) - ZQUtils::getHeight(*frame));
    }
    name->setContentSize(engine::Size(h(titleSize.width), h(titleSize.height)));
    jackpotPanel_->addChild(name);
    ZQUtils::setX(name, ZQUtils::getX(*frame) + h(10));
    ZQUtils::setVCenterSameWithNode(*frame, name);
    pool->setDelegate(this);
    pool->sizeToFit();
    jackpotPanel_->addChild(pool);
    // The same right alignment that didChangePosition applies when the amount changes.
    ZQUtils::setX(pool, ZQUtils::getMaxX(*frame) - h(10) - ZQUtils::getWidth(pool));
    ZQUtils::setVCenterSameWithNode(name, pool);
    return pool;
}

bool ZQSicboWheelGameScene::addJackpotWin() {
    jackpotWinNode_ = YWNode::create();
    jackpotBannerLbl_ =
        YWLabel::createWithTTF("GRAND JACKPOT!!!", ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(44));
    if (!jackpotWinNode_ || !jackpotBannerLbl_) return false;
    // The node for the emitters is as large as the screen and centred on the banner, so their
    // positions follow the banner. Both stay hidden until runWinJacpotAnimation shows them.
    jackpotWinNode_->setContentSize(getContentSize());
    jackpotWinNode_->setVisible(false);
    addChild(jackpotWinNode_);
    jackpotBannerLbl_->setName("jackpot_banner");
    jackpotBannerLbl_->setBackgroundImage("icon/red_semi_bg.png");
    jackpotBannerLbl_->setContentSize(engine::Size(w(500), h(60)));
    jackpotBannerLbl_->setCenterAlignment();
    jackpotBannerLbl_->setVisible(false);
    addChild(jackpotBannerLbl_);
    ZQUtils::setHCenter(this, jackpotBannerLbl_);
    ZQUtils::setY(jackpotBannerLbl_, h(268));
    ZQUtils::setHCenterSameWithNode(jackpotBannerLbl_, jackpotWinNode_);
    ZQUtils::setVCenterSameWithNode(jackpotBannerLbl_, jackpotWinNode_);
    return true;
}

bool ZQSicboWheelGameScene::addTopButtons() {
    const engine::Size size(w(60), w(60));
    leaderboardBtn_ = ZQBtn::createWithSprite(size, "", "icon/sicbo_wheel_leaderboard_btn.png");
    infoBtn_ = ZQBtn::createWithSprite(size, "", "icon/graph_btn.png");
    // The switch starts on the currency of the game the screen was opened with.
    currencySwitchView_ = ZQCurrencySwitchView::create(engine::Size(m(200), m(80)), sicboGame_->getCurrencyType());
    helpBtn_ = ZQBtn::createWithSprite(size, "", "icon/question_btn.png");
    if (!leaderboardBtn_ || !infoBtn_ || !currencySwitchView_ || !helpBtn_) return false;
    leaderboardBtn_->setName("leaderboard");
    infoBtn_->setName("history");
    helpBtn_->setName("help");
    addChild(leaderboardBtn_);
    ZQUtils::setX(leaderboardBtn_, w(15));
    ZQUtils::setPaddingTop(this, leaderboardBtn_, w(15));
    addChild(infoBtn_);
    ZQUtils::setX(infoBtn_, w(15));
    ZQUtils::setNodeUnderNode(leaderboardBtn_, infoBtn_, w(15));
    currencySwitchView_->setDelegate(this);
    addChild(currencySwitchView_);
    ZQUtils::setPosition(currencySwitchView_, m(20), m(6));
    addChild(helpBtn_);
    ZQUtils::setPaddingRight(this, helpBtn_, w(15));
    // The help button has no y of its own: it stands at the right edge, level with the history
    // button, which in turn hangs under the leaderboard button.
    ZQUtils::setVCenterSameWithNode(infoBtn_, helpBtn_);
    ZQUtils::addTapForNode(leaderboardBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return leaderboardPressed(touch, event);
    });
    ZQUtils::addTapForNode(infoBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return infoPressed(touch, event); });
    ZQUtils::addTapForNode(helpBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return helpPressed(touch, event); });
    return true;
}

// Outside the target country: no small, big or any-triple bet, no block titles but the totals', no
// jackpot band, tip, repeat, leaderboard or help button, and no currency switch.
void ZQSicboWheelGameScene::reduceForAbroad() {
    // The parts are hidden and not removed, because the loops over betViews_ and the layout in
    // didChangePosition go on using them without null checks. For the same reason this has to run
    // after all of them have been built.
    for (YWLabel* title : blockTitles_) title->setVisible(false);
    for (const char* code : {"any_triplet", "xiu", "tai"}) betViews_[code]->setVisible(false);
    engine::Node* hidden[] = {reuseBtn_,      doubleReuseBtn_, currencySwitchView_, jackpotTipLbl_,
                              jackpotPanel_,  helpBtn_,        leaderboardBtn_};
    for (engine::Node* node : hidden) node->setVisible(false);
}

// --- the model on screen ---

void ZQSicboWheelGameScene::updateBoardView() {
    // Clearing first removes chips whose stakes are no longer in the model; the second loop then
    // shows what the model holds and skips codes without a cell.
    for (const auto& entry : betViews_) entry.second->setBet(0);
    for (const auto& stake : sicboGame_->getBetData()) {
        if (ZQSicboWheelBetView* cell = getBetView(stake.first)) cell->setBet(stake.second);
    }
}

void ZQSicboWheelGameScene::clearBoardHighlights() {
    for (const auto& entry : betViews_) entry.second->setHighlight(false);
}

// The label that changed decides what is laid out: the balance takes its background along, the
// grand amount is fitted into the space before the major frame, and a tier amount is fitted into
// its own frame.
void ZQSicboWheelGameScene::didChangePosition(ZQMoneyLabel* label) {
    if (label == moneyLbl_) {
        ZQUtils::setHCenter(wheelAreaNode_, moneyLbl_);
        // The background is 20 wider than the text and centred on it, which leaves 10 on each
        // side.
        moneyBgSprite_->setContentSize(engine::Size(ZQUtils::getWidth(moneyLbl_) + w(20), w(50)));
        ZQUtils::setHCenterSameWithNode(moneyLbl_, moneyBgSprite_);
        ZQUtils::setVCenterSameWithNode(moneyLbl_, moneyBgSprite_);
    } else if (label == grandJackpotLbl_) {
        ZQUtils::setPosition(label, ZQUtils::getX(grandTitleSprite_) + h(13), h(10));
        // The space runs from the label's left edge to 8 before the major frame.
        const float room = ZQUtils::getX(majorBorderSprite_) - h(8) - ZQUtils::getX(label);
        // Dividing by the scale turns the space into the label's own units: at a scale of 0.5, a
        // space of 200 becomes 400.
        ZQSicboLabels::shrinkToFit(label, room / label->getScaleX(), ZQUtils::getHeight(label));
    } else {
        const std::pair<ZQMoneyLabel*, YWSprite*> pools[] = {
            {majorJackpotLbl_, majorBorderSprite_}, {minorJackpotLbl_, minorBorderSprite_}, {miniJackpotLbl_, miniBorderSprite_}};
        // A frame is 195 wide and 10 + 64 + 16 = 90 of it is kept free, so an amount gets at most
        // 105. The 64 is the width of the widest title picture, the mini one. A label that matches
        // none of the three is left alone.
        for (const auto& pool : pools) {
            if (label != pool.first) continue;
            // The amount ends 10 before the frame's right edge and leaves the tier's picture free.
            ZQSicboLabels::shrinkToFit(label, ZQUtils::getWidth(pool.second) - h(10 + 64 + 16),
                                       ZQUtils::getHeight(pool.second));
            // Has to follow the shrinking, because the x depends on the label's final width.
            ZQUtils::setX(label, ZQUtils::getMaxX(pool.second) - h(10) - ZQUtils::getWidth(label));
            ZQUtils::setVCenterSameWithNode(pool.second, label);
        }
    }
}

// --- playing ---

bool ZQSicboWheelGameScene::didPressBetView(engine::Touch*, engine::Event*, const std::string& betCode) {
    placeBet(betCode);
    return true;
}

void ZQSicboWheelGameScene::didPressSpin(ZQSicboWheelView*) { startSpin(); }

// Only starts the animation; the work after the roll waits for didEndSpinAnimation, so the outcome
// is not handled while the wheel still turns.
void ZQSicboWheelGameScene::displayResult() { wheelView_->runSpinAnimation(sicboGame_->getValues()); }

void ZQSicboWheelGameScene::didEndSpinAnimation(ZQSicboWheelView*) { didEndRoll(); }

// The winning cells stay lit, without flashing, until the clean-up.
void ZQSicboWheelGameScene::showWinningCodes(const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        // Codes without a cell are skipped.
        if (ZQSicboWheelBetView* cell = getBetView(code)) cell->setHighlight(true);
    }
}

std::string ZQSicboWheelGameScene::winReason() const { return abroad() ? "Win" : "Thắng"; }

std::string ZQSicboWheelGameScene::jackpotInviteText() const {
    return abroad() ? "Congratulations!" : ZQSicboPlayLayer::jackpotInviteText();
}

void ZQSicboWheelGameScene::runWinJacpotAnimation() {
    jackpotBannerLbl_->setVisible(true);
    jackpotWinNode_->setVisible(true);
    // The banner is reused from win to win, so its picture, colour, size and place are set again
    // and do not depend on how it was left.
    jackpotBannerLbl_->setBackgroundImage("icon/red_semi_bg.png");
    jackpotBannerLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
    jackpotBannerLbl_->setContentSize(engine::Size(w(500), h(60)));
    ZQUtils::setY(jackpotBannerLbl_, h(268));
    ZQUtils::setHCenter(this, jackpotBannerLbl_);
    const std::string text = tierBannerText(sicboGame_->getJackpotTier());
    // With no text for the tier, the banner keeps the string it already has, which at first is the
    // one from addJackpotWin.
    if (!text.empty()) jackpotBannerLbl_->setString(text);
    jackpotBannerLbl_->setCenterAlignment();
    // The emitters are collected in jackpotParticles_, the list that the clean-up and the
    // destructor use to remove them.
    addEmitters(jackpotWinNode_, {std::begin(kJackpotEmitters), std::end(kJackpotEmitters)}, jackpotParticles_);
    showWonAmount(sicboGame_->getTotalJackpotWin());
    runResultAnimation();
    runEndDisplayResultAnimation();
}

// Takes the result off the screen: lights and chips go from the cells, the wheel drops its
// selection and the emitters are removed. The loop clears only the chips shown; updateBoardView
// can draw them again from the model.
void ZQSicboWheelGameScene::cleanupDisplayResult() {
    for (const auto& entry : betViews_) {
        entry.second->setHighlight(false);
        entry.second->setBet(0);
    }
    wheelView_->deselectRect();
    jackpotWinNode_->setVisible(false);
    for (engine::ParticleSystemQuad* emitter : jackpotParticles_) emitter->removeFromParent();
    // Emptied once the emitters are off their parent, so that neither a second clean-up nor the
    // destructor touches them again.
    jackpotParticles_.clear();
    cleanupCommon();
}

// --- the buttons (none waits for a roll) ---

bool ZQSicboWheelGameScene::infoPressed(engine::Touch*, engine::Event*) {
    infoBtn_->runLoadingAnimation();
    ZQSicboGame* game = sicboGame_;
    // The game is captured on its own, so the reply is handled with the game that was asked, even
    // if sicboGame_ has changed by then.
    game->getHistory(this, [this, game](ZQJsonResponse* response) { getHistoryCallback(game, response); });
    return true;
}

void ZQSicboWheelGameScene::getHistoryCallback(ZQSicboGame* game, ZQJsonResponse* response) {
    // Ended before the result is checked, so the button stops loading after an error as well.
    infoBtn_->endLoadingAnimation();
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    // If the view cannot be created, nothing is displayed.
    if (auto* history = ZQSicboWheelHistoryView::create(game, response->getResponse())) history->display();
}

bool ZQSicboWheelGameScene::leaderboardPressed(engine::Touch*, engine::Event*) {
    ZQMinigameLeaderboardView::open(getGame());
    return true;
}

bool ZQSicboWheelGameScene::helpPressed(engine::Touch*, engine::Event*) {
    const auto& open = ZQTableLinks::shared().help.forMinigame;
    // The opener may be unset; the tap then still counts as handled, but nothing opens.
    if (open) open(getContentSize(), getGame());
    return true;
}
