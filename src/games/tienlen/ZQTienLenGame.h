#pragma once

#include "model/ZQGame.h"

// The Tiến Lên game, code "tienlen", and its two-player form, code "tienlen_solo".
// Its round model arrives with the game's own table.
class ZQTienLenGame : public ZQGame {
public:
    static ZQTienLenGame* create();
    static ZQTienLenGame* createSolo();

    bool getIsSolo() const { return isSolo_; }

protected:
    ZQTienLenGame() = default;
    bool init() override;
    bool initSolo();

private:
    bool isSolo_ = false;
};
