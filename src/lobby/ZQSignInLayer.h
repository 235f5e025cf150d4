#pragma once

#include "lobby/ZQLobbyForms.h"
#include "net/ZQSocketClientObserver.h"
#include "screen/ZQLayer.h"

#include "engine/base/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EditBox;
class Node;
}  // namespace engine

class YWLabel;
class ZQBtn;

// The base of the start and sign-in screens: a full-screen background, the form helpers, and the
// socket client's refusals of a sign-in while the screen is on stage (shown to the player).
class ZQSignInLayer : public ZQLayer, public ZQSocketClientObserver, protected ZQLobbyForms {
public:
    static constexpr const char* kBackgroundFile = "icon/login_bg.png";

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the server's refusal; the screens then let the player try again.
    void socketClientDidAuthError(const nlohmann::json& error) override;

protected:
    // Form rows centred one under the other, the first `firstTop` design units below the top.
    void addFormRows(const std::vector<engine::Node*>& rows, float firstTop, float step);
    // The hint line under a form and a button back to the login screen.
    void addHintAndBackButton(float hintTop);
    void showHint(const std::string& text);
    YWLabel* getHintLabel() const { return hintLabel_; }
    // Replaces the start scene by another sign-in screen.
    static void openScreen(ZQLayer* screen);

private:
    YWLabel* hintLabel_ = nullptr;
};
