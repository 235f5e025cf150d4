#pragma once

class ZQPlayerView;

class ZQPlayerViewDelegate {
public:
    virtual ~ZQPlayerViewDelegate() = default;
    // The banker placeholder's "Làm Cái" button.
    virtual void didPressBtn(ZQPlayerView* /*seat*/) {}
    virtual void didPressInfo(ZQPlayerView* /*seat*/) {}
    virtual void didPressKick(ZQPlayerView* /*seat*/) {}
    virtual void didUpdateTime(ZQPlayerView* /*seat*/, double /*seconds*/) {}
};
