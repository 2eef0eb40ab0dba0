/*
 * Builds messages and questions on `BasePopup`: the text is set first, then `show` puts the popup
 * on the stack and fits its buttons and title to the type.
 */
#include "foundation/ui/AlertPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(AlertPopup);
static const Scene scene{"Alert", [] { showAlert(Translate("CHECK_CONNECTION")); }};

void AlertPopup::show(AlertType type, PopupOptions options) {
    BasePopup::show({.animate = options.animate});
    const bool asks = type == AlertType::YesNoBtn;
    yesBtn->setActive(asks);
    noBtn->setActive(asks);
    // `OnlyDesc` matches neither test, so it leaves all three buttons hidden.
    okBtn->setActive(type == AlertType::OKBtn);
    titleTxt->setText(TranslateUpper(asks ? "ALERT_POPUP_TITLE_CONFIRMATION" : "ALERT_POPUP_TITLE_INFO"));
    for (CustomButton* button : {yesBtn.get(), noBtn.get(), okBtn.get()})
        button->onClick.connect([this] { remove(); });
    audio::effects().Alert.play();
}

AlertPopup& showAlert(std::string text, AlertType type, PopupOptions options) {
    auto& alert = BasePopup::createPopup<AlertPopup>(PopupType::Alert);
    alert.descTxt->setText(std::move(text));
    alert.show(type, options);
    return alert;
}

AlertPopup& askQuestion(std::string text, const Owner& asker, std::function<void()> onYes, PopupOptions options) {
    AlertPopup& alert = showAlert(std::move(text), AlertType::YesNoBtn, options);
    // Connected after `show` has added the handler that removes the alert, so `onYes` finds the
    // stack without it and can open another popup.
    alert.yesBtn->onClick.connect(asker, std::move(onYes));
    return alert;
}

} // namespace spotkick::view
