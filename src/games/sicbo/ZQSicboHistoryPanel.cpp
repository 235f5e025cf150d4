/*
 * Sizes a history panel to the whole screen, keeps its game and asks for the history on every
 * entry, reporting failures only.
 */
#include "games/sicbo/ZQSicboHistoryPanel.h"

#include "games/sicbo/ZQSicboGame.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

bool ZQSicboHistoryPanel::initPanel(ZQSicboGame* game) {
    if (!initWithSize(ZQViewUtils::getScreenSize())) return false;
    game_ = game;
    return true;
}

void ZQSicboHistoryPanel::onEnter() {
    ZQModalView::onEnter();
    // Without a game the panel still opens, but sends no request.
    if (game_) game_->getHistory(this, [this](ZQJsonResponse* response) { getResultCallback(response); });
}

void ZQSicboHistoryPanel::getResultCallback(ZQJsonResponse* response) {
    if (!response->isSuccess()) ZQUtils::displayError(response->getError());
}
