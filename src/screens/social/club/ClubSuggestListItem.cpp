/*
 * Fills one row of the club suggestions, with the club's season level in the place of the points;
 * a tap opens the club by its copied id.
 */
#include "screens/social/club/ClubSuggestListItem.h"

#include "screens/social/club/OpenClub.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ClubSuggestListItem);

void ClubSuggestListItem::show(int index, const model::Club& club) {
    const model::ClubInfo& info = club.info;
    listItem->show({.index = index,
                    .name = info.name,
                    .points = club.clubSeason.level,
                    .logo = info.logo,
                    .onTap = [id = info.id] { openClub(id); }});
    memberCountTxt->setText(std::to_string(info.memberCount));
    memberLimitTxt->setText(std::to_string(info.memberLimit));
    // Escaped so that markup typed into a slogan appears as plain text.
    sloganTxt->setText(escapeMarkup(info.slogan));
}

} // namespace spotkick::view
