#pragma once

#include "kit/YWNode.h"
#include "util/ZQTapAnimationProtocol.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Sprite;
}

class YWActivityIndicatorView;
class YWLabel;

// The press feedback of a button, run when a touch begins on it.
enum ZQBtnType {
    ZQBtnTypeShrinkMore = 0,  // to 0.85 and back
    ZQBtnTypeNoAnimation = 1,
    ZQBtnTypeShrink = 2,  // to 0.9 and back; the default
    ZQBtnTypeNoFeedback = 5,
};

// A button: a background picture (stretched, nine-part or remote) with a caption label and a spinner
// for its loading state. The owner gives it a tap handler with ZQUtils::addTapForNode, which runs the
// press feedback and refuses taps while the button is disabled (as it is while loading).
class ZQBtn : public YWNode, public ZQTapAnimationProtocol {
public:
    static constexpr int kPressActionTag = 7401;

    // Over a nine-part picture; an empty file gives a button without background.
    static ZQBtn* create(const engine::Size& size, const std::string& text, const std::string& scale9File);
    // Over a picture stretched to the size.
    static ZQBtn* createWithSprite(const engine::Size& size, const std::string& text, const std::string& file);
    // Over a picture at the server's HTTP base, "/" and the path (grey placeholder until it arrives).
    static ZQBtn* createWithUrlSprite(const engine::Size& size, const std::string& text, const std::string& path);
    static ZQBtn* createWithRemoteSprite(const engine::Size& size, const std::string& text, const std::string& path) {
        return createWithUrlSprite(size, text, path);
    }

    // `background` may be null.
    bool initWithBackground(const engine::Size& size, const std::string& text, engine::Sprite* background);

    // The caption's font, then the caption fitted and centred.
    virtual void setFont(const std::string& fontFile, float fontSize);
    // The caption fitted and centred.
    virtual void setText(const std::string& text);
    // The caption fitted and placed: x >= 0 puts its left edge at x (horizontal ratio), a negative x
    // centres it; y > 0 puts its bottom edge at y (vertical ratio), 0 centres it, a negative y puts its
    // top edge -y (vertical ratio) below the button's top.
    void setText(const std::string& text, float x, float y);
    const std::string& getText() const;

    void setBtnType(ZQBtnType type) { btnType_ = type; }
    ZQBtnType getBtnType() const { return btnType_; }

    // Replace the picture; the displayed size stays the button's.
    void setBackgroundSpriteImage(const std::string& file);
    void setBackgroundUrlSpriteImage(const std::string& path);

    // Disabled, background tinted grey, caption hidden, spinner shown and turning.
    virtual void runLoadingAnimation();
    // The reverse.
    virtual void endLoadingAnimation();
    bool getIsLoading() const { return isLoading_; }

    void runTapAnimation() override;

    YWLabel* getLabel() const { return label_; }
    engine::Sprite* getBackground() const { return background_; }
    YWActivityIndicatorView* getSpinner() const { return spinner_; }

    // Whatever the owner wants to carry with the button.
    nlohmann::json& getData() { return data_; }
    void setData(const nlohmann::json& data) { data_ = data; }

protected:
    // Fits the caption and places it by the last placement asked for.
    void fitAndPlaceLabel();
    virtual void placeLabels();
    void replaceBackground(engine::Sprite* background);

    engine::Sprite* background_ = nullptr;
    YWLabel* label_ = nullptr;
    YWActivityIndicatorView* spinner_ = nullptr;

private:
    ZQBtnType btnType_ = ZQBtnTypeShrink;
    bool isLoading_ = false;
    float labelX_ = -1;
    float labelY_ = 0;
    nlohmann::json data_ = nlohmann::json::object();
};
