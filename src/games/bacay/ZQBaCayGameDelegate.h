#pragma once

class ZQBaCayGame;

// The Ba Cây table's link to its game: told after each session push has been applied.
class ZQBaCayGameDelegate {
public:
    virtual ~ZQBaCayGameDelegate() = default;
    virtual void baCayGameDidStart(ZQBaCayGame*) {}
    virtual void baCayGameDidChange(ZQBaCayGame*) {}
    virtual void baCayGameDidFinish(ZQBaCayGame*) {}
};
