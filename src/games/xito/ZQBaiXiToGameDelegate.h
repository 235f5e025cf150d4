#pragma once

class ZQBaiXiToGame;

// The Xì Tố table's link to its game: told after each session push has been applied.
class ZQBaiXiToGameDelegate {
public:
    virtual ~ZQBaiXiToGameDelegate() = default;
    virtual void baiXiToGameDidStart(ZQBaiXiToGame*) {}
    virtual void baiXiToGameDidChange(ZQBaiXiToGame*) {}
    virtual void baiXiToGameDidFinish(ZQBaiXiToGame*) {}
};
