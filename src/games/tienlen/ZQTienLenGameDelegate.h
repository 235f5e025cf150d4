#pragma once

class ZQTienLenGame;

// How a Tiến Lên game tells its table about a game's start, changes and finish.
class ZQTienLenGameDelegate {
public:
    virtual ~ZQTienLenGameDelegate() = default;

    virtual void tienLenGameDidStart(ZQTienLenGame*) {}
    virtual void tienLenGameDidChange(ZQTienLenGame*) {}
    virtual void tienLenGameDidFinish(ZQTienLenGame*) {}
};
