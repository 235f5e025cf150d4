#pragma once

#include "kit/YWNode.h"

class ZQPartialNavigationView;

// The base of the side panels: it absorbs every touch that begins inside its rectangle and knows the
// navigation container that holds it (none when it was added directly).
class ZQPartialView : public YWNode {
public:
    // Above what the layer that shows a side panel draws later (a seat's chat bubble, a call-out).
    static constexpr int kSidePanelZOrder = 50;

    static ZQPartialView* create();
    bool init() override;

    // Removes the container from its parent, or the panel itself when it has no container.
    void closeAll();
    // Pops the top panel when the container holds two or more; otherwise closeAll.
    void goBackOrCloseAll();

    ZQPartialNavigationView* getNavigationView() const { return navigationView_; }
    // Not retained: set by the container, which holds the panel and clears this when it pops it or goes.
    void setNavigationView(ZQPartialNavigationView* navigationView) { navigationView_ = navigationView; }

private:
    ZQPartialNavigationView* navigationView_ = nullptr;
};
