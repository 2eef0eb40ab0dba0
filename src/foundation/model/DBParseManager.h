#pragma once

#include "core/Json.h"
#include "foundation/model/Club.h"
#include "foundation/model/GameData.h"

namespace spotkick::model {

/// Writes the back end's documents, whole or one changed subtree at a time, into what DataProxy holds.
/// Unless it says otherwise a parser adds and updates entries in place and removes none.
class DBParseManager {
public:
    /// Installs the reply of "loadgamedata" and sets the server clock. False, with nothing changed, when a part is
    /// missing.
    static bool parseGameData(const Json& reply);

    static GameItems parseGameItems(const Json& items);
    /// New offers by key; or none, when the player has an offer under `keyForUpdate`, which is updated instead.
    static Offers parseOffers(const Json& offers, std::string_view keyForUpdate = {});
    static ChestSlot parseChestSlot(const Json& slot);

    static void parsePowerupItems(const Json& powerups);
    /// These two replace all entries.
    static void parseCompletedLevelIds(const Json& levelIds);
    static void parseChestAllSlots(const Json& slots);
    static void parseInventoryItems(const Json& items);
    static void parseMissionItems(const Json& missions);
    static void parseFriendGiftSent(const Json& userIds);
    static void parseFriends(const Json& friends);
    static void parseFriendInvites(const Json& invites);
    static void parseInboxMessages(const Json& messages);
    static void parseInboxFeeds(const Json& feeds);

    static void parseClubMember(const Json& members, Club& club);
    static void parseClubJoinRequest(const Json& requests, Club& club);
    static void parseClubFeeds(const Json& feeds, Club& club);

    /// Takes the reply of "getseasonboard", whose two boards are JSON texts.
    static void parseSeasonBoardsData(const Json& reply);
};

} // namespace spotkick::model
