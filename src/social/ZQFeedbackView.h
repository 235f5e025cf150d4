/*
 * Holds the feedback panel's state: a flag for each of the two choices, the chosen values, and a
 * switch that follows from the flags. The node pointers are filled during initialization, and the
 * press handlers use them without null checks, so a view has to come from create before its
 * handlers are called.
 */
#pragma once

#include "widgets/ZQModalView.h"

#include "engine/ui/TableView.h"

#include <cstdint>
#include <string>
#include <vector>

class YWLabel;
class ZQBtn;
class ZQJsonResponse;

// "ĐÁNH GIÁ TRẢI NGHIỆM CỦA BẠN": a rating of one to five hearts and one feedback text picked from a
// drop-down list of the packaged texts, sent together. The send button works once both are chosen.
class ZQFeedbackView : public ZQModalView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kHearts = 5;

    static ZQFeedbackView* create(const engine::Size& size);
    ~ZQFeedbackView() override;

    // Takes a zero-based index from 0 to kHearts - 1, which the caller must keep to.
    bool heartPressed(int index);
    bool feedbackPressed();
    bool sendPressed();
    void sendFeedbackCallback(ZQJsonResponse* response);

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    int32_t getRating() const { return rating_; }
    const std::string& getChosenText() const { return chosenText_; }
    bool getSendEnabled() const { return sendEnabled_; }
    const std::vector<ZQBtn*>& getHearts() const { return hearts_; }
    YWLabel* getChosenLbl() const { return chosenLbl_; }
    YWNode* getDropDownRow() const { return dropDownRow_; }
    YWNode* getDropDownLayer() const { return dropDownLayer_; }
    engine::TableView* getTableView() const { return tableView_; }
    ZQBtn* getSendBtn() const { return sendBtn_; }

private:
    bool initWithViewSize(const engine::Size& size);
    bool buildHearts();
    bool buildDropDownRow();
    bool buildDropDownLayer();
    bool buildSendButton();
    void updateSendBtn();
    // Returns a reference to the packaged list, not a copy.
    const std::vector<std::string>& texts() const;

    bool heartChosen_ = false;
    bool textChosen_ = false;
    // Entry i stands for rating i + 1.
    std::vector<ZQBtn*> hearts_;
    YWLabel* chosenLbl_ = nullptr;
    YWNode* dropDownRow_ = nullptr;
    YWNode* dropDownLayer_ = nullptr;
    YWNode* listBackground_ = nullptr;
    engine::TableView* tableView_ = nullptr;
    // Can be filled while textChosen_ is still false, so it does not tell whether the player has
    // chosen.
    std::string chosenText_;
    // Stays 0 until a heart is pressed, then lies between 1 and kHearts.
    int32_t rating_ = 0;
    ZQBtn* sendBtn_ = nullptr;
    // Goes from false to true once and is not reset, even after a failed send, so the player can
    // try again.
    bool sendEnabled_ = false;
};
