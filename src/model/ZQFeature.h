#pragma once

#include <string>
#include <vector>

// Which features and payment channels this client offers. The game and minigame lists are built in;
// the payment-channel flags come from the authentication answer (the player manager sets them).
class ZQFeature {
public:
    static ZQFeature* getInstance();
    // Tests: the next getInstance() starts from the defaults again.
    static void destroyInstance();

    bool getIsMinigameAvailable() const { return true; }
    bool getIsTimeBonusAvailable() const { return true; }
    // Off, and nothing turns it on: the VIP level list is never requested.
    bool getIsVipAvailable() const { return false; }
    bool getIsFriendListAvailable() const { return false; }

    bool getIsViettelAvailable() const { return isViettelAvailable_; }
    void setIsViettelAvailable(bool available) { isViettelAvailable_ = available; }
    bool getIsMobiAvailable() const { return isMobiAvailable_; }
    void setIsMobiAvailable(bool available) { isMobiAvailable_ = available; }
    bool getIsVinaAvailable() const { return isVinaAvailable_; }
    void setIsVinaAvailable(bool available) { isVinaAvailable_ = available; }
    bool getIsWalletAvailable() const { return isWalletAvailable_; }
    void setIsWalletAvailable(bool available) { isWalletAvailable_ = available; }
    bool getIsCardCashoutAvailable() const { return isCardCashoutAvailable_; }
    void setIsCardCashoutAvailable(bool available) { isCardCashoutAvailable_ = available; }
    bool getIsWalletCashoutAvailable() const { return isWalletCashoutAvailable_; }
    void setIsWalletCashoutAvailable(bool available) { isWalletCashoutAvailable_ = available; }

    // The room games that have a lobby tile, in tile order (as the game registry's lines say).
    std::vector<std::string> getAvailableGameCodes() const;
    bool isGameCodeAvailable(const std::string& code) const;
    // The minigames offered by the lobby and the floating minigame button (the registry's entries).
    std::vector<std::string> getAvailableMiniGameCodes() const;
    bool isMiniGameCodeAvailable(const std::string& code) const;

private:
    ZQFeature() = default;
    static ZQFeature*& instanceSlot();

    bool isViettelAvailable_ = true;
    bool isMobiAvailable_ = true;
    bool isVinaAvailable_ = true;
    bool isWalletAvailable_ = true;
    bool isCardCashoutAvailable_ = true;
    bool isWalletCashoutAvailable_ = true;
};
