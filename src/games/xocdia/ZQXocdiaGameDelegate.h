#pragma once

class ZQXocdiaGame;

// The Xóc Đĩa table scene's view of its round model.
class ZQXocdiaGameDelegate {
public:
    virtual ~ZQXocdiaGameDelegate() = default;
    virtual void xocdiaGameDidStart(ZQXocdiaGame*) {}
    virtual void xocdiaGameDidChange(ZQXocdiaGame*) {}
    virtual void xocdiaGameDidFinish(ZQXocdiaGame*) {}
};
