#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

// A Sic Bo bet cell as the board's touch handling sees it.
class ZQSicboBetCell {
public:
    virtual ~ZQSicboBetCell() = default;
    virtual const std::string& getBetCode() const = 0;
    virtual void setHighlight(bool on) = 0;
    virtual engine::Node* getCellNode() = 0;
};
