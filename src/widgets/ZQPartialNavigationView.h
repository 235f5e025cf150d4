#pragma once

#include "widgets/ZQPartialView.h"

#include "kit/YWNode.h"

#include "engine/base/Vector.h"


// A container of side panels with a navigation stack: only the top panel is on screen; the panels
// below stay in the stack (retained) until they are popped or the container goes away.
class ZQPartialNavigationView : public YWNode {
public:
    static ZQPartialNavigationView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);
    ~ZQPartialNavigationView() override;

    // Takes the current top panel off the screen, links the new one to the container, pushes it and
    // adds it as a child. A panel already in the stack is refused.
    void pushView(ZQPartialView* panel);
    // With two or more panels: removes the top one from the screen and the stack and puts the new top
    // back on screen; with fewer, nothing.
    void popView();

    ZQPartialView* getTopView() const;
    std::size_t getViewCount() const { return views_.size(); }
    const engine::Vector<ZQPartialView*>& getViews() const { return views_; }

private:
    engine::Vector<ZQPartialView*> views_;
};
