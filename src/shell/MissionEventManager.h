#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "foundation/model/GameItem.h"
#include "shell/MissionMatch.h"

namespace spotkick::shell {

/// What an event tells beside its kind. A condition that needs what is absent fails.
struct MissionEventParams {
    std::optional<float> playerPosX;
    std::optional<float> goalPostX;
    std::optional<model::GameItemType> itemType;
};

/// A step that was counted, with its mission as it stood afterwards.
struct MissionStep {
    model::Mission mission;
    model::MissionEvent event;
};

/// Counts what happens against the player's daily missions and trophies, and reports each step to the back end,
/// which keeps the real progress.
class MissionEventManager : public Service<MissionEventManager>, private Owner {
public:
    /// Both come at the start of the next frame, steps first.
    Signal<const std::vector<MissionStep>&> onMissionEventStep;
    Signal<const std::vector<model::Mission>&> onMissionComplete;

    /// Starts the banners, and after them the reports.
    void init();
    static void checkEvent(model::MissionEventType type, const MissionEventParams& params = {});

    static std::vector<const model::Mission*> getMissionsByType(model::MissionType type);
    static const model::Mission* getMissionById(int id);
    /// A fresh copy of the player's missions.
    static std::vector<model::Mission> getMissions();

private:
    static void reportSteps(const std::vector<MissionStep>& steps);
    static void reportCompletions(const std::vector<model::Mission>& missions);
};

} // namespace spotkick::shell
