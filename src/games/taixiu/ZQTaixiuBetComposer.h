#pragma once

#include <cstdint>
#include <string>

// The stake the player composes on the Tài Xỉu betting panels: the side, the amount built from chips
// or typed on the keypad, which panel shows, and what each side's amount button reads. The server
// judges every stake and reads it as a 32-bit number, so an amount, typed or made of chips, stops at
// kMaxAmount.
class ZQTaixiuBetComposer {
public:
    enum class Panel { NONE = 0, CHIPS = 1, KEYPAD = 2 };
    static constexpr const char* kResetText = "Nhập tiền cược";
    static constexpr int64_t kMaxAmount = INT32_MAX;

    // A stake to send; an amount of 0 means nothing is sent.
    struct Stake {
        bool onTai = true;
        int64_t amount = 0;
    };

    // An amount button: the panel used last opens (the chips the first time) and composition starts
    // from nothing on that side; the buttons' texts stay.
    void chooseSide(bool tai);
    // A chip adds its amount, up to kMaxAmount; the current button shows the sum.
    void addChip(int64_t amount);
    // "SỐ KHÁC" and "CHỌN" swap the panels; amount and digits stay.
    void showKeypad();
    void showChips();
    // A digit, "000" or "<"; any other key does nothing, and so do "0", "000" and "<" on an empty
    // entry.
    void pressKey(const std::string& key);
    // "ĐỒNG Ý": with an amount, the stake to send, both buttons reset and the panels close; without
    // one, nothing changes and a stake of 0 comes back.
    Stake accept();
    // "HUỶ": the amount goes, the current button resets, the panels close.
    void cancel();

    // The digits as a number; text after the leading digits is not read; a larger number reads as
    // kMaxAmount.
    static int64_t parseEntry(const std::string& digits);

    Panel getPanel() const { return panel_; }
    bool isOpen() const { return open_; }
    bool isOnTai() const { return onTai_; }
    int64_t getAmount() const { return amount_; }
    const std::string& getEntry() const { return entry_; }
    const std::string& getTaiText() const { return taiText_; }
    const std::string& getXiuText() const { return xiuText_; }

private:
    std::string& currentText() { return onTai_ ? taiText_ : xiuText_; }

    Panel panel_ = Panel::NONE;
    bool open_ = false;
    bool onTai_ = true;
    int64_t amount_ = 0;
    std::string entry_;
    std::string taiText_ = kResetText;
    std::string xiuText_ = kResetText;
};
