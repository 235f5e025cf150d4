#pragma once

#include "widgets/ZQPartialView.h"

#include <array>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWSprite;
class ZQBaiXiToGame;
class ZQBtn;
class ZQRoom;

// The raise panel of Xì Tố: five raises in a column at the right edge of the table ("TỐ TẤT CẢ",
// "X2", "1/2", "1/4", "TỐ"), each with the amount the table wrote for it. A tap sends that raise;
// until its answer every raise is disabled, so one raise at a time goes out. The answer, success or
// error, hides the panel; a tap left of the column does too.
class ZQBaiXitoPartialBetView : public ZQPartialView {
public:
    // In the column's order, top to bottom.
    enum Option { All = 0, Double, Half, Quarter, One, kOptionCount };

    static ZQBaiXitoPartialBetView* create(ZQBaiXiToGame* game, ZQRoom* room, const engine::Size& size);
    bool init(ZQBaiXiToGame* game, ZQRoom* room, const engine::Size& size);
    using ZQPartialView::init;

    // Nothing: the table writes the amounts.
    void updateView() {}
    // The option of that bet type shows the text, or is hidden for an empty text; another bet type
    // changes nothing.
    void setBetString(const std::string& betType, const std::string& text);
    // Not retained: the table holding the panel retains its room and hands it over again at each bet.
    void setRoom(ZQRoom* room) { room_ = room; }

    // A tap on an option's amount: sends its raise, answered to raiseAnswered.
    bool raise(Option option);
    void raiseAnswered(Option option);
    // Hides the panel when the touch lies left of the option column.
    bool closePressed(engine::Touch* touch, engine::Event* event);

    static const char* betTypeOf(Option option);
    ZQBtn* getButton(Option option) const { return buttons_[option]; }
    YWNode* getOptionColumn() const { return optionColumn_; }
    YWNode* getCloseArea() const { return closeArea_; }

private:
    void addRow(Option option, const char* caption);

    ZQBaiXiToGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    YWSprite* background_ = nullptr;
    YWNode* optionColumn_ = nullptr;
    YWNode* closeArea_ = nullptr;
    std::array<ZQBtn*, kOptionCount> buttons_{};
};
