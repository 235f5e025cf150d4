#pragma once

class ZQXiDachGame;

// The Xì Dách table's link to its game: told after each session push has been applied.
class ZQXiDachGameDelegate {
public:
    virtual ~ZQXiDachGameDelegate() = default;
    virtual void xiDachGameDidStart(ZQXiDachGame*) {}
    virtual void xiDachGameDidChange(ZQXiDachGame*) {}
    virtual void xiDachGameDidFinish(ZQXiDachGame*) {}
};
