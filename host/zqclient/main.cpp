#include "engine/base/Log.h"

int main() {
    engine::log("zqclient: the engine is not built yet; nothing to run");
    return 0;
}
