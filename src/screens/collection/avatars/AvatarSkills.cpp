/*
 * Fills one row per skill from a table that pairs the row's node name with the level's field. The
 * current value goes to the bar and the number, and a next level adds a preview and, given a
 * colour, the gain.
 */
#include "screens/collection/avatars/AvatarSkills.h"

#include "engine/scene/Node.h"

namespace spotkick::view {

using model::AvatarLevelData;

namespace {

constexpr int kFullSkill = 100;

// The names must match nodes in the layout, since show uses each row it finds without a check.
constexpr std::pair<const char*, int AvatarLevelData::*> kSkills[] = {{"move", &AvatarLevelData::move},
                                                                      {"shoot", &AvatarLevelData::shoot},
                                                                      {"duration", &AvatarLevelData::boostDuration},
                                                                      {"refill", &AvatarLevelData::boostRefill}};

} // namespace

SPOTKICK_COMPONENT(AvatarSkills);

void AvatarSkills::show(const AvatarLevelData& level, const AvatarLevelData* next, std::string_view gainColor) {
    for (const auto& [name, skill] : kSkills) {
        const Node& row = *node().find(name);
        row.find("skillBar")
            ->get<StandardBar>()
            ->show(level.*skill, kFullSkill, next ? next->*skill : StandardBar::kNoPreview);
        std::string value = std::to_string(level.*skill);
        if (next && !gainColor.empty())
            value += gainText(next->*skill - level.*skill, gainColor);
        row.find("valueTxt")->get<Text>()->setText(std::move(value));
    }
}

std::string AvatarSkills::gainText(int gain, std::string_view color) {
    // The colour tag stays open, so the gain belongs at the end of a text. A gain of 3 gives " +3"
    // after the tag, while zero or less gives the tag alone.
    return " <color=" + std::string(color) + ">" + (gain >= 1 ? " +" + std::to_string(gain) : "");
}

} // namespace spotkick::view
