#pragma once

#include <string>

namespace engine {

class EditBox;

// Told of an editing session in this order: began, changed (once per change), ended, return.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*editBox*/) {}
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace engine
