/*
 * Creates an empty list already handed to the release pool.
 */
#include "engine/base/Array.h"

namespace engine {

Array* Array::create() {
    auto* array = new Array();
    array->autorelease();
    return array;
}

}  // namespace engine
