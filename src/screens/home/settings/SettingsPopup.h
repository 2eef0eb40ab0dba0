#pragma once

#include "engine/controls/Toggle.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// The device's switches, the language, and the ways to help and support. Every change takes effect at once.
class SettingsPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void connectSwitches();
    void connectButtons();
    void onLangChanged();

    Child<CustomButton> langBtn{this, "langBtn"};
    Child<Button> supportBtn{this, "supportBtn"};
    Child<Button> tutorialResetBtn{this, "tutorialResetBtn"};
    Child<Button> feedbackBtn{this, "feedbackBtn"};
    Child<Button> privacyBtn{this, "privacyBtn"};
    Child<Toggle> musicBtn{this, "musicBtn"};
    Child<Toggle> sfxBtn{this, "sfxBtn"};
    Child<Toggle> notifBtn{this, "notifBtn"};
    Child<Text> versionTxt{this, "versionTxt"};
    Child<Text> serverSearchTxt{this, "serverSearchTxt"};
};

} // namespace spotkick::view
