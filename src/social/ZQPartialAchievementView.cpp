/*
 * Builds a side panel for one game, fetches the player's standings and switches them between day
 * and week. Layout runs from the top down in initWithGame: the header, the period buttons, then
 * two sections, each placed from a node above it, so the build order matters. onEnter sends the
 * request; its callback stores four standings and calls updateView, which picks two of them by
 * daily_. The period buttons flip daily_ and redraw from the stored values without a new request.
 * closePressed serves the close button, the leaderboard button and the area beside the background.
 */
#include "social/ZQPartialAchievementView.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQPartialNavigationView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kSelectedPeriodFile = "icon/selected_pink_round_border_btn_176.png";
constexpr const char* kPeriodFile = "icon/pink_round_border_btn_176.png";
constexpr engine::Color4B kBlack{0, 0, 0, 255};

}  // namespace

ZQPartialAchievementView* ZQPartialAchievementView::create(const engine::Size& size, ZQGame* game) {
    return engine::createWith<ZQPartialAchievementView>(
        [&](ZQPartialAchievementView* view) { return view->initWithGame(size, game); });
}

ZQPartialView* ZQPartialAchievementView::displayView(engine::Node* parent, const engine::Size& size, ZQGame* game) {
    ZQPartialNavigationView* navigation = ZQPartialNavigationView::create(size);
    ZQPartialAchievementView* panel = create(size, game);
    // If any of the three is missing, nothing is added to the screen and the caller gets null.
    if (!navigation || !panel || !parent) return nullptr;
    navigation->pushView(panel);
    parent->addChild(navigation, 100);
    return panel;
}

void ZQPartialAchievementView::setGame(ZQGame* game) {
    if (game_.get() != game) game_.reset(game);
}

bool ZQPartialAchievementView::initWithGame(const engine::Size& size, ZQGame* game) {
    // A null game is refused here, which lets buildHeader read game_ without a test; setGame
    // therefore comes before it.
    if (!game || !ZQPartialView::init()) return false;
    daily_ = true;
    setContentSize(size);
    setGame(game);
    if (!buildHeader() || !buildPeriodButtons()) return false;
    sections_ = YWNode::create();
    if (!sections_) return false;
    // The container has the panel's size and starts at its origin, so places worked out from
    // weekBtn_, a child of the panel itself, hold inside it as well. fitSections scales this one
    // node and with it both sections.
    sections_->setContentSize(size);
    addChild(sections_);
    YWSprite* last = buildSection("Tiền thắng", "TIỀN THẮNG", weekBtn_, v(20), v(2), gainRankLbl_, gainAmountLbl_);
    if (!last) return false;
    // This is the top edge of the first section: the same gap of 20 was passed to buildSection
    // above, and the two must stay equal for the scaling to keep that edge in place.
    const float sectionsTop = ZQUtils::getY(weekBtn_) - v(20);
    last = buildSection("Big Win", "BIG WIN", last, v(32), v(10), winRankLbl_, winAmountLbl_);
    if (!last) return false;
    topBtn_ = addButton(ZQBtn::createWithSprite(engine::Size(h(210), v(50)), "XEM TOP NGÀY", "icon/blue_btn.png"),
                        &ZQPartialAchievementView::leaderboardPressed);
    outsideArea_ = YWNode::create();
    if (!topBtn_ || !outsideArea_) return false;
    ZQUtils::enableLblShadow(topBtn_->getLabel());
    // The button has to be placed before fitSections, which measures the free height from its
    // upper edge.
    ZQUtils::setPosition(topBtn_, h(100), v(24));
    fitSections(sectionsTop, ZQUtils::getY(last));
    // Covers what the background leaves free on the right: a panel 1000 wide with a background of
    // 480 at x 0 gives an area 520 wide that starts at x 480.
    outsideArea_->setContentSize(engine::Size(size.width - ZQUtils::getWidth(background_), size.height));
    ZQUtils::setX(outsideArea_, ZQUtils::getMaxX(background_));
    addChild(outsideArea_);
    ZQUtils::addTapForNode(outsideArea_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return closePressed(); });
    return true;
}

ZQBtn* ZQPartialAchievementView::addButton(ZQBtn* button, bool (ZQPartialAchievementView::*pressed)()) {
    // Null goes straight through, so the build methods can test their widgets together afterwards.
    if (!button) return nullptr;
    ZQUtils::addTapForNode(button, ZQSocialLooks::dispatcher(),
                           [this, pressed](engine::Touch*, engine::Event*) { return (this->*pressed)(); });
    addChild(button);
    return button;
}

bool ZQPartialAchievementView::buildHeader() {
    const float height = getContentSize().height;
    background_ = ZQWidgetPictures::spriteOf("icon/bg_partial.png", engine::Size(h(480), height));
    if (!background_) return false;
    addChild(background_);
    // The background takes the touches that land on it, so a tap on an empty part of the panel
    // does not pass to what lies beneath.
    ZQUtils::enableSwallowTouches(background_, ZQSocialLooks::dispatcher());
    closeBtn_ = addButton(ZQBtn::createWithSprite(engine::Size(h(60), h(60)), "", "icon/cancel_btn.png"),
                          &ZQPartialAchievementView::closePressed);
    leaderboardBtn_ = addButton(ZQBtn::createWithSprite(engine::Size(h(64), h(64)), "", "icon/selected_leaderboard_btn.png"),
                                &ZQPartialAchievementView::closePressed);
    titleLbl_ = ZQSocialLooks::label("TOP " + game_->getSuperShortName().asString(), ZQSocialLooks::kBoldFont, 45);
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    avatar_ = ZQSocialLooks::avatar(engine::Size(h(60), h(60)));
    nameLbl_ = ZQSocialLooks::label(player ? player->getUsername().asString() : std::string(), ZQSocialLooks::kFont,
                                    ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    captionLbl_ = ZQSocialLooks::label("Thành tích của bạn", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize,
                                       ZQSocialLooks::kCaptionColor);
    if (!closeBtn_ || !leaderboardBtn_ || !titleLbl_ || !avatar_ || !nameLbl_ || !captionLbl_) return false;
    closeBtn_->setName("close");
    closeBtn_->setBtnType(ZQBtnTypeShrinkMore);
    leaderboardBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setX(closeBtn_, h(330));
    ZQUtils::setPaddingTop(this, closeBtn_, v(8));
    ZQUtils::setX(titleLbl_, h(20));
    ZQUtils::setVCenterSameWithNode(closeBtn_, titleLbl_);
    ZQUtils::setAvatarImage(avatar_, player);
    ZQUtils::setX(avatar_, h(20));
    ZQUtils::setPaddingTop(this, avatar_, v(80));
    ZQUtils::setX(nameLbl_, h(100));
    // Puts the name's upper edge level with the avatar's: an avatar top at 500 and a name 30 high
    // give y 470. The caption then hangs from the name, and the period buttons from the caption.
    ZQUtils::setY(nameLbl_, ZQUtils::getMaxY(avatar_) - ZQUtils::getHeight(nameLbl_));
    ZQUtils::setX(captionLbl_, h(100));
    ZQUtils::setNodeUnderNode(nameLbl_, captionLbl_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{titleLbl_, avatar_, nameLbl_, captionLbl_}) {
        addChild(node);
    }
    return true;
}

bool ZQPartialAchievementView::buildPeriodButtons() {
    const engine::Size size(h(176), h(50));
    dayBtn_ = addButton(ZQBtn::createWithSprite(size, "Ngày", kSelectedPeriodFile), &ZQPartialAchievementView::dayPressed);
    weekBtn_ = addButton(ZQBtn::createWithSprite(size, "Tuần", kPeriodFile), &ZQPartialAchievementView::weekPressed);
    if (!dayBtn_ || !weekBtn_) return false;
    dayBtn_->setBtnType(ZQBtnTypeNoAnimation);
    weekBtn_->setBtnType(ZQBtnTypeNoAnimation);
    // Matches daily_, which initWithGame sets to true before the buttons are built.
    setBtnSelected(dayBtn_);
    setBtnNotSelected(weekBtn_);
    ZQUtils::setX(dayBtn_, h(10));
    ZQUtils::setNodeUnderNode(captionLbl_, dayBtn_, v(20));
    ZQUtils::setNodeToTheRightOfNode(dayBtn_, weekBtn_, h(10));
    ZQUtils::setNodeUnderNode(captionLbl_, weekBtn_, v(20));
    return true;
}

YWSprite* ZQPartialAchievementView::addSeparator(engine::Node* above, float gap) {
    YWSprite* separator = ZQSocialLooks::separator(engine::Size(h(372), v(23)));
    if (!separator) return nullptr;
    ZQUtils::setX(separator, h(13));
    ZQUtils::setNodeUnderNode(above, separator, gap);
    sections_->addChild(separator);
    return separator;
}

YWLabel* ZQPartialAchievementView::addCaption(const char* text, engine::Node* above) {
    YWLabel* caption =
        ZQSocialLooks::label(text, ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    if (!caption) return nullptr;
    ZQUtils::setX(caption, h(35));
    ZQUtils::setNodeUnderNode(above, caption, v(2));
    sections_->addChild(caption);
    return caption;
}

YWSprite* ZQPartialAchievementView::buildSection(const char* title, const char* amountCaption, engine::Node* above,
                                                 float gap, float firstSeparatorGap, YWLabel*& rankLbl,
                                                 YWLabel*& amountLbl) {
    ZQBtn* section = ZQBtn::createWithSprite(engine::Size(h(373), v(50)), "", "icon/semi_pink_cell_bg.png");
    if (!section) return nullptr;
    section->setText(title, 15, 0);
    ZQUtils::setX(section, h(20));
    ZQUtils::setNodeUnderNode(above, section, gap);
    sections_->addChild(section);
    YWSprite* first = addSeparator(section, firstSeparatorGap);
    // Each step runs only if the one before succeeded, so a non-null last means that both captions
    // exist and can be read for their y below.
    YWLabel* rankCaption = first ? addCaption("HẠNG", first) : nullptr;
    YWSprite* middle = rankCaption ? addSeparator(rankCaption, v(6)) : nullptr;
    YWLabel* amountCaptionLbl = middle ? addCaption(amountCaption, middle) : nullptr;
    YWSprite* last = amountCaptionLbl ? addSeparator(amountCaptionLbl, v(6)) : nullptr;
    rankLbl = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    amountLbl = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    if (!last || !rankLbl || !amountLbl) return nullptr;
    // Only y is fixed here; showStanding sets x, since that depends on the width of the text.
    ZQUtils::setY(rankLbl, ZQUtils::getY(rankCaption));
    ZQUtils::setY(amountLbl, ZQUtils::getY(amountCaptionLbl));
    sections_->addChild(rankLbl);
    sections_->addChild(amountLbl);
    return last;
}

void ZQPartialAchievementView::fitSections(float top, float bottom) {
    // Both sections with their rows are taller than a short screen leaves between the period buttons
    // and the top button: they are then drawn smaller, keeping their top and left edge.
    const float lowest = ZQUtils::getMaxY(topBtn_) + v(8);
    // Nothing is scaled when the last separator already clears the top button. The second test
    // also rules out a division by zero.
    if (bottom >= lowest || top <= bottom) return;
    const float scale = (top - lowest) / (top - bottom);
    // A widget-kit node scales about its lower-left corner.
    sections_->setScale(scale);
    // Scaling pulls the content towards y 0, so it is moved up by what the top edge lost. With top
    // 482, bottom -18 and lowest 82 the scale is 400 / 500 = 0.8 and the shift 96.4: the top lands
    // at 385.6 + 96.4 = 482 and the bottom at -14.4 + 96.4 = 82.
    sections_->setPosition(0, top * (1 - scale));
}

void ZQPartialAchievementView::onEnter() {
    ZQPartialView::onEnter();
    // Until the answer arrives the labels keep what they had, which is empty text on the first
    // entry.
    ZQPlayerManager::getInstance()->fetchAchievementData(
        game_.get(), this, [this](ZQJsonResponse* response) { getAchievementRequestCallback(response); });
}

ZQPartialAchievementView::Standing ZQPartialAchievementView::standingOf(const nlohmann::json& answer, const char* key) {
    const nlohmann::json& standing = ZQJson::getObject(answer, key);
    return Standing{ZQJson::getInt(standing, "rank"), ZQJson::getInt64(standing, "value")};
}

void ZQPartialAchievementView::getAchievementRequestCallback(ZQJsonResponse* response) {
    if (!response) return;
    // A failure leaves the earlier standings and labels untouched. On success all four are
    // replaced together, so day and week come from the same answer.
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    const nlohmann::json& answer = response->getResponse();
    weeklyGain_ = standingOf(answer, "weekly_total_gain");
    weeklyWin_ = standingOf(answer, "weekly_biggest_win");
    dailyGain_ = standingOf(answer, "daily_total_gain");
    dailyWin_ = standingOf(answer, "daily_biggest_win");
    updateView();
}

void ZQPartialAchievementView::showStanding(YWLabel* rankLbl, YWLabel* amountLbl, const Standing& standing) {
    // Rank 0 stands for no rank; it is also the default of Standing, so a period tapped before the
    // first answer shows this text and an amount of 0.
    ZQSocialLooks::showText(rankLbl, standing.rank == 0 ? "chưa có hạng" : std::to_string(standing.rank));
    ZQSocialLooks::showText(amountLbl, ZQUtils::formatMoney(standing.value));
    for (YWLabel* label : {rankLbl, amountLbl}) {
        // Right-aligns the text 20 inside the close button's right edge, anew after each change
        // because the width differs. Before scaling that edge is 330 + 60 = 390, so a label 50
        // wide starts at 390 - 50 - 20 = 320.
        ZQUtils::setX(label, ZQUtils::getMaxX(closeBtn_) - ZQUtils::getWidth(label) - h(20));
    }
}

void ZQPartialAchievementView::updateView() {
    showStanding(gainRankLbl_, gainAmountLbl_, daily_ ? dailyGain_ : weeklyGain_);
    showStanding(winRankLbl_, winAmountLbl_, daily_ ? dailyWin_ : weeklyWin_);
    topBtn_->setText(daily_ ? "XEM TOP NGÀY" : "XEM TOP TUẦN");
    ZQSocialLooks::fitCaption(topBtn_, ZQWidgetPictures::kDefaultFont, 32);
}

bool ZQPartialAchievementView::dayPressed() {
    // The two buttons are repainted as a pair so that just one looks selected, and daily_ has to
    // change before updateView, which reads it.
    setBtnNotSelected(weekBtn_);
    setBtnSelected(dayBtn_);
    daily_ = true;
    updateView();
    return true;
}

bool ZQPartialAchievementView::weekPressed() {
    setBtnNotSelected(dayBtn_);
    setBtnSelected(weekBtn_);
    daily_ = false;
    updateView();
    return true;
}

bool ZQPartialAchievementView::leaderboardPressed() { return true; }

bool ZQPartialAchievementView::closePressed() {
    closeAll();
    return true;
}

void ZQPartialAchievementView::setBtnSelected(ZQBtn* button) {
    // Picture and text colour belong together: black on the selected picture, white on the other
    // one in setBtnNotSelected.
    button->setBackgroundSpriteImage(kSelectedPeriodFile);
    button->getLabel()->setTextColor(kBlack);
}

void ZQPartialAchievementView::setBtnNotSelected(ZQBtn* button) {
    button->setBackgroundSpriteImage(kPeriodFile);
    button->getLabel()->setTextColor(ZQSocialLooks::kWhite);
}
