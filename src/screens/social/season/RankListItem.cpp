/*
 * Turns a season record into an entry with its place, prize and tap action, and draws such an
 * entry in a board row. Several parts of a row are optional, so layouts without them share the
 * same code.
 */
#include "screens/social/season/RankListItem.h"

#include "foundation/model/BotRowId.h"
#include "foundation/model/DataProxy.h"
#include "screens/social/club/OpenClub.h"
#include "screens/social/profile/OpenProfile.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UserListItem);
SPOTKICK_COMPONENT(ClubListItem);

void RankListItem::show(const Entry& entry) {
    // Entries count from 0, players from 1: index 0 is shown as 1.
    noTxt->setText(std::to_string(entry.index + 1));
    nameTxt->setText(escapeMarkup(entry.name));
    showLogo(entry.logo);
    if (pointsTxt)
        pointsTxt->setText(std::to_string(entry.points));
    if (rewardPanel)
        rewardPanel->show(entry.prize);
    if (rankLabelImg)
        rankLabelImg->setPicture(arrowOf(model::DataProxy::gameData().seasonSettings(type).resultAt(entry.index)));
    if (ownImg)
        ownImg->setActive(entry.isOwn);
    if (btn) {
        // Drops the earlier handler, so that a row shown again with another entry does not open
        // the old one too.
        btn->onClick.clear();
        btn->onClick.connect(entry.onTap);
    }
}

RankListItem::Entry boardEntry(const model::SeasonMemberRecord& record, int position, model::SeasonType type) {
    std::function<void()> onTap;
    // A user row is copied into the handler, so the tap does not depend on the record still
    // existing. A club with the bot prefix gets no action.
    if (const auto* user = dynamic_cast<const model::SeasonUserRecord*>(&record))
        onTap = [row = *user] { openProfile(row); };
    else if (!record.id.starts_with(model::kBotIdPrefix))
        onTap = [id = record.id] { openClub(id, {.animate = true, .hideOtherPopupus = true}); };
    return {.index = position,
            .name = record.shownName(),
            .points = record.points,
            .logo = record.logo,
            .prize = prizeAt(position, type),
            .onTap = std::move(onTap),
            .isOwn = record.id == ownBoardId(type)};
}

} // namespace spotkick::view
