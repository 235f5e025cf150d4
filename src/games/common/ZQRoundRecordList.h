#pragma once

#include "engine/base/Vector.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The round records of a bet table's players (Xóc Đĩa, Bầu Cua, Roulette; Tài Xỉu's members and
// bettors), in the order in which the server first listed them, with the look-up by player id that
// every round update and redraw makes. Only assignIds, findOrAppend and clear change it, so the
// look-up always agrees with the list. A round may list many thousands of ids: assignIds costs time
// linear in the records and ids, find and findOrAppend constant time.
template <typename Record>
class ZQRoundRecordList {
public:
    using const_iterator = typename engine::Vector<Record*>::const_iterator;

    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    Record* at(std::size_t index) const { return records_.at(index); }
    const engine::Vector<Record*>& records() const { return records_; }

    // A new record of that player id from Record::create, or null when none can be made: what
    // assignIds and findOrAppend take for `make` where the record needs nothing else.
    static Record* newRecord(int32_t id) {
        Record* record = Record::create();
        if (record) record->setPlayerId(id);
        return record;
    }

    // The record of that player id, or null.
    Record* find(int32_t id) const {
        const auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }

    // The record of that player id; when there is none, a new one from make(id) added at the end
    // (null, and nothing added, when make gives none).
    template <typename Make>
    Record* findOrAppend(int32_t id, Make make) {
        if (Record* known = find(id)) return known;
        Record* record = make(id);
        if (!record) return nullptr;
        records_.pushBack(record);
        byId_.emplace(id, record);
        return record;
    }

    // The records of the listed ids stay, in their order; each id not held yet gets a record from
    // make(id), added at the end in the order of the list (a null one is skipped); records of ids no
    // longer listed leave. visit(record) sees the record of every listed id, a repeated id each time.
    template <typename Make, typename Visit>
    void assignIds(const std::vector<int32_t>& ids, Make make, Visit visit) {
        std::unordered_map<int32_t, Record*> listed;
        listed.reserve(ids.size());
        engine::Vector<Record*> added;
        for (int32_t id : ids) {
            auto it = listed.find(id);
            if (it == listed.end()) {
                Record* record = find(id);
                if (!record) {
                    record = make(id);
                    if (!record) continue;
                    added.pushBack(record);
                }
                it = listed.emplace(id, record).first;
            }
            visit(it->second);
        }
        engine::Vector<Record*> kept(listed.size());
        for (Record* record : records_) {
            if (listed.count(record->getPlayerId()) != 0) kept.pushBack(record);
        }
        kept.pushBack(added);
        records_ = std::move(kept);
        byId_ = std::move(listed);
    }

    template <typename Make>
    void assignIds(const std::vector<int32_t>& ids, Make make) {
        assignIds(ids, make, [](Record*) {});
    }

    void clear() {
        records_.clear();
        byId_.clear();
    }

private:
    engine::Vector<Record*> records_;
    std::unordered_map<int32_t, Record*> byId_;
};
