/*
 * Keeps the single session with the game server: one socket proxy, the credentials, the sign-in
 * flags and the requests that still wait for an answer. A request goes out by name with JSON
 * parameters and yields an id; the id leads from the answer back to the stored callback, and the
 * observers get the same answer after it. Pushes carry no request id here; they pass through the
 * session handling and then reach the observers. Handlers can replace the steps taken when the
 * socket opens and when the authentication is answered. The long request catalogue gives the
 * server's operations typed signatures.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "net/YWCCSocketManagerDelegate.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientRequestTypes.h"
#include "util/ZQObserverList.h"
#include "widgets/ZQDialogViewDelegate.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Only pointers to these types are used below, so including this header does not pull in the
// socket proxy or the widgets.
class YWCCSocketManager;
class ZQDialogView;
class ZQLoadingView;
class ZQSocketClientObserver;
class ZQSocketClientSessionDelegate;

// The client's one connection to the game server: sends named requests through the socket proxy,
// runs each request's callback when its answer arrives, then tells every observer; pushes go to
// every observer. Main thread only, except the observer list, which is guarded.
class ZQSocketClient : public engine::Ref, public YWCCSocketManagerDelegate, public ZQDialogViewDelegate {
public:
    // The first call creates the client, builds its proxy and hands the proxy to the platform
    // helper. Opening the socket is left to startConnection.
    static ZQSocketClient* getInstance();
    // Answers without creating the client, unlike getInstance.
    static bool hasInstance();
    // Tests and tools only: drops the singleton, its proxy and the pending callbacks' targets.
    static void destroyInstance();
    // For destructors of observers: removes the observer from the running client and never creates
    // one (a client made while the process or a test tears down would outlive its engine).
    static void forgetObserver(ZQSocketClientObserver* observer);
    // For the session delegate's destructor: unsets it on the running client, never creating one.
    static void forgetSessionDelegate(ZQSocketClientSessionDelegate* delegate);

    // Releases the targets of unanswered requests without running their callbacks, and unhooks
    // this object from the proxy before letting the proxy go.
    ~ZQSocketClient() override;

    // Credentials for the next authentication; kept in memory only, never stored or logged.
    virtual engine::Value getAuthType() const { return authType_; }
    // Setting a credential sends nothing, even while a session is running.
    virtual void setAuthType(const engine::Value& authType) { authType_ = authType; }
    virtual engine::Value getUsername() const { return username_; }
    virtual void setUsername(const engine::Value& username) { username_ = username; }
    virtual engine::Value getPassword() const { return password_; }
    virtual void setPassword(const engine::Value& password) { password_ = password; }
    virtual engine::Value getCode() const { return code_; }
    virtual void setCode(const engine::Value& code) { code_ = code; }
    // markFinishAuth raises this flag; a closed socket or an exception reported by the proxy
    // lowers it.
    virtual bool getIsAuth() const { return isAuth_; }
    // Changes the flag alone: no connection check, no hidden progress view, no completion handler.
    // Use markFinishAuth to complete a session.
    virtual void setIsAuth(bool isAuth) { isAuth_ = isAuth; }
    // A close does not lower this flag, so a session that was completed and then lost still
    // differs from one that never started.
    virtual bool getAlreadyTryToAuth() const { return alreadyTryToAuth_; }
    virtual void setAlreadyTryToAuth(bool alreadyTryToAuth) { alreadyTryToAuth_ = alreadyTryToAuth; }

    // Returns a copy, so the caller may add or remove observers while walking it. The copy does
    // not keep the observers alive.
    virtual std::vector<ZQSocketClientObserver*> getObservers() const;

    // Asks the platform layer to open the socket; the client never reconnects on its own.
    void startConnection();

    // The pattern of every request operation: sends `requestName` with `params` (null for none)
    // and, when a callback is given, keeps it (and a reference on `target`) until the answer.
    // Returns the request id.
    engine::Value sendRequest(const std::string& requestName, const nlohmann::json& params,
                              engine::Ref* target = nullptr, ZQRequestCallback callback = nullptr);

    // Does nothing when the callback is empty. Registering an id again replaces its callback and
    // releases the former target: two calls with "request_7" leave the second callback and one
    // reference on the second target.
    void addCallback(const engine::Value& requestId, engine::Ref* target, ZQRequestCallback callback);
    // Ignores an id without a callback. Otherwise the callback runs, then its target is released
    // and the entry is dropped, even when the callback throws. The target therefore stays alive
    // for the whole call.
    void executeCallback(const engine::Value& requestId, ZQJsonResponse* answer);
    // Still true inside the callback itself, because the entry is erased only after the callback
    // returns.
    bool hasCallback(const engine::Value& requestId) const;

    // The list does not keep an observer alive, so an observer must be taken out before it is
    // destroyed; forgetObserver does this from a destructor.
    bool addObserver(ZQSocketClientObserver* observer);
    // An observer removed in the middle of a notification is not called any more in that round,
    // although the snapshot still names it.
    bool removeObserver(ZQSocketClientObserver* observer);

    // The signed-in player's data has arrived: the session is complete.
    void markFinishAuth();

    // The client keeps its own reference; a caller that stores the pointer needs another one.
    YWCCSocketManager* getSocketManager() const { return socketManager_; }

    // Not owned: the signed-in player's side of the session (see ZQSocketClientSessionDelegate).
    void setSessionDelegate(ZQSocketClientSessionDelegate* delegate) { sessionDelegate_ = delegate; }
    // Null when no delegate is set, so test it before use.
    ZQSocketClientSessionDelegate* getSessionDelegate() const { return sessionDelegate_; }

    // Tests and tools: replace what happens when the socket opens and when the authentication
    // answer arrives, and add a step once a session is complete. Unset, the session handling below runs.
    using OpenHandler = std::function<void()>;
    using AuthHandler = std::function<void(const nlohmann::json& response, const nlohmann::json& error)>;
    // While a handler is set, opening the socket sends no authentication by itself; the handler
    // has to do that if a sign-in is wanted. An empty function brings the default back.
    void setOpenHandler(OpenHandler handler) { openHandler_ = std::move(handler); }
    // While a handler is set, handleAuthAnswer does not run, so the handler has to complete the
    // session itself, for example through markFinishAuth.
    void setAuthHandler(AuthHandler handler) { authHandler_ = std::move(handler); }
    // Runs as the last step of markFinishAuth, after the flags are set and the progress view is
    // hidden. It adds to that work and replaces none of it.
    void setFinishAuthHandler(std::function<void()> handler) { finishAuthHandler_ = std::move(handler); }

    // --- Session (ZQSocketClientSession.cpp) ---
    // Closes the socket and forgets the credentials of the last sign-in except the code.
    void closeConnection();
    // Ends the player's session on the device and the server and returns to the sign-in scene.
    void logoutAndCloseConnection();
    // Shows the loading view while a completed session is lost, removes it once signed in again.
    void checkConnection(float elapsed);
    // Null as long as no loading view has been created.
    ZQLoadingView* getLoadingView() const { return loadingView_; }
    // The client holds no reference on the alert, so do not keep the pointer.
    ZQDialogView* getSessionTimeoutAlert() const { return sessionTimeoutAlert_; }
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;

    // Tells every observer of an authentication error.
    void notifyAuthError(const nlohmann::json& error);

    // --- YWCCSocketManagerDelegate ---
    void socketManagerDidOpen(YWCCSocketManager* manager) override;
    // An exception from the handling ends in the log and does not reach the proxy.
    void socketManagerDidAuth(YWCCSocketManager* manager, const nlohmann::json& response,
                              const nlohmann::json& error) override;
    // Lowers isAuth_ and checks the connection at once. Callbacks that still wait for an answer
    // are neither run nor dropped by this method.
    void socketManagerDidClose(YWCCSocketManager* manager, const nlohmann::json& closeData) override;
    // Takes both JSON values by value, so that the proxy can move them in. The callback runs
    // first, then the observers; an answer whose id has no callback still reaches the observers.
    void socketManagerDidReceiveResponse(YWCCSocketManager* manager, const engine::Value& requestId,
                                         nlohmann::json response, nlohmann::json error) override;
    // The message is passed on by reference, so an observer that needs it later must copy it.
    void socketManagerDidReceiveMessage(YWCCSocketManager* manager, const nlohmann::json& message) override;
    // Lowers isAuth_ whatever the error holds.
    void socketManagerDidReceiveException(YWCCSocketManager* manager, const nlohmann::json& error) override;

    // ---- Request catalogue: one operation per request name of the game server. Each returns the
    // request id; the ones that take a target and a callback register them for that id.
    // Definitions: ZQSocketClient<Area>Requests.cpp: in net/ the ones that send plain values; in model/
    // the ones that read the model's records (the net layer knows no record and a caller of those
    // links the model); the slot requests in games/slots/.

    // Account and player data
    // Renames the player on the server (the one-argument setUsername only keeps the credential).
    engine::Value setUsername(const engine::Value& username, engine::Ref* target,
                              const ZQRequestCallback& callback);
    // A refusal also reaches the callback, here and in the operations below, so test isSuccess()
    // before reading getResponse().
    engine::Value setEmail(const engine::Value& email, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value setPhoneNumber(const engine::Value& phoneNumber, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    // Both passwords have the same type, so swapped arguments compile without a warning.
    engine::Value changePassword(const std::string& oldPassword, const std::string& newPassword,
                                 engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value setAvatar(const engine::Value& avatarUrl, engine::Ref* target, const ZQRequestCallback& callback);
    // Takes no callback: the answer goes to the observers, who recognise it by the returned id.
    engine::Value getPlayerData();
    // Several of these can be under way at once; the returned id tells an observer which player's
    // answer it is looking at.
    engine::Value getPlayerData(int32_t playerId);
    // This and the next three operations take nothing but a target and a callback; a code has its
    // own operation, sendOtpCode.
    engine::Value registerVerifyPhoneNumber(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value registerChangePhoneNumber(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value registerChangePassword(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value registerResetPassword(engine::Ref* target, const ZQRequestCallback& callback);
    // The code is text, so leading zeros survive: "0042" keeps its four characters, where an
    // integer would become 42.
    engine::Value sendOtpCode(const std::string& code, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getLoginCode(engine::Ref* target, const ZQRequestCallback& callback);
    // Two neighbouring strings, told apart only by their order. With no callback, a refusal is
    // visible to observers only.
    engine::Value registerPNDevice(const std::string& apnsToken, const std::string& gcmToken);
    engine::Value sendFeedback(int32_t stars, const engine::Value& feedback, engine::Ref* target,
                               const ZQRequestCallback& callback);

    // Games, rooms and lobby
    engine::Value getGame(const std::string& gameCode, const std::string& currencyType, engine::Ref* target,
                          const ZQRequestCallback& callback);
    // Takes no callback, so pages requested in quick succession can be told apart only by their
    // returned ids.
    engine::Value getRooms(ZQGame* game, const engine::Value& ordering, int32_t limit, int32_t offset);
    engine::Value getJackpotData(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getCurrentOnlinePlayersNumber();
    // A view passed as target stays alive until the answer, even when it has been closed
    // meanwhile, so the callback must cope with a view that is no longer on screen.
    engine::Value joinRoom(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // The requirement is 64 bits wide; a caller must not pass it through an int32_t, which ends at
    // 2147483647.
    engine::Value joinRoomByRequirement(ZQGame* game, int64_t requirement, engine::Ref* target,
                                        const ZQRequestCallback& callback);
    engine::Value quickJoinRoom(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value createRoom(ZQGame* game, ZQRoom* draft, engine::Ref* target, const ZQRequestCallback& callback);
    // Without a callback the caller learns of a refusal only as an observer.
    engine::Value kickPlayerOutOfRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player);
    engine::Value invitePlayerToRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    engine::Value invitePlayerToRoomPopUp(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value sendMessageToRoom(ZQGame* game, ZQRoom* room, const engine::Value& message, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value updateBet(ZQGame* game, ZQRoom* room, int64_t bet, engine::Ref* target,
                            const ZQRequestCallback& callback);
    // The counterpart below takes the same arguments. Both are only requests, so treat the change
    // as made once the answer reports success.
    engine::Value registerToBeOwner(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value unregisterToBeOwner(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                      const ZQRequestCallback& callback);
    // As with the owner requests, the returned id says only that the request was sent, not that it
    // was accepted.
    engine::Value registerLeave(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value unregisterLeave(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                  const ZQRequestCallback& callback);
    engine::Value getOwnerList(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // One room is given as a record and the other as a bare id, so these two cannot be swapped
    // unnoticed.
    engine::Value acceptToBeOwnerOtherRoom(ZQGame* game, ZQRoom* room, int32_t otherRoomId, engine::Ref* target,
                                           const ZQRequestCallback& callback);

    // Friends, messages and social
    engine::Value getFriendList();
    // Expects the id of a player. Other ids in this catalogue, such as a gift's, are int32_t too,
    // so the wrong kind of id compiles.
    engine::Value acceptFriendRequest(int32_t fromPlayerId, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value declineFriendRequest(int32_t fromPlayerId, engine::Ref* target,
                                       const ZQRequestCallback& callback);
    engine::Value searchPlayer(const engine::Value& keywords, engine::Ref* target,
                               const ZQRequestCallback& callback);
    // Whoever wants this answer must be an observer before it arrives, since there is no callback
    // to register.
    engine::Value getFriendRequestNotificationList();
    engine::Value getNotFriendRequestNotificationList();
    engine::Value getTotalNumberOfNotifications();
    // Page arguments come as limit, then offset, in all paged operations of this catalogue. Both
    // are int32_t, so writing (40, 20) for (20, 40) compiles and asks for a different page.
    engine::Value getInboxMessages(int32_t limit, int32_t offset, engine::Ref* target,
                                   const ZQRequestCallback& callback);
    engine::Value markReadInboxMessages(engine::Ref* target, const ZQRequestCallback& callback);
    // The two type arguments are plain strings: first the time type, then the leaderboard type.
    engine::Value getLeaderboard(ZQGame* game, const std::string& timeType, const std::string& leaderboardType,
                                 int32_t limit, int32_t offset, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    engine::Value getTopPlayerHistory(int32_t limit, int32_t offset, engine::Ref* target,
                                      const ZQRequestCallback& callback);
    engine::Value getAchievementData(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getEventList();
    // The notification ticker also calls this, through the loader installed by initInstance, so a
    // change to the answer's form affects that widget as well.
    engine::Value getCongratList(engine::Ref* target, const ZQRequestCallback& callback);

    // Shop, cash-out and rewards
    engine::Value getPurchaseTypes(const std::string& purchaseType, engine::Ref* target,
                                   const ZQRequestCallback& callback);
    // Four strings in a row that only their order tells apart. The price is text as well, whereas
    // purchaseTestMoney takes a 64-bit number.
    engine::Value purchaseMoney(const std::string& vendor, const std::string& cardNumber,
                                const std::string& serialCode, const std::string& price, engine::Ref* target,
                                const ZQRequestCallback& callback);
    // When the socket closes before the answer, the close itself does not run the callback, so
    // silence does not tell whether the purchase went through.
    engine::Value purchaseMoneyIAP(const std::string& productCode, const std::string& receipt,
                                   const std::string& osType, engine::Ref* target,
                                   const ZQRequestCallback& callback);
    engine::Value purchaseTestMoney(int64_t amount, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getCardTypes(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value requestPayment(const std::string& cardCode, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    engine::Value getWalletTypes(engine::Ref* target, const ZQRequestCallback& callback);
    // Needs an account besides the card code, unlike requestPayment; both are strings, the card
    // code first.
    engine::Value requestWalletPayment(const std::string& cardCode, const std::string& walletAccount,
                                       engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getGiftPaymentTypes(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value requestGiftPayment(const std::string& code, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    engine::Value getPayWalletList(engine::Ref* target, const ZQRequestCallback& callback);
    // Asks for one currency type at a time; getPaymentHistory below is paged too but takes no
    // currency.
    engine::Value getPurchaseHistory(const std::string& currencyType, int32_t limit, int32_t offset,
                                     engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value getPaymentHistory(int32_t limit, int32_t offset, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value cashBackMoney(int32_t paymentId, engine::Ref* target, const ZQRequestCallback& callback);
    // The amount is a string here, unlike the int64_t amounts of the other operations, and stands
    // between two more strings, so check the order at the call.
    engine::Value tradeMoney(const std::string& receiverName, const std::string& amount, const std::string& reason,
                             engine::Ref* target, const ZQRequestCallback& callback);
    // Takes a code as text, while claimGift below takes a numeric id.
    engine::Value claimGiftCode(const std::string& giftCode, engine::Ref* target,
                                const ZQRequestCallback& callback);
    engine::Value claimGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value declineGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback);
    // Has no callback, so the outcome of the claim has to be picked up by an observer.
    engine::Value claimTimeBonus();
    engine::Value getRewardList(ZQGame* game);
    engine::Value getVipDataList();

    // Card games
    engine::Value tienlenPlayCards(ZQGame* game, ZQRoom* room, const engine::Vector<ZQCard*>& cards,
                                   engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value tienlenSkipTurn(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                  const ZQRequestCallback& callback);
    // Has the same arguments as maubinhFinishOrganizeCards below, so calling the wrong one of the
    // two compiles.
    engine::Value maubinhUploadCards(ZQGame* game, ZQRoom* room, const ZQCardRows& arrangement, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    engine::Value maubinhFinishOrganizeCards(ZQGame* game, ZQRoom* room, const ZQCardRows& arrangement,
                                             engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value maubinhStartOrganizeCardsAgain(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                                 const ZQRequestCallback& callback);
    engine::Value xidachDrawCard(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    engine::Value xidachEndTurn(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // The player is given by id here, not as a ZQPlayer as in kickPlayerOutOfRoom.
    engine::Value xidachCheckCards(ZQGame* game, ZQRoom* room, int32_t playerId, engine::Ref* target,
                                   const ZQRequestCallback& callback);
    // The card is named by an index and not by its card string, so the index has to fit the card
    // order that the server knows.
    engine::Value baixitoOpenCard(ZQGame* game, ZQRoom* room, int32_t cardIndex, engine::Ref* target,
                                  const ZQRequestCallback& callback);
    engine::Value baixitoSkipTurn(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                  const ZQRequestCallback& callback);
    engine::Value baixitoOutTurn(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    engine::Value baixitoBetTurn(ZQGame* game, ZQRoom* room, const std::string& betType, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    // Takes several indexes in one request, where baixitoOpenCard takes a single one.
    engine::Value bacayUpCards(ZQGame* game, ZQRoom* room, const std::vector<int32_t>& cardIndexes,
                               engine::Ref* target, const ZQRequestCallback& callback);
    // The parameters match those of bacayUpCards exactly; only the function name separates the two
    // games.
    engine::Value baicaoUpCards(ZQGame* game, ZQRoom* room, const std::vector<int32_t>& cardIndexes,
                                engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value bacayBet(ZQGame* game, ZQRoom* room, int64_t bet, engine::Ref* target,
                           const ZQRequestCallback& callback);
    // The player id comes before the amount. Swapped arguments still compile, and an amount above
    // 2147483647 would then be cut to 32 bits.
    engine::Value bacayHitEdge(ZQGame* game, ZQRoom* room, int32_t toPlayerId, int64_t amount, engine::Ref* target,
                               const ZQRequestCallback& callback);
    engine::Value bacayGiveChicken(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                   const ZQRequestCallback& callback);
    engine::Value bacayCoHit(ZQGame* game, ZQRoom* room, int32_t toPlayerId, engine::Ref* target,
                             const ZQRequestCallback& callback);
    // Selling, declining and buying are three separate requests with the same arguments; each has
    // its own id and its own answer.
    engine::Value bacaySellOwner(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    engine::Value bacayDeclineSellOwner(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                        const ZQRequestCallback& callback);
    engine::Value bacayBuyOwner(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // Takes the game and a page but no room, so a caller needs no table to ask for it.
    engine::Value bacayJackpotRecord(ZQGame* game, int32_t limit, int32_t offset, engine::Ref* target,
                                     const ZQRequestCallback& callback);

    // Betting tables
    engine::Value rouletteAddBet(ZQGame* game, ZQRoom* room, const std::string& numbersCode, int64_t bet,
                                 const std::string& addType, engine::Ref* target,
                                 const ZQRequestCallback& callback);
    // The old code comes first, then the new one. No amount is passed for the move.
    engine::Value rouletteMoveBet(ZQGame* game, ZQRoom* room, const std::string& oldNumbersCode,
                                  const std::string& newNumbersCode, engine::Ref* target,
                                  const ZQRequestCallback& callback);
    // Takes no amount, unlike rouletteAddBet: the numbers code alone names the bet.
    engine::Value rouletteRemoveBet(ZQGame* game, ZQRoom* room, const std::string& numbersCode, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value rouletteRemoveAllBets(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                        const ZQRequestCallback& callback);
    engine::Value rouletteMarkReady(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    // Neither this nor the doubling form below passes the earlier bets or an amount, so the server
    // has to know them.
    engine::Value rouletteReuseOldBet(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                      const ZQRequestCallback& callback);
    engine::Value rouletteDoubleReuseOldBet(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                            const ZQRequestCallback& callback);
    // The bet code is plain text, so a code meant for another table's operation is not caught by
    // the compiler.
    engine::Value xocdiaAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet,
                               engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value xocdiaReuseOldBet(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value xocdiaDoubleOldBet(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    engine::Value xocdiaSellBet(ZQGame* game, ZQRoom* room, const std::string& betCode, engine::Ref* target,
                                const ZQRequestCallback& callback);
    // The ratio is a float, so a fraction such as 0.1 is not exact: widened to double it becomes
    // 0.10000000149011612.
    engine::Value xocdiaBuyBet(ZQGame* game, ZQRoom* room, const std::string& betCode, float ratio,
                               engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value xocdiaGetMorePlayersList(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                           const ZQRequestCallback& callback);
    engine::Value bauCuaAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet,
                               engine::Ref* target, const ZQRequestCallback& callback);
    // This table has no doubling operation in the catalogue, unlike roulette and xocdia.
    engine::Value bauCuaReuseOldBet(ZQGame* game, ZQRoom* room, engine::Ref* target,
                                    const ZQRequestCallback& callback);
    engine::Value taixiuAddBet(ZQGame* game, ZQRoom* room, const std::string& betCode, int64_t bet,
                               engine::Ref* target, const ZQRequestCallback& callback);
    // Neither this history nor the bet history below takes a page, so the caller cannot limit the
    // length of the answer.
    engine::Value taixiuHistory(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value taixiuBetHistory(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    // Works for whichever ZQGame is passed; minigamePersonalRecord is the counterpart for a
    // ZQMinigame.
    engine::Value gamePersonalRecord(ZQGame* game, int32_t limit, int32_t offset, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    // A bool selects the list, and there is no game argument, unlike in the other leaderboard
    // operations.
    engine::Value taixiuEventLeaderboard(bool winList, int32_t limit, int32_t offset, engine::Ref* target,
                                         const ZQRequestCallback& callback);

    // Minigames and slots
    engine::Value sicboAddBet(ZQMinigame* minigame, const std::string& betCode, int64_t amount, engine::Ref* target,
                              const ZQRequestCallback& callback);
    // Minigame operations identify their game by the ZQMinigame alone; no ZQRoom takes part, in
    // contrast to the bets at the tables above.
    engine::Value sicboRemoveAllBet(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value sicboReuseBet(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value sicboDoubleBet(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    // Passes no bets and no amount, so whatever is to be played has to be requested beforehand,
    // for example through sicboAddBet.
    engine::Value sicboSpin(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value sicboPing(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value sicboHistory(ZQMinigame* minigame, engine::Ref* target, const ZQRequestCallback& callback);
    // This and the next two queries share one parameter list, so only the name decides which list
    // comes back.
    engine::Value minigameDailyLeaderboard(ZQMinigame* minigame, int32_t limit, int32_t offset, engine::Ref* target,
                                           const ZQRequestCallback& callback);
    engine::Value minigameJackpotRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, engine::Ref* target,
                                        const ZQRequestCallback& callback);
    engine::Value minigamePersonalRecord(ZQMinigame* minigame, int32_t limit, int32_t offset, engine::Ref* target,
                                         const ZQRequestCallback& callback);
    // The three slot games have separate record types, so their operations differ in the first
    // argument as well as in name.
    engine::Value slotPing(ZQPokerSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value slotSpin(ZQPokerSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value slotSpinTest(ZQPokerSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value queenSlotPing(ZQQueenSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value queenSlotSpin(ZQQueenSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value queenSlotSpinTest(ZQQueenSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value myNhanSlotPing(ZQMyNhanSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value myNhanSlotSpin(ZQMyNhanSlotGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value myNhanSlotSpinTest(ZQMyNhanSlotGame* game, engine::Ref* target,
                                     const ZQRequestCallback& callback);
    // ---- end of request catalogue

private:
    // Added to and removed from by any thread; notified on the main thread.
    using ObserverList = ZQObserverList<ZQSocketClientObserver, std::mutex>;

    // Does no set-up of its own; getInstance stores the pointer and then runs initInstance.
    ZQSocketClient() = default;
    // Reads the server address once, when it creates the proxy. A host set later through
    // ZQServerConfig does not move an existing client, so set it before the first getInstance.
    void initInstance();
    void startConnectionCheck();
    // Called first in the destructor, so that no check reaches a client whose members are already
    // being released.
    void stopConnectionCheck();
    nlohmann::json buildAuthenticationObject();
    // The default step when the socket opens; it is skipped while an open handler is set.
    void sendAuthentication();
    // The default step for the authentication answer; it is skipped while an authentication
    // handler is set.
    void handleAuthAnswer(const nlohmann::json& response, const nlohmann::json& error);
    void handleAuthRefusal(const nlohmann::json& error);
    // Gets only pushes with a non-empty text "method", and runs before the observers see them.
    void handleSessionPush(const nlohmann::json& message);
    void showSessionTimeoutAlert();
    // Calls `notify` on each observer of the snapshot that is still listed; `what` and `name` name
    // the event in the log when an observer throws.
    void notifyObservers(const ObserverList::Snapshot& snapshot, const char* what, const std::string& name,
                         const std::function<void(ZQSocketClientObserver*)>& notify);

    engine::Value authType_;
    engine::Value username_;
    engine::Value password_;
    engine::Value code_;
    bool isAuth_ = false;
    bool alreadyTryToAuth_ = false;
    // Keyed by the text of the request id. An entry is erased after its callback has run.
    std::unordered_map<std::string, ZQRequestCallback> callbacks_;
    // Uses the same keys as callbacks_. Each non-null pointer stands for one retained reference,
    // which must be released once when the entry is erased or replaced. Null means that the
    // callback came without a target.
    std::unordered_map<std::string, engine::Ref*> callbackTargets_;
    // Holds one reference from initInstance until the destructor. Sending and connecting use it
    // without a null test.
    YWCCSocketManager* socketManager_ = nullptr;
    // The delegate must be unset before it dies, or this pointer is left dangling;
    // forgetSessionDelegate does so from its destructor.
    ZQSocketClientSessionDelegate* sessionDelegate_ = nullptr;
    // May change while a notification runs, because notifyObservers walks a snapshot and not the
    // list itself.
    ObserverList observers_;
    // Empty means that the built-in step runs; the same holds for authHandler_.
    OpenHandler openHandler_;
    AuthHandler authHandler_;
    std::function<void()> finishAuthHandler_;
    // Held for the whole process once created.
    ZQLoadingView* loadingView_ = nullptr;
    // Not owned: the alert of the last "session_timeout" push.
    ZQDialogView* sessionTimeoutAlert_ = nullptr;
};
