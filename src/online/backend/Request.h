#pragma once

#include "platform/wire/Form.h"

namespace spotkick::net {

/// What the player sees of a request. An error code with an alert of its own shows that in any case.
struct Popups {
    bool showWaitPopup = false;
    bool showFailedAlert = false;
};

constexpr Popups kWaitAndAlert{.showWaitPopup = true, .showFailedAlert = true};
constexpr Popups kWaitOnly{.showWaitPopup = true};
constexpr Popups kAlertOnly{.showFailedAlert = true};
constexpr Popups kUnseen{};

/// One field of a form. Numbers go as decimal text, enumerations as their numbers and flags as "1" or "0".
struct Field {
    Field(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> Field(std::string name, Number value)
        : Field(std::move(name), std::to_string(static_cast<int>(value))) {}

    std::string name;
    std::string text;
};

/// One call of a back-end function.
struct Request {
    std::string function;
    std::vector<Field> fields{};
    Popups popups = kWaitAndAlert;
    /// Made before anyone has signed in, so it goes to the public group and carries no ID token.
    bool isPublic = false;
    /// Sent in place of the form.
    std::optional<std::string> jsonStr{};

    std::string url() const;
    /// A field that is named twice keeps its first place and its last value.
    platform::Form form() const;
    /// Empty when there is no such field.
    std::string field(std::string_view name) const;
};

} // namespace spotkick::net
