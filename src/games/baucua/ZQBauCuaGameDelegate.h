#pragma once

class ZQBauCuaGame;

// The Bầu Cua table scene's view of its round model.
class ZQBauCuaGameDelegate {
public:
    virtual ~ZQBauCuaGameDelegate() = default;
    virtual void baucuaGameDidStart(ZQBauCuaGame*) {}
    virtual void baucuaGameDidChange(ZQBauCuaGame*) {}
    virtual void baucuaGameDidFinish(ZQBauCuaGame*) {}
};
