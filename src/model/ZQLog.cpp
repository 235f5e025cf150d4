/*
 * Creates autoreleased log lines; whoever keeps one must retain it.
 */
#include "model/ZQLog.h"

ZQLog* ZQLog::create() {
    auto* line = new ZQLog();
    line->autorelease();
    return line;
}
