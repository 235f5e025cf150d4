#pragma once

#include "util/ZQUtils.h"
#include "widgets/ZQModalView.h"

#include <string>

namespace engine {
class Event;
class ScrollView;
class Touch;
}  // namespace engine

class ZQJsonResponse;

// The grid of the packaged avatar pictures from which the signed-in player picks his own. A tap sends
// the choice; the picker closes when the server takes it and stays open after an error.
class ZQAvatarOptionView : public ZQModalView {
public:
    static constexpr int kAvatarCount = ZQUtils::kPackagedAvatarCount;
    static constexpr int kColumns = 6;

    static ZQAvatarOptionView* create();
    bool init() override;

    // The value the server keeps for picture n ("avatar7.png"), and the packaged file of it.
    static std::string avatarValue(int n);
    static std::string avatarFile(int n);

    bool avatarPressed(engine::Touch* touch, engine::Event* event, int n);
    void avatarCallback(ZQJsonResponse* response);

    engine::ScrollView* getScrollView() const { return scrollView_; }

private:
    bool buildGrid();

    engine::ScrollView* scrollView_ = nullptr;
};
