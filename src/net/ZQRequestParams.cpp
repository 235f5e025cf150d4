/*
 * Builds JSON pieces for request parameters: page members and card lists.
 */
#include "net/ZQRequestParams.h"

#include "cards/ZQCard.h"
#include "engine/base/Vector.h"

namespace ZQRequestParams {

json page(int32_t limit, int32_t offset, json extra) {
    // Replaces a "limit" or "offset" already present in extra.
    extra["limit"] = limit;
    extra["offset"] = offset;
    return extra;
}

json cardStrings(const engine::Vector<ZQCard*>& cards) {
    // Starts as an array, so an empty card list gives [] and not null.
    json strings = json::array();
    for (const ZQCard* card : cards) strings.push_back(card->getCardString());
    return strings;
}

}  // namespace ZQRequestParams
