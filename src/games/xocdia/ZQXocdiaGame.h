#pragma once

#include "games/common/ZQChipTableGame.h"
#include "games/xocdia/ZQXocdiaBetState.h"
#include "net/ZQJsonResponse.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class ZQRoom;
class ZQXocdiaGameDelegate;

// The Xóc Đĩa game, code "xocdia": the shared round model plus the history of rolls with its odd
// and even counts and the cells that the banker sells. Bets, sales and purchases go from the bet
// cells straight to the socket client; the repeats and the list of further players go from here.
class ZQXocdiaGame : public ZQChipTableGame {
public:
    static ZQXocdiaGame* create();
    ~ZQXocdiaGame() override;

    virtual ZQXocdiaGameDelegate* getDelegate() const { return delegate; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQXocdiaGameDelegate* value) { delegate = value; }
    virtual ZQXocdiaBetState* getBetState() const { return betState; }
    // Retained until replaced or the game goes.
    virtual void setBetState(ZQXocdiaBetState* state);

    engine::Value reuseOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value doubleOldBet(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getMorePlayersList(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    ZQXocdiaGameDelegate* delegate = nullptr;
    ZQXocdiaBetState* betState = nullptr;
    int32_t oddCount = 0;
    int32_t evenCount = 0;
    // Earlier outcome codes, in the server's order.
    std::vector<std::string> lastRolls;

protected:
    ZQXocdiaGame() = default;
    bool init() override;

    ZQXocdiaPlayer* createRoundRecord() const override;
    void applyBetData(const nlohmann::json& betData) override;
    void applyRollHistory(const nlohmann::json& session) override;
    void clearRollHistory() override;
    const char* joinAsOwnerMethod() const override { return "xocdia_join_as_owner"; }
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
};
