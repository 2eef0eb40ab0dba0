/*
 * Shows a reminder whose wording depends on whether the account already has an e-mail address, and
 * leads on to the mail popup through the continue button. Showing it also moves the saved reminder
 * time forward, so the popup sets its own next turn.
 */
#include "screens/social/mail/MailReminderPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "shell/Tours.h"

namespace spotkick::view {

constexpr int kMinutesBetweenReminders = 15;

SPOTKICK_COMPONENT(MailReminderPopup);

static const Scene scene{"MailReminder", [] { openPopup(PopupType::MailReminder); }};
static const Scene verifyScene{"MailReminderVerify", [] {
                                   model::DataProxy::userState().infoState.email = "keeper@example.com";
                                   openPopup(PopupType::MailReminder);
                               }};

void MailReminderPopup::show(PopupOptions) {
    BasePopup::show({.animate = true});
    // Leaves before the new reminder time is saved, so a popup dropped during a tour does not use
    // up the reminder.
    if (shell::Tours::isRunning())
        return remove();

    UserSettings& settings = UserSettings::instance();
    // Counted in total game time, not clock time: shown at 100, it stores 115.
    settings.saveNextMailReminderTime(settings.totalGameTime() + kMinutesBetweenReminders);
    continueBtn->onClick.connect([this] {
        openPopup(PopupType::Mail);
        remove();
    });

    const int diamonds = model::DataProxy::config().emailVerifyReward.diamonds;
    const std::string& email = model::DataProxy::userState().infoState.email;
    diamRewardTxt->setText(std::to_string(diamonds) + " " + TranslateUpper("DIAMOND"));
    titleTxt->setText(TranslateUpper(email.empty() ? "MAIL_REMIND_CONNECT_TITLE" : "MAIL_REMIND_VERIFY_TITLE"));
    descTxt->setText(Translate(email.empty() ? "MAIL_REMIND_CONNECT_DESC" : "MAIL_REMIND_VERIFY_DESC", diamonds,
                               escapeMarkup(email)));
}

} // namespace spotkick::view
