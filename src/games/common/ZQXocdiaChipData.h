#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "games/common/ZQXocdiaChip.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

// The chips that one player has on the bet cells of a Xóc Đĩa table. The server sends, per bet code,
// a text of "amount:count" pairs joined by ";"; updateData turns it into a difference so that chips
// already on the table stay the same objects. The chip objects drawn are capped, the totals are not:
// they are summed from the pairs the server sent.
class ZQXocdiaChipData : public engine::Ref {
public:
    // More chips of one amount on one cell than a table can show; a larger count is held at this.
    static constexpr int kMaxChipsPerAmount = 500;
    // And more chips of one player than a table can show, whatever the number of amounts listed:
    // chips beyond it are not made.
    static constexpr int kMaxChips = 500;

    static ZQXocdiaChipData* create();
    ~ZQXocdiaChipData() override;

    void updateData(const nlohmann::json& chips);
    int getQuantityOfChipAtBetCodeWithAmount(const std::string& betCode, int64_t amount) const;
    int64_t getTotalBetAtBetCode(const std::string& betCode) const;
    int64_t getTotalBet() const;
    engine::Vector<ZQXocdiaChip*> getChipsAtBetCode(const std::string& betCode) const;
    // The oldest chip of that code and amount, or null.
    ZQXocdiaChip* getRandomChipAtBetCodeWithAmount(const std::string& betCode, int64_t amount) const;
    // Also forgets the last object applied, so the same chips sent again after a clearing come back.
    void clearChips();

    std::string lastDump;
    int32_t playerId = 0;
    engine::Vector<ZQXocdiaChip*> chips;

protected:
    ZQXocdiaChipData() = default;
    bool init();
    // The chip object of this game; Bầu Cua makes its own kind.
    virtual ZQXocdiaChip* createChip() const;

private:
    void applyCode(const std::string& code, const std::string& pairs);
    // The stake of one code's amount:count pairs, saturating.
    static int64_t totalOf(const std::map<int64_t, int64_t>& counts);
    void setQuantity(const std::string& code, int64_t amount, int64_t count);

    // The count the server sent per bet code and amount (positive counts only).
    std::map<std::string, std::map<int64_t, int64_t>> sentCounts_;
};
