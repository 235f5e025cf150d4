/*
 * Gives a neutral answer to each question a card seat asks about a round, so a game's own source
 * overrides just what it has. With these defaults both getHasResult and getHasGameData are false,
 * and ZQPlayerCardsView::setGameData hides the hand.
 */
#include "table/ZQPlayerCardsViewGameDataSource.h"

#include <nlohmann/json.hpp>

ZQPlayerCardsViewGameDataSource::~ZQPlayerCardsViewGameDataSource() = default;

// Null means no cards; the seat turns it into an empty list before filling the hand.
engine::Vector<ZQCard*>* ZQPlayerCardsViewGameDataSource::getCards() { return nullptr; }
int ZQPlayerCardsViewGameDataSource::getNumberOfCards() { return 0; }
engine::Vector<ZQCard*>* ZQPlayerCardsViewGameDataSource::getSelectedCards() { return nullptr; }
std::map<int, bool>* ZQPlayerCardsViewGameDataSource::getUpCardsIndex() { return nullptr; }
bool ZQPlayerCardsViewGameDataSource::getHasGameData() const { return false; }
engine::Value ZQPlayerCardsViewGameDataSource::getAdditionalCardsContent() { return engine::Value(""); }
engine::Value ZQPlayerCardsViewGameDataSource::getResult() const { return engine::Value(""); }
int64_t ZQPlayerCardsViewGameDataSource::getChange() const { return 0; }
int64_t ZQPlayerCardsViewGameDataSource::getMoney() const { return 0; }
int64_t ZQPlayerCardsViewGameDataSource::getMoneyOnTable() const { return 0; }
// The default lies below zero, so it cannot be mistaken for a rank counted from 0 or 1.
int ZQPlayerCardsViewGameDataSource::getRank() const { return -1; }
double ZQPlayerCardsViewGameDataSource::getTurnTime() const { return 0; }
bool ZQPlayerCardsViewGameDataSource::getWillUseRank() const { return false; }
bool ZQPlayerCardsViewGameDataSource::getHasResult() const { return false; }
// Becomes a JSON null, not an empty object, so test is_null() before reading keys.
nlohmann::json ZQPlayerCardsViewGameDataSource::getResultData() const { return nullptr; }

// The seat calls these hooks after its own drawing or cleanup, so an override can adjust the
// finished view.
void ZQPlayerCardsViewGameDataSource::updateView(ZQPlayerCardsView*) {}
void ZQPlayerCardsViewGameDataSource::displayResult(ZQPlayerCardsView*) {}
void ZQPlayerCardsViewGameDataSource::cleanupViewAfterGame(ZQPlayerCardsView*) {}
