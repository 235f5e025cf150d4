#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

class ZQCard;

namespace engine {
template <typename T>
class Vector;
}  // namespace engine

// The member groups that recur across the requests of the game server. Each builder adds its
// members to `extra`, the request's own members, and returns the whole parameter object. The groups
// read from the model's records are in model/ZQRecordParams.h.
namespace ZQRequestParams {

using json = nlohmann::json;

// "limit" and "offset" of a page request.
json page(int32_t limit, int32_t offset, json extra = json::object());

// The card strings of the cards, in order.
json cardStrings(const engine::Vector<ZQCard*>& cards);

}  // namespace ZQRequestParams
