// The betting panels of the Tài Xỉu table: the chip panel and the keypad below the table, the two
// amount buttons that open them, and the bet request.
#include "games/taixiu/ZQTaixiuGameScene.h"

#include "games/common/ZQSicboLabels.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQTablePictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"

namespace {

constexpr const char* kPanelFile = "icon/solid_black_rect.png";
constexpr const char* kChipFile = "icon/pink_btn.png";
constexpr const char* kCommandFile = "taixiu/bet_btn.png";
constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
const engine::Size kPanelSize(653, 240);
// Measured from the top of the layer in unscaled units, like the panel size; makePanel multiplies
// both by the same factor.
constexpr float kBackHeight = 391;
constexpr float kCommandMargin = 60;

// A chip above 0 marks a chip button and is the amount it adds. With 0 the argument is used
// instead, as a keypad key or as a command.
struct PanelButton {
    const char* text;
    const char* argument;
    int64_t chip;
};

// Order matters here: the index picks the frame and is added to kChipTagFirst for the tag. The
// first eight fill two rows of four and the last three the command row, so "SỐ KHÁC" at index 8
// gets tag 108 and the leftmost command frame. The length has to match both kChipButtonCount and
// the number of frames, or a button is never shown or frames[i] runs past the end.
const std::vector<PanelButton>& chipButtons() {
    static const std::vector<PanelButton> buttons = {
        {"1K", "", 1000},          {"5K", "", 5000},        {"10K", "", 10000},     {"50K", "", 50000},
        {"100K", "", 100000},      {"500K", "", 500000},    {"1M", "", 1000000},    {"5M", "", 5000000},
        {"SỐ KHÁC", "other_bet", 0}, {"HUỶ", "remove_bet", 0}, {"ĐỒNG Ý", "accept_bet", 0},
    };
    return buttons;
}

// Twelve keys fill two rows of six, then come three commands. Every chip is 0 here, so
// createBetViewPhase2 tells commands apart by index alone; a key added before them moves that
// limit too.
const std::vector<PanelButton>& keyButtons() {
    static const std::vector<PanelButton> buttons = {
        {"1", "1", 0}, {"2", "2", 0},   {"3", "3", 0}, {"4", "4", 0},   {"5", "5", 0},
        {"6", "6", 0}, {"7", "7", 0},   {"8", "8", 0}, {"9", "9", 0},   {"0", "0", 0},
        {"000", "000", 0}, {"<", "<", 0}, {"CHỌN", "select_bet", 0}, {"HUỶ", "remove_bet", 0}, {"ĐỒNG Ý", "accept_bet", 0},
    };
    return buttons;
}

// Where the buttons of a panel stand: `columns` to a row in the two upper rows with margin `gap`,
// three commands in the lowest row with the wider command margin. Screen points.
std::vector<engine::Rect> panelFrames(const engine::Rect& panel, int columns, float gap) {
    const float m = ZQViewUtils::getMinScale();
    // The buttons share what the margins leave. At scale 1 a chip is (653 - 5 * 30) / 4 = 125.75
    // wide and (240 - 4 * 30) / 3 = 40 high; a keypad key is 85.5 by about 53.3.
    const float width = (panel.size.width - (columns + 1) * gap) / columns;
    const float height = (panel.size.height - 4 * gap) / 3;
    std::vector<engine::Rect> frames;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 0; column < columns; ++column) {
            frames.emplace_back(panel.getMinX() + (column + 1) * gap + column * width,
                                panel.getMaxY() - row * gap - row * height, width, height);
        }
    }
    // The lowest row keeps the vertical gap of the others and changes only the horizontal one: at
    // scale 1 a command is (653 - 4 * 60) / 3, about 137.7 wide, on either panel.
    const float commandGap = kCommandMargin * m;
    const float commandWidth = (panel.size.width - 4 * commandGap) / 3;
    for (int column = 0; column < 3; ++column) {
        frames.emplace_back(panel.getMinX() + (column + 1) * commandGap + column * commandWidth,
                            panel.getMaxY() - 3 * gap - 3 * height, commandWidth, height);
    }
    return frames;
}

YWScale9Sprite* makePanel(engine::Node* layer) {
    const float m = ZQViewUtils::getMinScale();
    YWScale9Sprite* panel = ZQTablePictures::scale9Of(kPanelFile, kPanelSize * m);
    if (!panel) return nullptr;
    panel->setName(kPanelFile);
    ZQUtils::setHCenter(layer, panel);
    // At scale 1 in a layer 720 high this gives 720 - 391 - 240 = 89. Both panels take the same
    // place, so they are meant to be shown one at a time.
    ZQUtils::setY(panel, layer->getContentSize().height - kBackHeight * m - kPanelSize.height * m);
    panel->setVisible(false);
    layer->addChild(panel);
    return panel;
}

}  // namespace

// The button becomes a child of the layer, not of the panel, so the frames of panelFrames are used
// as they stand. Hiding a panel therefore does not hide its buttons; each one has to be switched
// by itself.
ZQBtn* ZQTaixiuGameScene::addPanelButton(int tag, const std::string& text, const std::string& file,
                                         const engine::Rect& frame, float fontSize, const std::function<bool()>& handler) {
    ZQBtn* button = ZQBtn::createWithSprite(frame.size, text, file);
    if (!button) return nullptr;
    if (button->getBackground()) button->getBackground()->setName(file);
    button->setFont(kFont, fontSize);
    button->setBtnType(ZQBtnTypeShrink);
    button->setTag(tag);
    button->setPosition(frame.origin);
    // Starts hidden like its panel, until setBetViewPhaseStatus finds it by its tag.
    button->setVisible(false);
    addChild(button);
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(), [handler](engine::Touch*, engine::Event*) { return handler(); });
    return button;
}

// The panel comes first because the button frames are cut from its rectangle. Without a panel no
// buttons are made, and the later lookups by tag give null, which the show and hide loops skip.
void ZQTaixiuGameScene::createBetViewPhase1() {
    chipPanel_ = makePanel(this);
    if (!chipPanel_) return;
    chipPanel_->setName("chipPanel");
    const float m = ZQViewUtils::getMinScale();
    const std::vector<engine::Rect> frames = panelFrames(ZQUtils::getRect(chipPanel_), 4, 30 * m);
    for (size_t i = 0; i < chipButtons().size(); ++i) {
        const PanelButton& spec = chipButtons()[i];
        const bool chip = spec.chip > 0;
        const std::string command = spec.argument;
        const int64_t amount = spec.chip;
        ZQBtn* button = addPanelButton(kChipTagFirst + static_cast<int>(i), spec.text, chip ? kChipFile : kCommandFile,
                                       frames[i], ZQViewUtils::fontSizeForSize(chip ? 30 : 28),
                                       [this, chip, amount, command] {
                                           return chip ? menuGameCallback(amount) : menuBetGameCallback(command);
                                       });
        if (button) button->setName(std::string("chip ") + spec.text);
    }
}

void ZQTaixiuGameScene::createBetViewPhase2() {
    keypadPanel_ = makePanel(this);
    if (!keypadPanel_) return;
    keypadPanel_->setName("keypadPanel");
    const float m = ZQViewUtils::getMinScale();
    const std::vector<engine::Rect> frames = panelFrames(ZQUtils::getRect(keypadPanel_), 6, 20 * m);
    for (size_t i = 0; i < keyButtons().size(); ++i) {
        const PanelButton& spec = keyButtons()[i];
        // Indexes 0 to 11 are the digits, "000" and "<", which go to the composer as keys. 12 to
        // 14 go to the command handler shared with the chip panel, so "HUỶ" and "ĐỒNG Ý" act alike
        // on both.
        const bool command = i >= 12;
        const std::string argument = spec.argument;
        ZQBtn* button = addPanelButton(kKeyTagFirst + static_cast<int>(i), spec.text, command ? kCommandFile : kChipFile,
                                       frames[i], ZQViewUtils::fontSizeForSize(command ? 28 : 30),
                                       [this, command, argument] {
                                           return command ? menuBetGameCallback(argument) : menuOtherBetGameCallback(argument);
                                       });
        if (button) button->setName(std::string("key ") + spec.text);
    }
}

ZQBtn* ZQTaixiuGameScene::getPanelButton(int tag) const {
    // The layer has other children with small tags (none with these buttons' class).
    for (engine::Node* child : getChildren()) {
        if (child->getTag() == tag) {
            if (auto* button = dynamic_cast<ZQBtn*>(child)) return button;
        }
    }
    return nullptr;
}

// Makes the screen match the composer. Both flags compare the same panel value, so at most one is
// true, and both are false while the composer is closed. Call it after a composer call that opens
// or switches a panel, since the composer does not trigger it.
void ZQTaixiuGameScene::setBetViewPhaseStatus() {
    const bool open = composer_.isOpen();
    const bool chips = open && composer_.getPanel() == ZQTaixiuBetComposer::Panel::CHIPS;
    const bool keypad = open && composer_.getPanel() == ZQTaixiuBetComposer::Panel::KEYPAD;
    if (chipPanel_) chipPanel_->setVisible(chips);
    if (keypadPanel_) keypadPanel_->setVisible(keypad);
    for (int i = 0; i < kChipButtonCount; ++i) {
        if (ZQBtn* button = getPanelButton(kChipTagFirst + i)) button->setVisible(chips);
    }
    for (int i = 0; i < kKeyButtonCount; ++i) {
        if (ZQBtn* button = getPanelButton(kKeyTagFirst + i)) button->setVisible(keypad);
    }
}

// Sets both panels and all their buttons without asking the composer. menuBetGameCallback passes
// false to clear whichever panel was open; true would put both on the same spot.
void ZQTaixiuGameScene::setBetViewPhaseActive(bool visible) {
    if (chipPanel_) chipPanel_->setVisible(visible);
    if (keypadPanel_) keypadPanel_->setVisible(visible);
    for (int i = 0; i < kChipButtonCount; ++i) {
        if (ZQBtn* button = getPanelButton(kChipTagFirst + i)) button->setVisible(visible);
    }
    for (int i = 0; i < kKeyButtonCount; ++i) {
        if (ZQBtn* button = getPanelButton(kKeyTagFirst + i)) button->setVisible(visible);
    }
}

// The caption at the button's font, smaller when it would pass the button's edges.
void ZQTaixiuGameScene::showAmountText(ZQBtn* button, const std::string& text) {
    // The full size is set again first because the label may still be shrunk from a longer amount;
    // otherwise a short text would stay small.
    button->setFont(kFont, 32);
    button->setText(text);
    YWLabel* label = button->getLabel();
    const engine::Size& size = button->getContentSize();
    // The text may take 92 percent of the width, so 184 on a button 200 wide. Centring comes last,
    // once the final size of the text is known.
    ZQSicboLabels::shrinkToFit(label, size.width * 0.92f, size.height);
    ZQUtils::setHCenter(button, label);
    ZQUtils::setVCenter(button, label);
}

// A button whose caption already matches is skipped, which saves the font reset, fitting and
// centring. Call it after a composer change that can alter an amount.
void ZQTaixiuGameScene::refreshAmountButtons() {
    if (taiAmountBtn_ && taiAmountBtn_->getText() != composer_.getTaiText()) showAmountText(taiAmountBtn_, composer_.getTaiText());
    if (xiuAmountBtn_ && xiuAmountBtn_->getText() != composer_.getXiuText()) showAmountText(xiuAmountBtn_, composer_.getXiuText());
}

bool ZQTaixiuGameScene::menuInputMoneyBoxCallback(const std::string& side) {
    // Any name other than "input_tai" chooses the other side.
    composer_.chooseSide(side == "input_tai");
    setBetViewPhaseStatus();
    return true;
}

bool ZQTaixiuGameScene::menuGameCallback(int64_t amount) {
    // Only the captions follow; the panel stays open for further chips, and nothing is sent before
    // "accept_bet".
    composer_.addChip(amount);
    refreshAmountButtons();
    return true;
}

bool ZQTaixiuGameScene::menuBetGameCallback(const std::string& command) {
    if (command == "other_bet") {
        composer_.showKeypad();
        setBetViewPhaseStatus();
    } else if (command == "select_bet") {
        composer_.showChips();
        setBetViewPhaseStatus();
    } else if (command == "accept_bet") {
        const ZQTaixiuBetComposer::Stake stake = composer_.accept();
        // With nothing to stake, no request goes out and the panel stays as it is, so the player
        // can still enter an amount or cancel.
        if (stake.amount <= 0) return true;
        addBet(stake.onTai ? "tai" : "xiu", stake.amount);
        refreshAmountButtons();
        // The panel closes without waiting for the server. A refusal comes later through
        // addBetCallback, which does not open it again.
        setBetViewPhaseActive(false);
    } else if (command == "remove_bet") {
        composer_.cancel();
        refreshAmountButtons();
        setBetViewPhaseActive(false);
    }
    return true;
}

bool ZQTaixiuGameScene::menuOtherBetGameCallback(const std::string& key) {
    composer_.pressKey(key);
    refreshAmountButtons();
    return true;
}

// From menuBetGameCallback the code is "tai" or "xiu" and the amount is above 0.
void ZQTaixiuGameScene::addBet(const std::string& code, int64_t amount) {
    taixiuGame_->addBet(getTaixiuRoom(), code, amount, this, [this](ZQJsonResponse* response) { addBetCallback(response); });
}

void ZQTaixiuGameScene::addBetCallback(ZQJsonResponse* response) {
    // Success needs no drawing here, as the stakes on the table come from the model and not from
    // this response.
    if (!response->isSuccess()) ZQUtils::displayError(response->getError());
}
