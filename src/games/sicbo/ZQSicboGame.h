#pragma once

#include "model/ZQMinigame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZQSicboGameDelegate;

// The Sic Bo minigame, code "sicbo", one per currency; the same object serves the Sic Bo wheel
// board. It keeps what the server last said of the player's round in its currency (chips offered,
// stakes by bet code, jackpot pools, the last roll) and sends the Sic Bo requests; the server
// decides every roll and payout.
class ZQSicboGame : public ZQMinigame, public ZQSocketClientObserver {
public:
    static ZQSicboGame* create();
    ~ZQSicboGame() override;

    // The minigame's record of the game list: "currency_type", "game_code", "chip_values",
    // "min_bet_jackpot".
    void updateData(const nlohmann::json& game) override;
    std::string translatedBetCode(const std::string& code) const override;
    virtual ZQSicboGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQSicboGameDelegate* delegate) { delegate_ = delegate; }
    // Answers of "sicbo_ping", "sicbo_add_bet", "sicbo_reuse" and "sicbo_double_reuse".
    virtual void updateSessionData(const nlohmann::json& answer);
    // The answer of "sicbo_spin"; stakes are left for resetDataForGame.
    virtual void updateResultData(const nlohmann::json& answer);
    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    // Empties the stakes once a result has been shown.
    void resetDataForGame();
    // The chip picture of a stake: that of the last chip not above it, walking the chips in server
    // order.
    std::string getChipFileNameFromBetAmount(int64_t amount) const;

    void addBet(const std::string& betCode, int64_t amount, engine::Ref* target, const ZQRequestCallback& callback);
    void removeAllBet(engine::Ref* target, const ZQRequestCallback& callback);
    void reuse(engine::Ref* target, const ZQRequestCallback& callback);
    void doubleReuse(engine::Ref* target, const ZQRequestCallback& callback);
    void spin(engine::Ref* target, const ZQRequestCallback& callback);
    void ping(engine::Ref* target, const ZQRequestCallback& callback);
    void getHistory(engine::Ref* target, const ZQRequestCallback& callback);

    const std::vector<int64_t>& getChipValues() const { return chipValues_; }
    int64_t getMinBetJackpot() const { return minBetJackpot_; }
    const std::map<std::string, int64_t>& getBetData() const { return betData_; }
    int64_t getTotalBet() const { return totalBet_; }
    const std::map<std::string, int64_t>& getJackpotData() const { return jackpotData_; }
    bool getWillClaimJackpot() const { return willClaimJackpot_; }
    int64_t getChange() const { return change_; }
    int64_t getRollWin() const { return rollWin_; }
    // The balance after the roll.
    int64_t getMoney() const { return money_; }
    int64_t getTotalJackpotWin() const { return totalJackpotWin_; }
    const std::string& getJackpotTier() const { return jackpotTier_; }
    // The dice of the last roll, each 1 to 6 as the server sends them.
    const std::vector<int>& getValues() const { return values_; }
    const std::map<std::string, std::string>& getFaceTiers() const { return faceTiers_; }

protected:
    ZQSicboGame() = default;
    bool init() override;

private:
    void applyJackpotData(const nlohmann::json& holder);
    void applyFaceTiers(const nlohmann::json& jackpot);
    void deriveJackpotTier();

    ZQSicboGameDelegate* delegate_ = nullptr;
    std::vector<int64_t> chipValues_;
    int64_t minBetJackpot_ = 0;
    std::map<std::string, int64_t> betData_;
    int64_t totalBet_ = 0;
    std::map<std::string, int64_t> jackpotData_;
    bool willClaimJackpot_ = false;
    int64_t change_ = 0;
    int64_t rollWin_ = 0;
    int64_t money_ = 0;
    int64_t totalJackpotWin_ = 0;
    std::string jackpotTier_;
    std::vector<int> values_;
    std::map<std::string, std::string> faceTiers_;
};
