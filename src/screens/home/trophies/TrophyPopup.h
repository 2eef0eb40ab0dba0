#pragma once

#include "foundation/model/Mission.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/Tembrane.h"

namespace spotkick::view {

/// The player's trophies, those nearest to a prize first. The order stays as it was at the opening.
class TrophyPopup : public BasePopup, private ITembraneDataSource {
public:
    void show(PopupOptions = {}) override;

    /// The first step that has not been claimed; null when all have.
    static const model::MissionEvent* getCurrentMissionEvent(const model::Mission& trophy);

private:
    void updateAndOrderMissions();
    int GetItemCount() override { return static_cast<int>(missionIds.size()); }
    void SetCell(ICell& cell, int index) override;
    void UpdateCell(ICell& cell) override;

    Child<Tembrane> list{this, "list"};
    Child<Button> leaveBtn{this, "leaveBtn"};
    Child<> emptyPanel{this, "emptyPanel"};
    std::vector<int> missionIds;
    int animIndex = 0;
};

} // namespace spotkick::view
