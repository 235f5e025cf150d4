#pragma once

#include "support/GameManagerFixture.h"
#include "model/ZQLog.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// A signed-in player (id 7) and a second player (id 8) seated at a room of one card game, with
// that room current in the game manager; the room log and the session pushes at hand.
class CardGameModelTest : public GameManagerTest {
protected:
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kOther = 8;
    static constexpr int32_t kTable = 40;

    void seatAt(const char* gameCode, const char* currency = "money") {
        me = signIn(kMe);
        me->setUsername(engine::Value("me"));
        other = ZQPlayerManager::getInstance()->getPlayer(kOther);
        other->setUsername(engine::Value("bob"));
        room = ZQRoom::create(manager->getGame(gameCode, currency));
        room->updateWithData(json{{"id", kTable}, {"game_code", gameCode}, {"currency_type", currency}});
        room->addPlayer(me, 0);
        room->addPlayer(other, 1);
        manager->setCurrentRoom(room.get());
    }

    // "<code>_<currency>_<kind>_game_session".
    void pushSession(const std::string& code, const std::string& kind, const json& data,
                     const std::string& currency = "money") {
        push(code + "_" + currency + "_" + kind + "_game_session", data);
    }

    std::vector<std::string> roomLog() const {
        std::vector<std::string> lines;
        for (ZQLog* line : room->getLogs()) lines.push_back(line->getLog().asString());
        return lines;
    }

    ZQPlayer* me = nullptr;
    ZQPlayer* other = nullptr;
    engine::RefPtr<ZQRoom> room;
};

// Results at the 64-bit limits and how a room log line of the result ends: the amount without its sign.
struct ChangeAtTheLimit {
    int64_t change;
    const char* lineEnding;
};
inline constexpr ChangeAtTheLimit kChangesAtTheLimits[] = {
    {std::numeric_limits<int64_t>::min(), ". Thua mất 9.223.372.036.854.775.808"},
    {std::numeric_limits<int64_t>::min() + 1, ". Thua mất 9.223.372.036.854.775.807"},
    {std::numeric_limits<int64_t>::max(), ". Thắng được 9.223.372.036.854.775.807"},
};

// Records the delegate calls of a game as "start", "change", "finish", running a probe at each.
struct DelegateJournal {
    std::vector<std::string> calls;
    std::function<void()> probe;
    void heard(const char* what) {
        calls.push_back(what);
        if (probe) probe();
    }
};
