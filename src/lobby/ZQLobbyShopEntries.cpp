/*
 * Hands out one shared table of shop openers, built on first use.
 */
#include "lobby/ZQLobbyShopEntries.h"

ZQLobbyShopEntries& ZQLobbyShopEntries::get() {
    static ZQLobbyShopEntries entries;
    return entries;
}
