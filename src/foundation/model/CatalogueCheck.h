#pragma once

#include "foundation/model/Catalogue.h"

namespace spotkick::model {

/// Finds what in a catalogue the game or the server would trip over: dangling ids, falling thresholds, lost pictures.
class CatalogueCheck {
public:
    /// Works on its own copy.
    explicit CatalogueCheck(Catalogue checked);

    /// Each names its file and entry.
    const std::vector<std::string>& faults() const { return found; }

private:
    void checkConfig();
    void checkAvatar(const AvatarItemData& avatar);
    void checkPowerups();
    void checkChest(const ChestModel& chest);
    void checkLevels();
    void checkRewards();
    void checkSeasons();
    void checkOffer(const BaseOffer& offer, const std::string& place);
    void checkShop();
    void checkMission(const Mission& mission, const std::string& place);
    void checkDailyMissions();
    void checkNewPlayer();
    void checkPictures();

    void expect(bool isSound, std::string_view place, std::string_view fault);
    void expectPicture(const std::string& name, std::string_view place);
    void expectChest(int id, std::string_view place);
    template <class Kind>
    void expectItem(int id, std::string_view place);

    Catalogue catalogue;
    std::vector<std::string> found;
};

} // namespace spotkick::model
