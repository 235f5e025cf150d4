/*
 * Shows a text or, while it is empty, a placeholder, and handles editing without drawing a
 * keyboard. A tap inside the box opens editing, injectText takes in typed text and closeKeyboard
 * ends the session; the delegate hears of each step. Text is filtered by keyboardText, cut to the
 * maximum length and stored in text_, from which refreshLabels derives what is seen. editing_
 * keeps begin and end notices paired during normal use.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float TEXT_PADDING = 5;

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background, Scale9Sprite* /*pressed*/,
                         Scale9Sprite* /*disabled*/) {
    return createWith<EditBox>([&](EditBox* box) { return box->initWithSizeAndBackground(size, background); });
}

EditBox::~EditBox() = default;

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    background_.reset(background);
    // The negative z-order puts the background behind the labels.
    if (background_) addChild(background_.get(), -1);
    textLabel_ = Label::create();
    placeholderLabel_ = Label::create();
    for (Label* label : {textLabel_, placeholderLabel_}) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        label->setOverflow(Label::Overflow::CLAMP);
        addChild(label);
    }
    // Comes after the background and labels exist, as it also sizes and places them.
    setContentSize(size);
    refreshLabels();
    listenForTaps();
    return true;
}

void EditBox::listenForTaps() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // A box inside a hidden parent is hidden too, so the whole chain is checked before a touch
        // is taken.
        for (const Node* node = this; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return contains(touch->getLocation());
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        // The finger must also lift inside the box; sliding off it cancels the tap.
        if (contains(touch->getLocation())) openKeyboard();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool EditBox::contains(const Vec2& worldPoint) const {
    // The point is converted to the box's own space, so position, scale and rotation of the box
    // are accounted for.
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (background_) {
        background_->setPreferredSize(size);
        background_->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    for (Label* label : {textLabel_, placeholderLabel_}) {
        // Lets the size be set before the labels have been created.
        if (!label) continue;
        // Leaves padding on both sides: a width of 100 gives the text 90, and a box narrower than
        // the padding gives 0, not a negative width.
        label->setDimensions(std::max(0.f, size.width - 2 * TEXT_PADDING), size.height);
        label->setPosition(Vec2(TEXT_PADDING, size.height / 2));
    }
}

// Does not notify the delegate; that is left to injectText.
void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabels();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    textLabel_->setTTFConfig(TTFConfig{fontName, fontSize});
}

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    textLabel_->setTextColor(color);
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    placeholderFontName_ = fontName;
    placeholderFontSize_ = fontSize;
    placeholderLabel_->setTTFConfig(TTFConfig{fontName, fontSize});
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderFontColor_ = color;
    placeholderLabel_->setTextColor(color);
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshLabels();
}

std::string EditBox::displayedText() const {
    if (inputFlag_ != InputFlag::PASSWORD) return text_;
    std::string bullets;
    // Counts with Utf8::count rather than bytes, so a letter stored in several bytes does not show
    // several bullets.
    for (size_t i = Utf8::count(text_); i > 0; --i) bullets += PASSWORD_BULLET;
    return bullets;
}

void EditBox::refreshLabels() {
    textLabel_->setString(displayedText());
    placeholderLabel_->setString(placeholder_);
    // Looks at the stored text, not at what the label shows.
    placeholderLabel_->setVisible(text_.empty());
}

void EditBox::openKeyboard() {
    if (editing_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    // Cleared before the callbacks, so a delegate that calls closeKeyboard again returns at once.
    editing_ = false;
    // Holds a reference, since a callback may drop the last other one.
    RefPtr<EditBox> self(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again because the first callback may have removed the delegate.
    if (delegate_) delegate_->editBoxReturn(this);
}

// What the phone's keyboard lets through: a numeric keypad has digits only, and the lower-case flag
// turns every letter typed into a lower-case one.
std::string EditBox::keyboardText(const std::string& typed) const {
    std::string text;
    text.reserve(typed.size());
    // Works on bytes: "a1b2" becomes "12" in numeric mode. Bytes of non-ASCII letters never fall
    // within A to Z, so lower-casing leaves them whole.
    for (char c : typed) {
        if (inputMode_ == InputMode::NUMERIC && (c < '0' || c > '9')) continue;
        if (inputFlag_ == InputFlag::LOWERCASE_ALL_CHARACTERS && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        text.push_back(c);
    }
    return text;
}

// The new text replaces the old one instead of being appended, and opens editing first if needed.
void EditBox::injectText(const std::string& text) {
    RefPtr<EditBox> self(this);
    openKeyboard();
    std::string accepted = keyboardText(text);
    // A maximum of 0 or less means no limit. The cut comes after the filter, so dropped characters
    // do not use up the length.
    if (maxLength_ > 0 && Utf8::count(accepted) > static_cast<size_t>(maxLength_)) {
        accepted = Utf8::substring(accepted, 0, static_cast<size_t>(maxLength_));
    }
    // Unchanged text brings no change notice.
    if (accepted == text_) return;
    setText(accepted);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::onExit() {
    // Leaving the scene ends editing silently, without the delegate's end and return calls.
    editing_ = false;
    Node::onExit();
}

}  // namespace engine
