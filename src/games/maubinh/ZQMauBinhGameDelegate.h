#pragma once

class ZQMauBinhGame;

// How a Mậu Binh game tells its table about a game's start, changes and finish.
class ZQMauBinhGameDelegate {
public:
    virtual ~ZQMauBinhGameDelegate() = default;

    virtual void mauBinhGameDidStart(ZQMauBinhGame*) {}
    virtual void mauBinhGameDidChange(ZQMauBinhGame*) {}
    virtual void mauBinhGameDidFinish(ZQMauBinhGame*) {}
};
