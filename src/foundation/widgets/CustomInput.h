#pragma once

#include "engine/controls/TextInput.h"

namespace spotkick::view {

enum class CustomInputType { Email, ShId, Name, IdOrName, Tag };

/// A text field that can check what was typed, and say what is wrong with it. Layouts use the Input piece.
class CustomInput : public TextInput {
public:
    struct Check {
        bool showAlert = true;
        /// The key of a message in place of the usual one.
        std::string_view customAlertDesc;
    };

    bool isValid(CustomInputType type, Check check) const;
    bool isValid(CustomInputType type) const { return isValid(type, Check{}); }
};

} // namespace spotkick::view
