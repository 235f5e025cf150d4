#pragma once

#include <stdexcept>
#include <string>

namespace zqhost {

// A scenario that cannot be used: the file cannot be read, is not JSON, or a member has the wrong
// shape. The text names the file and the position (line and column, or the member's path).
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zqhost
