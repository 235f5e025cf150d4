// The requests about one game or the signed-in player that read the model's records; the plain ones
// are the net layer's own (net/ZQSocketClient<Area>Requests.cpp).
#include "net/ZQSocketClient.h"

#include "model/ZQGame.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRecordParams.h"
#include "net/ZQRequestParams.h"
#include "util/ZQUtils.h"

using engine::Ref;
using engine::Value;

// The two type strings are neighbours of one C++ type, as are limit and offset, so a swapped pair
// compiles and fills the wrong members.
Value ZQSocketClient::getLeaderboard(ZQGame* game, const std::string& timeType, const std::string& leaderboardType,
                                     int32_t limit, int32_t offset, Ref* target, const ZQRequestCallback& callback) {
    // Built from the inside out: page takes the two filters as extra members, and its result
    // becomes the extra members of game.
    const nlohmann::json params = ZQRequestParams::game(
        game, ZQRequestParams::page(limit, offset, {{"time_type", timeType}, {"leaderboard_type", leaderboardType}}));
    ZQUtils::printJson(params);
    return sendRequest("get_leaderboard", params, target, callback);
}

Value ZQSocketClient::getAchievementData(ZQGame* game, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_achievement", ZQRequestParams::game(game), target, callback);
}

// Passes no target or callback, unlike getLeaderboard, so the caller gets only sendRequest's
// return value.
Value ZQSocketClient::getRewardList(ZQGame* game) {
    return sendRequest("get_weekly_reward_list", ZQRequestParams::game(game));
}

Value ZQSocketClient::sendFeedback(int32_t stars, const Value& feedback, Ref* target,
                                   const ZQRequestCallback& callback) {
    // The version is read from the player manager at the time of sending, so callers supply only
    // the stars and the text.
    const std::string version = ZQPlayerManager::getInstance()->getAppVersion().asString();
    return sendRequest("send_feedback", {{"version", version}, {"star", stars}, {"feedback", feedback.asString()}},
                       target, callback);
}
