/*
 * Draws one VIP level from a fixed table: title on top, bonus text below it and a glowing
 * separator at the bottom. The level index is the only input, and the static functions turn it
 * into texts and a height. The table view measures rows through heightOfCell before any cell
 * exists, and updateView uses the same function, so the row and its cell agree.
 */
#include "shop/cashout/ZQVipRuleCell.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <utility>
#include <vector>

using engine::Size;

namespace {

float x(float design) { return ZQViewUtils::sizeForXSize(design); }
float y(float design) { return ZQViewUtils::sizeForYSize(design); }

constexpr float kFontSize = 26;

// The position in the table is the VIP level. Its length must equal kLevelCount (11), which sets
// the number of rows: a higher count would give blank rows, a lower one would hide levels. It is
// built once, on first use.
const std::vector<std::pair<std::string, std::string>>& levels() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"VIP 0 (FREE)", ""},
        {"VIP 1 (ĐÃ NẠP 50K)", "Tặng 1% giá trị khi nạp"},
        {"VIP 2 (ĐÃ NẠP 100K)", "Tặng 2% giá trị khi nạp"},
        {"VIP 3 (ĐÃ NẠP 200K)", "Tặng 3% giá trị khi nạp"},
        {"VIP 4 (ĐÃ NẠP 500K)", "Tặng 5% giá trị khi nạp"},
        {"VIP 5 (ĐÃ NẠP 1 TRIỆU)", "Tặng 8% giá trị khi nạp"},
        {"VIP 6 (ĐÃ NẠP 2 TRIỆU)", "Tặng 10% giá trị khi nạp"},
        {"VIP 7 (ĐÃ NẠP 5 TRIỆU)", "Tặng 15% giá trị khi nạp"},
        {"VIP 8 (ĐÃ NẠP 10 TRIỆU)", "Tặng 18% giá trị khi nạp"},
        {"VIP 9 (ĐÃ NẠP 50 TRIỆU)", "Tặng 20% giá trị khi nạp"},
        {"VIP 10 (ĐÃ NẠP 100 TRIỆU)", "Tặng 25% giá trị khi nạp"},
    };
    return table;
}

// Indexes 0 to 10 pass; -1 and 11 do not, and both text functions then return an empty text.
bool hasLevel(int index) { return index >= 0 && static_cast<size_t>(index) < levels().size(); }

}  // namespace

ZQVipRuleCell* ZQVipRuleCell::create(const Size& size) {
    return engine::createInitialised<ZQVipRuleCell>(size);
}

bool ZQVipRuleCell::init(const Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    titleLabel_ = ZQShopViews::createLabel("", ZQShopViews::kCondFont, kFontSize, ZQShopViews::headingColor());
    bonusLabel_ = ZQShopViews::createLabel("", ZQShopViews::kCondFont, kFontSize);
    separator_ = ZQWidgetPictures::spriteOf(ZQShopViews::kGlowSeparatorFile, Size(x(700), x(23)));
    if (!titleLabel_ || !bonusLabel_ || !separator_) return false;
    // Longer bonus texts wrap at this width instead of running out of the cell.
    bonusLabel_->setMaxLineWidth(x(700));
    addChild(titleLabel_);
    addChild(bonusLabel_);
    addChild(separator_);
    return true;
}

std::string ZQVipRuleCell::titleTextFromMessage(int index) {
    return hasLevel(index) ? levels()[static_cast<size_t>(index)].first : std::string();
}

std::string ZQVipRuleCell::descTextFromMessage(int index) {
    return hasLevel(index) ? levels()[static_cast<size_t>(index)].second : std::string();
}

// Adds 20 units above the title, one title line measured with "0", the wrapped bonus text and 27
// units below. The title's own text is not measured, so titles have to stay on one line.
float ZQVipRuleCell::heightOfCell(int index) {
    const float fontSize = ZQViewUtils::fontSizeForSize(kFontSize);
    return y(20) + ZQUtils::heightOfText("0", 0, ZQShopViews::kCondFont, fontSize) +
           ZQUtils::heightOfText(descTextFromMessage(index), x(400), ZQShopViews::kCondFont, fontSize) + y(25) + y(2);
}

// The order matters. The height comes first because the title is placed from the top edge, and the
// bonus gets its text and size before it is hung under the title. This also resets what a recycled
// cell showed before.
void ZQVipRuleCell::updateView(int index) {
    setContentSize(Size(getContentSize().width, heightOfCell(index)));
    ZQShopViews::setLabelText(titleLabel_, titleTextFromMessage(index));
    ZQUtils::setX(titleLabel_, 0);
    ZQUtils::setPaddingTop(this, titleLabel_, y(20));
    bonusLabel_->setString(descTextFromMessage(index));
    bonusLabel_->sizeToFitForMultilineText();
    ZQUtils::setX(bonusLabel_, 0);
    ZQUtils::setNodeUnderNode(titleLabel_, bonusLabel_, 0);
    ZQUtils::setPaddingRight(this, separator_, x(15));
    ZQUtils::setY(separator_, 0);
}
