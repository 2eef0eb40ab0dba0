#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// Shows the address that the account is tied to.
class MailCompletePanel : public Component {
public:
    void updateVisual();

    Child<Button> changeMailBtn{this, "changeMailBtn"};
    Child<Button> okayBtn{this, "okayBtn"};

private:
    Child<Text> emailTxt{this, "emailTxt"};
};

} // namespace spotkick::view
