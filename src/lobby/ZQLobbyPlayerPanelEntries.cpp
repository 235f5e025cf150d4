/*
 * Hands out one shared table of panel openers, built on first use.
 */
#include "lobby/ZQLobbyPlayerPanelEntries.h"

ZQLobbyPlayerPanelEntries& ZQLobbyPlayerPanelEntries::get() {
    static ZQLobbyPlayerPanelEntries entries;
    return entries;
}
