#pragma once

// Fills the model's links to the screens' base (ZQScreenLinks): the banners go to ZQMessageManager,
// the floating minigame button to ZQDragBtnManager, the scenes are ZQScene around a ZQLayer. Run by
// the app at start-up (and by the test fixtures); running it again changes nothing.
class ZQScreenHooks {
public:
    static void install();
};
