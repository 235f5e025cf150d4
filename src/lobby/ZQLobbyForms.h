#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <string>

namespace engine {
class EditBox;
class Node;
}  // namespace engine

class YWLabel;
class ZQBtn;

// The text fields, buttons and labels of the sign-in, account and room-list screens, in one look.
class ZQLobbyForms {
public:
    static constexpr const char* kTextFieldFile = "icon/text_field_bg.png";
    static constexpr const char* kButtonFile = "icon/green_btn.png";
    static constexpr const char* kSecondButtonFile = "icon/blue_btn.png";
    // Design units kept clear on each side of a button's caption.
    static constexpr float kCaptionPadding = 8;

    // A text field of design size 420 x 60; bullets for a secret.
    static engine::EditBox* createTextField(const std::string& placeholder, bool secret);
    // A button of that design size that runs `onPress` on a tap; a caption too long for it is shrunk.
    static ZQBtn* createButton(const std::string& text, const std::string& picture, const engine::Size& designSize,
                               std::function<void()> onPress);
    // A square picture button without caption, `designSide` design units (smaller ratio) on a side,
    // named `name` so that a scenario can find it, that runs `onPress` on a tap.
    static ZQBtn* createIconButton(const std::string& picture, float designSide, const std::string& name,
                                   std::function<void()> onPress);
    // A line of text in the forms' font, sized to fit.
    static YWLabel* createLabel(const std::string& text, float designFontSize);
    // Scales a fitted label down so that it is at most `width` wide, never up, about `pivot` (its
    // middle by default, so that centring it by its size still centres what is drawn).
    static void shrinkToWidth(YWLabel* label, float width, const engine::Vec2& pivot = engine::Vec2(0.5f, 0.5f));
    // What the player is told about a new password typed twice; empty when it may be sent.
    static std::string newPasswordHint(const std::string& password, const std::string& repeat);
    // Adds `node` to `parent` (unless it is there already), centred horizontally, its top `designTop`
    // design units below the parent's top.
    static void placeRow(engine::Node* parent, engine::Node* node, float designTop);
    // How far below a screen's top the band of the big-win ticker ends, in screen units: the lobby
    // and the room lists keep that band clear.
    static float tickerBandBottom();

private:
    static void addPressHandler(ZQBtn* button, std::function<void()> onPress);
};
