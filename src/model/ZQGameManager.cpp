/*
 * Keeps the model objects of the games, one per code and currency, and connects them to the
 * registry, the socket client and the observers. Creating the instance builds the objects for both
 * game currencies and then subscribes to the socket client. Game data is requested per object, and
 * each answer finds its object again through the code and currency it carries. Lookups, scene
 * creation and answers all depend on the registry's lines, while the notify methods pass events on
 * through one observer list.
 */
#include "model/ZQGameManager.h"

#include "engine/base/Log.h"
#include "model/ZQGame.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQJackpot.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>


using nlohmann::json;

namespace {

// A code held as another type reads as empty instead of being converted, so a numeric 12 does not
// match the text "12".
std::string codeOf(const engine::Value& code) {
    return code.getType() == engine::Value::Type::STRING ? code.asString() : std::string();
}

template <typename Model>
Model* findModel(const engine::Vector<Model*>& models, const std::string& code, const std::string& currencyType) {
    for (Model* model : models) {
        if (codeOf(model->getGameCode()) == code && model->getCurrencyType() == currencyType) return model;
    }
    return nullptr;
}

// The currencies games are played in. Game objects live as long as the manager, so a currency the
// server names that is none of these (or a mistyped one) must not make one.
const std::vector<std::string>& gameCurrencies() {
    static const std::vector<std::string> currencies = {"money", "test_money"};
    return currencies;
}

bool isGameCurrency(const std::string& currencyType) {
    const std::vector<std::string>& currencies = gameCurrencies();
    return std::find(currencies.begin(), currencies.end(), currencyType) != currencies.end();
}

// The object of that pair; for a registered code and a game currency a new one, kept in the list.
template <typename Model, typename Line>
Model* findOrCreateModel(engine::Vector<Model*>& models, const Line* line, const std::string& code,
                         const std::string& currencyType) {
    // The existing object is looked for before any check, so the registry line and the currency
    // matter only when a new one has to be made.
    if (Model* model = findModel(models, code, currencyType)) return model;
    // An unregistered code returns null without a log line, because getGameCallback tries each
    // code as a table game first and as a minigame second.
    if (!line) return nullptr;
    if (!isGameCurrency(currencyType)) {
        engine::log("game manager: no game object of %.32s in the currency \"%.32s\"", code.c_str(),
                    currencyType.c_str());
        return nullptr;
    }
    // A registry line may come without a factory; the result is then null, as for an unknown code.
    Model* model = line->createGame ? line->createGame() : nullptr;
    if (!model) return nullptr;
    // The currency is half of the key findModel compares, so it must be set before the object
    // joins the list. With a different currency the next lookup would miss it and create a second
    // object for the same pair.
    model->setCurrencyType(currencyType);
    models.pushBack(model);
    return model;
}

}  // namespace

ZQGameManager*& ZQGameManager::instanceSlot() {
    static ZQGameManager* instance = nullptr;
    return instance;
}

ZQGameManager* ZQGameManager::getInstance() {
    ZQGameManager*& instance = instanceSlot();
    if (!instance) {
        instance = new ZQGameManager();
        // Runs after the slot is filled, so code reached during set-up that calls getInstance()
        // gets this object instead of starting another one.
        instance->initInstance();
    }
    return instance;
}

bool ZQGameManager::hasInstance() {
    return instanceSlot() != nullptr;
}

void ZQGameManager::forgetObserver(ZQGameManagerObserver* observer) {
    if (ZQGameManager* instance = instanceSlot()) instance->removeObserver(observer);
}

void ZQGameManager::destroyInstance() {
    ZQGameManager*& instance = instanceSlot();
    if (!instance) return;
    ZQGameManager* doomed = instance;
    // The slot is emptied before the release, so hasInstance() and forgetObserver() calls made
    // during teardown find no manager rather than one being destroyed.
    instance = nullptr;
    ZQSocketClient::forgetObserver(doomed);
    doomed->release();
}

ZQGameManager::ZQGameManager() : presenter_(std::make_unique<ZQGameManagerPresenter>()) {}

ZQGameManager::~ZQGameManager() {
    // Drops the manager's hold on both rooms. These setters are virtual, but inside a destructor
    // the call resolves to this class's version, not to an override in a derived class.
    setCurrentRoom(nullptr);
    setTaixiuRoom(nullptr);
}

void ZQGameManager::initInstance() {
    const ZQGameRegistry& registry = ZQGameRegistry::shared();
    // getGame is called for its side effect of creating the object. With the currency as the outer
    // loop, games_ holds all "money" objects first and then the "test_money" ones, and fetchGames
    // sends its requests in that order.
    for (const std::string& currencyType : gameCurrencies()) {
        for (const ZQGameRegistry::TableGame& line : registry.getTableGames()) getGame(line.code, currencyType);
    }
    for (const std::string& currencyType : gameCurrencies()) {
        for (const ZQGameRegistry::Minigame& line : registry.getMinigames()) getMinigame(line.code, currencyType);
    }
    // Subscribing comes last, so the models already exist when the first answer or push arrives.
    ZQSocketClient::getInstance()->addObserver(this);
}

void ZQGameManager::setPresenter(std::unique_ptr<ZQGameManagerPresenter> presenter) {
    // Null puts a default presenter back, so this call cannot leave getPresenter() returning null.
    presenter_ = presenter ? std::move(presenter) : std::make_unique<ZQGameManagerPresenter>();
}

// --- Game objects ---

ZQGame* ZQGameManager::getGame(const std::string& gameCode, const std::string& currencyType) {
    return findOrCreateModel(games_, ZQGameRegistry::shared().findTableGame(gameCode), gameCode, currencyType);
}

ZQMinigame* ZQGameManager::getMinigame(const std::string& gameCode, const std::string& currencyType) {
    return findOrCreateModel(minigames_, ZQGameRegistry::shared().findMinigame(gameCode), gameCode, currencyType);
}

ZQGame* ZQGameManager::getGameFromRoom(ZQRoom* room) {
    if (!room) return nullptr;
    // Resolves by the room's own code and currency rather than its game pointer, so the result is
    // the manager's object for that pair, created if necessary.
    return getGame(codeOf(room->getGameCode()), room->getCurrencyType());
}

bool ZQGameManager::isRoomOf(const ZQRoom* room, const ZQGame* game) {
    if (!room || !game) return false;
    const ZQGame* own = room->getGame();
    // A room may point to a different object for the same game, so equal code and currency count
    // as a match too. A room without a game matches nothing.
    return own == game || (own && codeOf(own->getGameCode()) == codeOf(game->getGameCode()) &&
                           own->getCurrencyType() == game->getCurrencyType());
}

engine::Scene* ZQGameManager::getGameScene(ZQGame* game, ZQRoom* room) {
    if (!game) return nullptr;
    const ZQGameRegistry::TableGame* line = ZQGameRegistry::shared().findTableGame(codeOf(game->getGameCode()));
    // Null when the code has no registry line or its line has no scene factory, so callers must
    // check before running the scene.
    return line && line->createScene ? line->createScene(game, room) : nullptr;
}

engine::Scene* ZQGameManager::getMinigameScene(ZQMinigame* minigame) {
    if (!minigame) return nullptr;
    const ZQGameRegistry::Minigame* line = ZQGameRegistry::shared().findMinigame(codeOf(minigame->getGameCode()));
    return line && line->createScene ? line->createScene(minigame) : nullptr;
}

// --- Game data ---

void ZQGameManager::fetchGames() {
    ZQSocketClient* client = ZQSocketClient::getInstance();
    auto callback = [this](ZQJsonResponse* response) { getGameCallback(response); };
    // One request goes out per object: three table games and two minigames, each in both
    // currencies, make ten. They share one callback, since the answer itself says which object it
    // belongs to.
    for (ZQGame* game : games_) {
        client->getGame(codeOf(game->getGameCode()), game->getCurrencyType(), this, callback);
    }
    for (ZQMinigame* minigame : minigames_) {
        client->getGame(codeOf(minigame->getGameCode()), minigame->getCurrencyType(), this, callback);
    }
}

void ZQGameManager::getGameCallback(ZQJsonResponse* answer) {
    if (!answer) return;
    if (!answer->isSuccess()) {
        ZQUtils::displayError(answer->getError());
        return;
    }
    const json& response = answer->getResponse();
    // Without a code the answer cannot be matched to an object, so it is dropped silently.
    if (!ZQJson::has(response, "game_code")) return;
    const std::string code = ZQJson::getString(response, "game_code");
    const std::string currencyType = ZQJson::getString(response, "currency_type");
    // The table games are tried first; null from there moves on to the minigames. If neither
    // yields an object, the answer is ignored.
    if (ZQGame* game = getGame(code, currencyType)) {
        game->updateData(response);
    } else if (ZQMinigame* minigame = getMinigame(code, currencyType)) {
        minigame->updateData(response);
    }
}

void ZQGameManager::getJackpotData() {
    // No callback is passed; the request's id is kept instead, and a second call overwrites it
    // with the newer one.
    jackpotDataRequestId_ = ZQSocketClient::getInstance()->getJackpotData(nullptr, nullptr);
}

void ZQGameManager::handleJackpotAnswer(const json& response, const json& error) {
    // On an error the previous jackpotList stays in place and no observer is told.
    if (isErrorPresent(error)) {
        ZQUtils::displayError(error);
        return;
    }
    // The list is replaced as a whole before the notice, so an observer that reads jackpotList
    // during its callback sees the new entries.
    jackpotList.clear();
    for (const json& entry : ZQJson::getArray(response, "results")) jackpotList.push_back(entry);
    notifyJackpotChange(jackpotList);
}

// --- Observers ---

bool ZQGameManager::addObserver(ZQGameManagerObserver* observer) {
    return observers_.add(observer);
}

bool ZQGameManager::removeObserver(ZQGameManagerObserver* observer) {
    return observers_.remove(observer);
}

void ZQGameManager::notifyRoomsChange(ZQGame* game) {
    // Observers get a pointer to the game's own room list, not a copy, so it changes with later
    // updates. The game must not be null here, because the lambda reads its member.
    observers_.notify([game](ZQGameManagerObserver* o) { o->gameManagerRoomListDidChange(game, &game->rooms); });
}

void ZQGameManager::notifyRoomsListRequestEnd() {
    observers_.notify([](ZQGameManagerObserver* o) { o->gameManagerRoomListRequestEnd(); });
}

void ZQGameManager::notifyJoinRoom(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerDidJoinRoom(game, room); });
}

void ZQGameManager::notifyRoomStateChange(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerRoomStateChange(game, room); });
}

void ZQGameManager::notifyLeaveRoom(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerDidLeaveRoom(game, room); });
}

void ZQGameManager::notifyDidReceiveMessage(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerRoomDidReceiveMessage(game, room); });
}

void ZQGameManager::notifyDidUpdateLogs(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerRoomDidUpdateLogs(game, room); });
}

void ZQGameManager::notifyMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                         const std::string& reason, const json& data) {
    // Capturing by reference avoids copying the reason and the JSON, and relies on notify
    // finishing before this method returns.
    observers_.notify([&](ZQGameManagerObserver* o) {
        o->gameManagerRoomMoneyDidChange(game, room, playerId, change, reason, data);
    });
}

void ZQGameManager::notifyFinishUpdateBet(ZQGame* game, ZQRoom* room) {
    observers_.notify([=](ZQGameManagerObserver* o) { o->gameManagerDidUpdateBet(game, room); });
}

void ZQGameManager::notifyJackpotChange(const std::vector<json>& jackpots) {
    // The argument can be jackpotList itself. Working on a copy keeps the loops valid if an
    // observer's callback leads to that list being cleared or refilled.
    const std::vector<json> entries = jackpots;
    observers_.notify([&entries](ZQGameManagerObserver* o) {
        for (const json& entry : entries) {
            // A separate object is built for each observer and entry, so two observers and three
            // entries make six, and one observer's changes do not reach the next. This reference
            // ends after the callback, so an observer that keeps the jackpot must retain it.
            engine::RefPtr<ZQJackpot> jackpot = ZQJackpot::create();
            jackpot->updateData(entry);
            o->gameManagerJackpotDidChange(jackpot.get());
        }
    });
}

void ZQGameManager::notifySingleJackpotChange(ZQJackpot* jackpot) {
    // Unlike the list notice, every observer receives the caller's own object here, so a change
    // made by one is visible to those after it.
    observers_.notify([jackpot](ZQGameManagerObserver* o) { o->gameManagerJackpotDidChange(jackpot); });
}
