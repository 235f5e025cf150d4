/*
 * Builds the chat list from three parts that depend on each other: the hint at the top, the phrase
 * buttons at the bottom and the table in the height that is left. The text width is fixed first,
 * because the hint wraps at it and the table takes it as its width. A tap on a phrase button goes
 * through shortcutPressed to the delegate, which decides what to do with the phrase; nothing is
 * sent from here.
 */
#include "social/chat/ZQMessageView.h"

#include "social/ZQMessageCell.h"
#include "social/ZQSocialLooks.h"
#include "social/chat/ZQMessageViewDelegate.h"

#include "kit/YWLabel.h"
#include "model/ZQMessage.h"
#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr float kPhraseWidth = 152;
constexpr float kPhraseHeight = 56;
constexpr float kPhraseGap = 8;
constexpr float kLowerRowY = 12;
// In design units the lower row covers 12 to 68 and the upper one 82 to 138, so 14 lie between
// them and 12 remain up to the table at 150.
constexpr float kUpperRowY = 82;
// Under the table: two rows of buttons, their gap and the margins below each.
constexpr float kButtonsHeight = 150;
constexpr float kRowStep = kPhraseWidth + kPhraseGap;
constexpr float kUpperRowRight = 28;
constexpr const char* kPhraseFile = "icon/green_btn.png";

}  // namespace

ZQMessageView* ZQMessageView::create(const engine::Size& size) {
    return engine::createWith<ZQMessageView>([&](ZQMessageView* view) { return view->initWithSize(size); });
}

const std::vector<std::string>& ZQMessageView::phrases() {
    // A button's place follows from its index here. A seventh phrase would get index 6, which is
    // column 0 of the upper row, and land on the fourth button.
    static const std::vector<std::string> all = {"Bó tay!", "Sợ chưa?", "Cho mày chết", "Hay!", "Nhanh!", "Haha"};
    return all;
}

bool ZQMessageView::initWithSize(const engine::Size& size) {
    if (!initLines(size, h(kTextWidth))) return false;
    if (!addHint() || !addPhraseButtons()) return false;
    // The hint must already be fitted to its text, since its real height is subtracted here.
    const float tableHeight = size.height - ZQUtils::getHeight(hintLabel_) - v(kButtonsHeight);
    // A view too low for the hint and the buttons gets a table of height 0, not a negative one.
    return addTable(engine::Size(getTextWidth(), std::max(tableHeight, 0.f)),
                    engine::Vec2(h(20), v(kButtonsHeight)));
}

bool ZQMessageView::addHint() {
    hintLabel_ = YWLabel::createWithTTF(kHint, kFont, ZQViewUtils::fontSizeForSize(kFontSize));
    if (!hintLabel_) return false;
    hintLabel_->setTextColor(engine::Color4B(110, 196, 199, 255));
    hintLabel_->setVAlignment(engine::TextVAlignment::BOTTOM);
    hintLabel_->setHAlignment(engine::TextHAlignment::LEFT);
    hintLabel_->setMaxLineWidth(getTextWidth());
    // The fit needs the line width set above it, and the top padding below is applied to the
    // fitted label.
    hintLabel_->sizeToFitForMultilineText();
    ZQUtils::setX(hintLabel_, h(20));
    ZQUtils::setPaddingTop(this, hintLabel_, 0);
    addChild(hintLabel_);
    return true;
}

// From the right edge inwards: the lower row centred, the upper one 28 units from the right.
bool ZQMessageView::addPhraseButtons() {
    const float width = getContentSize().width;
    // Three buttons and two gaps take 3 * 152 + 2 * 8 = 472 units, so a list 524 units wide leaves
    // 26 on each side.
    const float lowerRowRight = (width - h(3 * kPhraseWidth + 2 * kPhraseGap)) / 2;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (std::size_t i = 0; i < phrases().size(); ++i) {
        const std::string& phrase = phrases()[i];
        ZQBtn* button = ZQBtn::createWithSprite(engine::Size(h(kPhraseWidth), v(kPhraseHeight)), phrase, kPhraseFile);
        if (!button) return false;
        button->setBtnType(ZQBtnTypeShrink);
        ZQSocialLooks::fitCaption(button, ZQSocialLooks::kFont, 32);
        ZQUtils::enableLblShadow(button->getLabel());
        const bool lower = i < 3;
        // The column counts from the right: index 4 is column 1 of the upper row, so it stands 28
        // + 160 = 188 units from the right edge.
        const float right = (lower ? lowerRowRight : h(kUpperRowRight)) + h(kRowStep) * static_cast<float>(i % 3);
        ZQUtils::setPaddingRight(this, button, right);
        ZQUtils::setY(button, v(lower ? kLowerRowY : kUpperRowY));
        button->setName(phrase);
        addChild(button);
        ZQUtils::addTapForNode(button, dispatcher, [this, phrase](engine::Touch* touch, engine::Event* event) {
            return shortcutPressed(touch, event, phrase);
        });
        phraseButtons_.push_back(button);
    }
    return true;
}

bool ZQMessageView::shortcutPressed(engine::Touch*, engine::Event*, const std::string& phrase) {
    // Without a delegate the tap does nothing, yet the result is still true.
    if (delegate_) delegate_->didPressShortcut(this, phrase);
    return true;
}
