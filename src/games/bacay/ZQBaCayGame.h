#pragma once

#include "model/ZQGame.h"

// The Ba Cây game, code "bacay", and the same game played as Bài Cào, code "baicao".
// Its round model arrives with the game's own table.
class ZQBaCayGame : public ZQGame {
public:
    static ZQBaCayGame* create();
    static ZQBaCayGame* createBaiCao();

    bool getIsBaiCao() const { return isBaiCao_; }

protected:
    ZQBaCayGame() = default;
    bool init() override;
    bool initBaiCao();

private:
    bool isBaiCao_ = false;
};
