#pragma once

#include "games/baucua/ZQBauCuaBetState.h"
#include "games/common/ZQChipTableGame.h"
#include "net/ZQJsonResponse.h"

#include <nlohmann/json_fwd.hpp>

class ZQRoom;
class ZQBauCuaGameDelegate;

// The Bầu Cua game, code "baucua": the round model of the Xóc Đĩa table without its roll history,
// sales, doubled repeat or list of further players. roll holds the three dice's codes joined by
// "_", binaryRoll their face numbers.
class ZQBauCuaGame : public ZQChipTableGame {
public:
    static ZQBauCuaGame* create();
    ~ZQBauCuaGame() override;

    virtual ZQBauCuaGameDelegate* getDelegate() const { return delegate; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQBauCuaGameDelegate* value) { delegate = value; }
    virtual ZQBauCuaBetState* getBetState() const { return betState; }
    // Retained until replaced or the game goes.
    virtual void setBetState(ZQBauCuaBetState* state);

    engine::Value reuseOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    ZQBauCuaGameDelegate* delegate = nullptr;
    ZQBauCuaBetState* betState = nullptr;

protected:
    ZQBauCuaGame() = default;
    bool init() override;

    ZQXocdiaPlayer* createRoundRecord() const override;
    void applyBetData(const nlohmann::json& betData) override;
    const char* joinAsOwnerMethod() const override { return "baucua_join_as_owner"; }
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
};
