/*
 * Keeps two pictures of a player's bets in step with the server's object: the chip objects to
 * draw, which are capped, and sentCounts_, which holds the full counts for the totals. updateData
 * passes each bet code to applyCode, which parses the pairs and lets setQuantity add or remove
 * just the difference. Chips of amounts or codes no longer listed are then removed. lastDump lets
 * an unchanged object be skipped altogether.
 */
#include "games/common/ZQXocdiaChipData.h"

#include "engine/scene/Creation.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

namespace {

// A sign and leading digits; no digits read 0. Values beyond 64 bits are held at the limit.
int64_t readDecimal(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

template <typename Predicate>
void removeChipsWhere(engine::Vector<ZQXocdiaChip*>& chips, Predicate matches) {
    // The matches are gathered first, because erasing from the vector while looping over it would
    // invalidate the loop's iterators.
    std::vector<ZQXocdiaChip*> doomed;
    for (ZQXocdiaChip* chip : chips) {
        if (matches(chip)) doomed.push_back(chip);
    }
    for (ZQXocdiaChip* chip : doomed) chips.eraseObject(chip);
}

}  // namespace

ZQXocdiaChipData* ZQXocdiaChipData::create() {
    auto* data = new ZQXocdiaChipData();
    return engine::autoreleasedIf(data, data->init());
}

ZQXocdiaChipData::~ZQXocdiaChipData() { chips.clear(); }

bool ZQXocdiaChipData::init() { return true; }

ZQXocdiaChip* ZQXocdiaChipData::createChip() const { return ZQXocdiaChip::create(); }

void ZQXocdiaChipData::updateData(const nlohmann::json& data) {
    const std::string text = ZQJson::dump(data);
    // An empty lastDump means nothing has been applied since creation or clearing, so the data is
    // then processed in full.
    if (!lastDump.empty() && text == lastDump) return;
    lastDump = text;
    if (!data.is_object() || data.empty()) {
        chips.clear();
        sentCounts_.clear();
        return;
    }
    std::set<std::string> listedCodes;
    // The counts are rebuilt from scratch while the chips are only adjusted, so a code missing
    // from this object drops out of the totals.
    sentCounts_.clear();
    for (auto it = data.begin(); it != data.end(); ++it) {
        listedCodes.insert(it.key());
        applyCode(it.key(), ZQJson::asString(it.value()));
    }
    removeChipsWhere(chips, [&](ZQXocdiaChip* chip) { return listedCodes.count(chip->betCode) == 0; });
}

// For "1000:3;5000:2" this leaves three chips of 1000 and two of 5000 on the code, caps
// permitting, and removes its chips of other amounts. An empty text removes all of the code's
// chips. If an amount is repeated, the last pair wins.
void ZQXocdiaChipData::applyCode(const std::string& code, const std::string& pairs) {
    std::set<int64_t> listedAmounts;
    std::map<int64_t, int64_t>& counts = sentCounts_[code];
    for (const std::string& part : ZQUtils::splitString(pairs, ';')) {
        const std::vector<std::string> pieces = ZQUtils::splitString(part, ':');
        // A part that is not exactly amount and count is skipped, and its amount does not count as
        // listed.
        if (pieces.size() != 2) continue;
        const int64_t amount = readDecimal(pieces[0]);
        const int64_t count = readDecimal(pieces[1]);
        listedAmounts.insert(amount);
        if (count > 0) {
            counts[amount] = count;
        } else {
            counts.erase(amount);
        }
        setQuantity(code, amount, count);
    }
    removeChipsWhere(chips, [&](ZQXocdiaChip* chip) {
        return chip->betCode == code && listedAmounts.count(chip->amount) == 0;
    });
}

// Limits the count by the cap per amount and by the room left for the player, then adds or removes
// the difference. With 490 chips in all, 3 of them of this kind, and 20 asked, the room is 10, so
// the target is 13 and ten chips are made.
void ZQXocdiaChipData::setQuantity(const std::string& code, int64_t amount, int64_t count) {
    int64_t have = getQuantityOfChipAtBetCodeWithAmount(code, amount);
    const int64_t room = kMaxChips - static_cast<int64_t>(chips.size());
    count = std::min<int64_t>({count, static_cast<int64_t>(kMaxChipsPerAmount), have + room});
    for (; have < count; ++have) {
        ZQXocdiaChip* chip = createChip();
        if (!chip) return;
        chip->amount = amount;
        chip->betCode = code;
        chip->playerId = playerId;
        chips.pushBack(chip);
    }
    // Removal takes the earliest matching chip each time, so the newest stay. A negative count
    // ends at the null return once no match is left.
    for (; have > count; --have) {
        ZQXocdiaChip* oldest = getRandomChipAtBetCodeWithAmount(code, amount);
        if (!oldest) return;
        chips.eraseObject(oldest);
    }
}

int ZQXocdiaChipData::getQuantityOfChipAtBetCodeWithAmount(const std::string& betCode, int64_t amount) const {
    return static_cast<int>(std::count_if(chips.begin(), chips.end(), [&](const ZQXocdiaChip* chip) {
        return chip->betCode == betCode && chip->amount == amount;
    }));
}

int64_t ZQXocdiaChipData::getTotalBetAtBetCode(const std::string& betCode) const {
    const auto found = sentCounts_.find(betCode);
    return found == sentCounts_.end() ? 0 : totalOf(found->second);
}

int64_t ZQXocdiaChipData::getTotalBet() const {
    int64_t total = 0;
    // Saturated sums hold a huge stake at the limit instead of overflowing, which would be
    // undefined for signed integers.
    for (const auto& entry : sentCounts_) total = ZQJson::addSaturated(total, totalOf(entry.second));
    return total;
}

int64_t ZQXocdiaChipData::totalOf(const std::map<int64_t, int64_t>& counts) {
    int64_t total = 0;
    // Counts of 3 at 1000 and 2 at 5000 give 3000 + 10000 = 13000. A count of 800 is multiplied in
    // full although at most 500 chips are drawn.
    for (const auto& [amount, count] : counts) {
        total = ZQJson::addSaturated(total, ZQJson::multiplySaturated(amount, count));
    }
    return total;
}

engine::Vector<ZQXocdiaChip*> ZQXocdiaChipData::getChipsAtBetCode(const std::string& betCode) const {
    engine::Vector<ZQXocdiaChip*> found;
    for (ZQXocdiaChip* chip : chips) {
        if (chip->betCode == betCode) found.pushBack(chip);
    }
    return found;
}

ZQXocdiaChip* ZQXocdiaChipData::getRandomChipAtBetCodeWithAmount(const std::string& betCode, int64_t amount) const {
    for (ZQXocdiaChip* chip : chips) {
        if (chip->betCode == betCode && chip->amount == amount) return chip;
    }
    return nullptr;
}

void ZQXocdiaChipData::clearChips() {
    chips.clear();
    sentCounts_.clear();
    lastDump.clear();
}
