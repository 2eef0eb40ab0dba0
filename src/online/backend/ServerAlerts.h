#pragma once

#include "online/Reply.h"
#include "online/backend/Request.h"

// What the player is shown when the back end refuses a call, or refuses to let this copy of the game play.
namespace spotkick::net {

void showErrorMsg(const Reply& refusal, Popups popups);
void showRequestFailedPopup(std::string_view reason = "CHECK_CONNECTION");
void showMaintenancePopup();
/// An alert with no buttons: the player can only close the game.
void showFinalAlert(std::string text);
bool isBanShown();

/// Compares the first three numbers. One that is missing or unreadable counts as 0.
bool isVersionAtLeast(std::string_view version, std::string_view required);
/// False, with the update prompt shown, when the game is older than that.
bool versionValidate(std::string_view reqVer);

enum class Update { Optional, Forced };
/// Only over the loading and the main screen.
void showUpdatePopup(Update update);

} // namespace spotkick::net
