#pragma once

class ZQModalView;

// Told when a modal panel has left the screen; an owner that keeps a pointer to the panel forgets it
// here unless it holds a reference.
class ZQModalViewDelegate {
public:
    virtual ~ZQModalViewDelegate() = default;
    virtual void didDismiss(ZQModalView* /*modal*/) {}
};
