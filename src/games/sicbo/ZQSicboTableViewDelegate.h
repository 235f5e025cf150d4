#pragma once

#include <string>

class ZQSicboTableView;

// Told of the cell the player tapped on the Sic Bo board.
class ZQSicboTableViewDelegate {
public:
    virtual ~ZQSicboTableViewDelegate() = default;
    virtual void didPressBetView(ZQSicboTableView* /*board*/, std::string /*code*/) {}
};
