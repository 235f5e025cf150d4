/*
 * Hands out one shared entry table, built on first use.
 */
#include "lobby/ZQLobbyEntries.h"

ZQLobbyEntries& ZQLobbyEntries::get() {
    static ZQLobbyEntries entries;
    return entries;
}
