/*
 * Keeps one shared set of links, built on first use.
 */
#include "table/ZQTableLinks.h"

ZQTableLinks& ZQTableLinks::shared() {
    static ZQTableLinks links;
    return links;
}
