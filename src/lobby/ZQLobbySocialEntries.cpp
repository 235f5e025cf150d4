/*
 * Hands out one shared table of social openers, built on first use.
 */
#include "lobby/ZQLobbySocialEntries.h"

ZQLobbySocialEntries& ZQLobbySocialEntries::get() {
    static ZQLobbySocialEntries entries;
    return entries;
}
