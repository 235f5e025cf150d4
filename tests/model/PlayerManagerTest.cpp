/*
 * Drives the player manager through sign-in, restart and observer passes, and checks both the
 * objects it returns and the files it leaves behind. signIn() fills the manager's shared record
 * for an id and passes it to setPlayer(), which saves the login. A test then reads the store file,
 * damages it or calls restart(), and getPlayer() shows what survived. The token is saved encrypted
 * under a key in a separate file, so the damage cases touch either the stored text or that key
 * file.
 */
#include "ModelFixture.h"

#include "bridge/NDKHelper.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "model/ZQPlayer.h"
#include "model/ZQTokenVault.h"
#include "net/ZQSocketClient.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

// Keeps the pointers in call order, so a test can compare both the number of notifications and
// their subjects. The change is recorded before onChange runs, so an observer that removes itself
// in the callback still has that call counted.
class RecordingObserver : public ZQPlayerManagerObserver {
public:
    void playerManagerPlayerDidChange(ZQPlayer* player) override {
        changes.push_back(player);
        // Calling an empty std::function throws, and most observers here set no callback.
        if (onChange) onChange();
    }
    std::vector<ZQPlayer*> changes;
    std::function<void()> onChange;
};

// A file that cannot be opened gives an empty string, because nothing can be inserted from its
// stream buffer.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class PlayerManagerTest : public ModelFixture {
protected:
    // The fields are set before setPlayer(), so the login is complete when it is handed over. The
    // store file is read straight after this helper without a flush, so the save has to reach the
    // disk before it returns.
    void signIn(int id, const char* token) {
        ZQPlayer* player = manager()->getPlayer(id);
        player->setToken(engine::Value(token));
        player->setUsername(engine::Value("binh"));
        player->setIdentifier(engine::Value("device-1"));
        manager()->setPlayer(player);
    }
    std::string storeText() { return fileText(engine::UserDefault::getInstance()->getFilePath()); }
};

TEST_F(PlayerManagerTest, AFirstStartHasNoPlayerAndWritesNothing) {
    EXPECT_EQ(manager()->getPlayer(), nullptr);
    EXPECT_FALSE(manager()->isCurrentPlayer(0));
    // Id 0 still gets a record, and that record must not match the state in which nobody is signed
    // in.
    EXPECT_FALSE(manager()->isCurrentPlayer(manager()->getPlayer(0)));
    // The file checks follow the lookups on purpose: asking for a player must create neither the
    // store nor the device key.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(engine::UserDefault::getInstance()->getFilePath()));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(ZQTokenVault::deviceKeyPath()));
}

TEST_F(PlayerManagerTest, OneSharedRecordPerIdAndTheSignedInPlayerForHisId) {
    // The pointer is taken before sign-in, so the later comparisons show that setPlayer() keeps
    // the shared record instead of replacing it.
    ZQPlayer* a = manager()->getPlayer(5);
    EXPECT_EQ(manager()->getPlayer(5), a);
    EXPECT_EQ(a->getIdObject(), 5);
    EXPECT_NE(manager()->getPlayer(6), a);
    signIn(5, "tok");
    EXPECT_EQ(manager()->getPlayer(), a);
    EXPECT_EQ(manager()->getPlayer(5), a);
    EXPECT_TRUE(manager()->isCurrentPlayer(5));
    EXPECT_TRUE(manager()->isCurrentPlayer(a));
    EXPECT_FALSE(manager()->isCurrentPlayer(6));
}

TEST_F(PlayerManagerTest, TheSavedLoginSurvivesARestartWithTheTokenEncrypted) {
    const std::string token = "session-token-0123456789";
    signIn(42, token.c_str());
    const std::string stored = storeText();
    EXPECT_EQ(stored.find(token), std::string::npos);
    // Finding the username proves the store was really read; an empty text would also lack the
    // token.
    EXPECT_NE(stored.find("binh"), std::string::npos);

    // The struct keyword is needed because the function stat hides the type of the same name. The
    // mask drops the file type bits and leaves the permissions, here read and write for the owner
    // alone.
    struct stat info {};
    ASSERT_EQ(::stat(ZQTokenVault::deviceKeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    restart();
    RecordingObserver observer;
    // Registered before the first getPlayer() after the restart, so the notification for the
    // restored login is caught. Two lookups follow, yet one entry is expected: restoring happens
    // once.
    manager()->addObserver(&observer);
    ZQPlayer* restored = manager()->getPlayer();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getIdObject(), 42);
    EXPECT_EQ(restored->getToken().asString(), token);
    EXPECT_EQ(restored->getUsername().asString(), "binh");
    EXPECT_EQ(restored->getIdentifier().asString(), "device-1");
    EXPECT_EQ(restored, manager()->getPlayer(42));
    EXPECT_EQ(observer.changes, (std::vector<ZQPlayer*>{restored}));
    // The manager holds the address of a local variable, so it must be removed before the scope
    // ends.
    manager()->removeObserver(&observer);
}

TEST_F(PlayerManagerTest, ATokenThatCannotBeDecryptedCountsAsNoSavedLogin) {
    struct Damage {
        const char* what;
        std::function<void()> apply;
    } damages[] = {
        {"altered text", [] {
             std::string sealed = engine::UserDefault::getInstance()->getStringForKey(kPlayerToken);
             // Picks a replacement that differs from the present character, so the text is altered
             // whatever it held: 'A' becomes 'B', anything else becomes 'A'.
             sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == 'A' ? 'B' : 'A';
             engine::UserDefault::getInstance()->setStringForKey(kPlayerToken, sealed);
         }},
        {"plain text", [] { engine::UserDefault::getInstance()->setStringForKey(kPlayerToken, "tok"); }},
        {"prefix alone", [] { engine::UserDefault::getInstance()->setStringForKey(kPlayerToken, "v1:"); }},
        {"other device", [] { engine::FileUtils::getInstance()->removeFile(ZQTokenVault::deviceKeyPath()); }},
        {"short key", [] {
             engine::FileUtils::getInstance()->writeStringToFile("short", ZQTokenVault::deviceKeyPath());
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each round starts from a good login, so one kind of damage does not carry over into the
        // next.
        signIn(42, "tok");
        damage.apply();
        engine::UserDefault::getInstance()->flush();
        restart();
        EXPECT_EQ(manager()->getPlayer(), nullptr);
        // Signing in again stores a login that reads back.
        signIn(42, "fresh");
        // For the two key file cases this round trip also shows that signing in leaves a usable
        // key behind.
        restart();
        ASSERT_NE(manager()->getPlayer(), nullptr);
        EXPECT_EQ(manager()->getPlayer()->getToken().asString(), "fresh");
    }
}

TEST_F(PlayerManagerTest, ClearingTheLoginEmptiesTheStore) {
    signIn(42, "tok");
    manager()->clearSavedLogin();
    EXPECT_EQ(manager()->getPlayer(), nullptr);
    restart();
    EXPECT_EQ(manager()->getPlayer(), nullptr);
    // A missing key would answer with the default -1, so 0.0 shows that the id is overwritten, not
    // removed.
    EXPECT_EQ(engine::UserDefault::getInstance()->getDoubleForKey(kPlayerId, -1), 0.0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(kPlayerToken, "x"), "");
}

TEST_F(PlayerManagerTest, ObserversAreListedOnceAndMayRemoveThemselvesDuringAPass) {
    RecordingObserver first, second, third;
    EXPECT_TRUE(manager()->addObserver(&first));
    EXPECT_FALSE(manager()->addObserver(&first));
    manager()->addObserver(&second);
    manager()->addObserver(&third);
    first.onChange = [&] { manager()->removeObserver(&first); };
    second.onChange = [&] { manager()->removeObserver(&third); };

    ZQPlayer* someone = manager()->getPlayer(3);
    // first removes itself, and second must still get its turn although the list has shrunk.
    // second then removes third before its turn, so third hears nothing in this same pass.
    manager()->notifyPlayerChange(someone);
    EXPECT_EQ(first.changes.size(), 1u);
    EXPECT_EQ(second.changes.size(), 1u);
    EXPECT_TRUE(third.changes.empty());

    // Only second is left. Its callback asks again for the removal of third, which is already gone
    // and must do no harm.
    manager()->notifyPlayerChange(someone);
    EXPECT_EQ(first.changes.size(), 1u);
    EXPECT_EQ(second.changes.size(), 2u);
    EXPECT_EQ(manager()->getObservers(), (std::vector<ZQPlayerManagerObserver*>{&second}));
    EXPECT_TRUE(manager()->removeObserver(&second));
    EXPECT_FALSE(manager()->removeObserver(&second));
}

TEST_F(PlayerManagerTest, StartsWithItsDocumentedState) {
    EXPECT_EQ(manager()->getNumberOfOnlinePlayers(), 1);
    EXPECT_TRUE(manager()->getShouldShowPopUp());
    EXPECT_TRUE(manager()->getShouldRefreshEventNumber());
    EXPECT_FALSE(manager()->getIsMantenance());
    EXPECT_EQ(manager()->getDeviceIdentifier().asString(), "");
    ASSERT_NE(manager()->getTimeBonus(), nullptr);
    ZQTimeBonus* bonus = ZQTimeBonus::create();
    manager()->setTimeBonus(bonus);
    // create() leaves a reference in the autorelease pool and setTimeBonus() adds the manager's
    // own. Clearing the pool drops the first, so a count of 1 is the manager's; without its retain
    // the object would be destroyed here.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(manager()->getTimeBonus(), bonus);
    EXPECT_EQ(bonus->getReferenceCount(), 1u);
}

TEST_F(PlayerManagerTest, CreationAsksThePlatformForTheDeviceAndObservesTheSocketClient) {
    std::vector<std::string> envelopes;
    // Installed before the restart because the requests are sent while the manager is being
    // created. It is reset afterwards since the lambda refers to the local envelopes.
    NDKHelper::setPlatformSink([&](const std::string& envelope) { envelopes.push_back(envelope); });
    restart();
    ZQPlayerManager* created = manager();
    NDKHelper::setPlatformSink(nullptr);
    std::vector<std::string> methods;
    for (const std::string& envelope : envelopes) {
        methods.push_back(json::parse(envelope).value("calling_method_name", ""));
    }
    for (const char* method : {"getDeviceIdentifier", "getAppVersion", "getDeviceCodeAndType"}) {
        EXPECT_NE(std::find(methods.begin(), methods.end(), method), methods.end()) << method;
    }
    std::vector<ZQSocketClientObserver*> observers = ZQSocketClient::getInstance()->getObservers();
    EXPECT_NE(std::find(observers.begin(), observers.end(), created), observers.end());
    // The replaced manager must leave the client's list, or the client would keep a pointer to an
    // object that is gone. The list is fetched again because the vector above is a copy.
    restart();
    observers = ZQSocketClient::getInstance()->getObservers();
    EXPECT_EQ(std::find(observers.begin(), observers.end(), created), observers.end());
}
