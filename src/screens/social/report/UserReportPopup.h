#pragma once

#include "engine/text/Text.h"
#include "foundation/model/MatchState.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/CustomButton.h"

namespace spotkick::view {

/// Reports the rival of a match, or a club, for a reason picked from a list.
class UserReportPopup : public BasePopup {
public:
    /// Only the rival of an online match is a person who can be reported.
    static void showForRival(std::string rivalUserId, model::MatchType matchType);
    static void showForClub(std::string clubId);

private:
    static UserReportPopup& open();
    void init();
    void pickReason();
    void send();

    Child<Button> reportBtn{this, "reportBtn"};
    Child<Text> reasonTxt{this, "reportBtn/txt"};
    Child<CustomButton> sendBtn{this, "sendBtn"};

    std::string selectedReport;
    std::string clubId;
    std::string rivalUserId;
    model::MatchType matchType{};
};

} // namespace spotkick::view
