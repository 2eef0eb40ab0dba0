#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

enum class AlertType { OnlyDesc, OKBtn, YesNoBtn };

/// A message or a question. Each of its buttons closes it; a handler added after `show` runs after that.
class AlertPopup : public BasePopup {
public:
    void show(AlertType type, PopupOptions options);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<CustomButton> yesBtn{this, "yesBtn"};
    Child<CustomButton> noBtn{this, "noBtn"};
    Child<CustomButton> okBtn{this, "okBtn"};
};

/// Shows a translated text with the given buttons.
AlertPopup& showAlert(std::string text, AlertType type = AlertType::OKBtn, PopupOptions options = {.animate = true});

/// Asks a translated yes-or-no question. `onYes` runs after the alert has closed, unless `asker` has gone by then.
AlertPopup& askQuestion(std::string text, const Owner& asker, std::function<void()> onYes,
                        PopupOptions options = {.animate = true});

} // namespace spotkick::view
