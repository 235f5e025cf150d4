/*
 * Clears the map before checking the JSON type, so old amounts never survive input of another
 * shape.
 */
#include "games/common/ZQXocdiaTableMaps.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

void readAmountMap(const nlohmann::json& object, std::map<std::string, int64_t>& map) {
    map.clear();
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) map[it.key()] = ZQJson::asInt64(it.value());
}
