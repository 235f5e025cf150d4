#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class EditBoxDelegate;
class Label;
class Scale9Sprite;

// A text field. There is no keyboard here: the host and tests play the keyboard with injectText()
// and injectReturn(), which apply the max length and tell the delegate as a keyboard session would.
// The shown text (bullets for passwords) and the placeholder are Label children. A tap on a visible
// box opens the keyboard.
class EditBox : public Node {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    static constexpr const char* PASSWORD_BULLET = "\xE2\x97\x8F";

    // `background` may be null; it is stretched to the size.
    static EditBox* create(const Size& size, Scale9Sprite* background, Scale9Sprite* pressed = nullptr,
                           Scale9Sprite* disabled = nullptr);
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // Programmatic text: no max length, no delegate call.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName) { setFont(fontName, fontSize_); }
    void setFontSize(float fontSize) { setFont(fontName_, fontSize); }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName) { setPlaceholderFont(fontName, placeholderFontSize_); }
    void setPlaceholderFontSize(float fontSize) { setPlaceholderFont(placeholderFontName_, fontSize); }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
    void setPlaceholderFontColor(const Color4B& color);
    const Color4B& getPlaceholderFontColor() const { return placeholderFontColor_; }

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // In code points; 0 or less means no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int getMaxLength() const { return maxLength_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Scale9Sprite* getBackground() const { return background_.get(); }
    Label* getTextLabel() const { return textLabel_; }
    Label* getPlaceholderLabel() const { return placeholderLabel_; }

    // Starts an editing session (the delegate hears "began"); nothing when already editing.
    void openKeyboard();
    // Ends the session: "ended", then "return".
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // The keyboard's text replaces the box's: opens the session if needed, keeps only digits in the
    // numeric mode, lower-cases letters under the lower-case flag, cuts to the max length and reports
    // the change when the text differs.
    void injectText(const std::string& text);
    // The return key: ends the session.
    void injectReturn() { closeKeyboard(); }

    void setContentSize(const Size& size) override;
    void onExit() override;

private:
    void listenForTaps();
    bool contains(const Vec2& worldPoint) const;
    std::string displayedText() const;
    std::string keyboardText(const std::string& typed) const;
    void refreshLabels();

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    std::string placeholderFontName_;
    float placeholderFontSize_ = 20;
    Color4B placeholderFontColor_ = Color4B(166, 166, 166, 255);
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    int maxLength_ = 0;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    RefPtr<Scale9Sprite> background_;
    Label* textLabel_ = nullptr;         // child
    Label* placeholderLabel_ = nullptr;  // child
};

}  // namespace engine
