/*
 * Holds the one shared set of links, created at first use.
 */
#include "util/ZQUtilLinks.h"

ZQUtilLinks& ZQUtilLinks::shared() {
    static ZQUtilLinks links;
    return links;
}
