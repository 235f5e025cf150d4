/*
 * Checks the feature flags a client starts with, that payment flags do not affect one another, and
 * which game codes the two lists accept. ZQFeature is a singleton, so state set in one test would
 * reach the next unless the instance is destroyed; the list test also installs the app's games
 * before asking.
 */
#include "model/ZQFeature.h"

#include "app/ZQAppGames.h"

#include <gtest/gtest.h>

class ZQFeatureTest : public ::testing::Test {
protected:
    // Drops the changed flags, so the next getInstance starts from the defaults.
    void TearDown() override { ZQFeature::destroyInstance(); }
};

TEST_F(ZQFeatureTest, FixedFlagsAndPaymentChannelsStartAsTheClientShipsThem) {
    ZQFeature* feature = ZQFeature::getInstance();
    EXPECT_TRUE(feature->getIsMinigameAvailable());
    EXPECT_TRUE(feature->getIsTimeBonusAvailable());
    EXPECT_FALSE(feature->getIsVipAvailable());
    EXPECT_FALSE(feature->getIsFriendListAvailable());
    EXPECT_TRUE(feature->getIsViettelAvailable());
    EXPECT_TRUE(feature->getIsMobiAvailable());
    EXPECT_TRUE(feature->getIsVinaAvailable());
    EXPECT_TRUE(feature->getIsWalletAvailable());
    EXPECT_TRUE(feature->getIsCardCashoutAvailable());
    EXPECT_TRUE(feature->getIsWalletCashoutAvailable());
}

TEST_F(ZQFeatureTest, EachPaymentChannelKeepsItsOwnFlag) {
    // Pairs a setter with its getter as member pointers, so one loop can run over the channels.
    struct Channel {
        void (ZQFeature::*set)(bool);
        bool (ZQFeature::*get)() const;
    };
    const Channel channels[] = {
        {&ZQFeature::setIsViettelAvailable, &ZQFeature::getIsViettelAvailable},
        {&ZQFeature::setIsMobiAvailable, &ZQFeature::getIsMobiAvailable},
        {&ZQFeature::setIsVinaAvailable, &ZQFeature::getIsVinaAvailable},
        {&ZQFeature::setIsWalletAvailable, &ZQFeature::getIsWalletAvailable},
        {&ZQFeature::setIsCardCashoutAvailable, &ZQFeature::getIsCardCashoutAvailable},
        {&ZQFeature::setIsWalletCashoutAvailable, &ZQFeature::getIsWalletCashoutAvailable},
    };
    // Turns off one channel at a time on a fresh instance and reads all six. With the wallet off,
    // the wallet getter must give false and the other five true, which catches a setter wired to
    // the wrong field.
    for (const Channel& turnedOff : channels) {
        ZQFeature::destroyInstance();
        ZQFeature* feature = ZQFeature::getInstance();
        (feature->*turnedOff.set)(false);
        for (const Channel& channel : channels) {
            EXPECT_EQ((feature->*channel.get)(), channel.get != turnedOff.get);
        }
        (feature->*turnedOff.set)(true);
        EXPECT_TRUE((feature->*turnedOff.get)());
    }
}

// The lists follow the app's registry lines.
TEST_F(ZQFeatureTest, ListsOfferNoTileForInvitationGamesAndNoMyNhanSlot) {
    ZQAppGames::install();
    ZQFeature* feature = ZQFeature::getInstance();
    for (const char* code : {"tienlen", "tienlen_solo", "bacay", "baicao", "xidach", "xocdia", "baucua", "taixiu"}) {
        EXPECT_TRUE(feature->isGameCodeAvailable(code)) << code;
    }
    // The lists are separate: sicbo is refused here yet accepted as a minigame below, and taixiu
    // the other way round.
    for (const char* code : {"maubinh", "roulette", "baixito", "sicbo", ""}) {
        EXPECT_FALSE(feature->isGameCodeAvailable(code)) << code;
    }
    for (const char* code : {"sicbo", "sicbo_wheel", "poker_slot", "queen_slot"}) {
        EXPECT_TRUE(feature->isMiniGameCodeAvailable(code)) << code;
    }
    // Codes must match exactly: a capital letter or a trailing space is enough for a refusal.
    for (const char* code : {"mntq_slot", "taixiu", "Sicbo", "sicbo "}) {
        EXPECT_FALSE(feature->isMiniGameCodeAvailable(code)) << code;
    }
}
