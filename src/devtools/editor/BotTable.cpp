/*
 * Turns bot tuning into JSON text and back, for one level or for the whole table that DataProxy
 * holds. One constant list of fields drives both directions: each entry pairs a JSON key with a
 * pointer to a float member, so the writer and the reader agree on names. An import parses and
 * checks everything into a table of its own and moves that into DataProxy as its last step. A
 * refusal on the way therefore leaves the shared table as it was.
 */
#include "devtools/editor/BotTable.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"

namespace spotkick::devtools {
namespace {

using model::AISettings;
using model::DataProxy;

// The names are the keys of the exported text, so after a rename older text loses that value: the
// import ignores the unknown key and reads the new one as 0.
constexpr TuningField kFields[] = {
    {"attDistToGoalWeight", &AISettings::attDistToGoalWeight, 0.1f, 1,
     "Attack - decision weight to get closer rival goalpost, higher value closer to goalpost"},
    {"attAngleToGoalWeight", &AISettings::attAngleToGoalWeight, 0.1f, 1,
     "Attack - decision weight to try get position to see goal angle, higher value more wall bounces"},
    {"attDistToRivalWeight", &AISettings::attDistToRivalWeight, 0.1f, 1,
     "Attack - decision weight to stay away from rival position, higher stays mostly far"},
    {"attAngleDiffToRivalWeight", &AISettings::attAngleDiffToRivalWeight, 0.1f, 1,
     "Attack - decision weight to stay away from rival moving direction, higher more escapes different directions"},
    {"attShootWeight", &AISettings::attShootWeight, 0.1f, 1, "Attack - higher more shoot decision, max"},
    {"attShootAccurancy", &AISettings::attShootAccurancy, 0.1f, 1,
     "Attack - higher more accurate shoots and goals, max"},
    {"attShootAccurancyMin", &AISettings::attShootAccurancyMin, 0.1f, 1,
     "Attack - higher more accurate shoots and goals, min"},
    {"attDecisionRange", &AISettings::attDecisionRange, 1, 5,
     "Attack - random choose between decisions, higher more random acts"},
    {"attDecisionFrequency", &AISettings::attDecisionFrequency, 0.1f, 1,
     "Attack - frequency for AI to decide, higher more acts"},
    {"attMoveDist", &AISettings::attMoveDist, 150, 500, "Attack - distance AI move or think to move in one turn"},
    {"defMinStateTime", &AISettings::defMinStateTime, 1, 5,
     "Defence - in Seconds, min time to change state between Press and Prevent Goalpost"},
    {"defMaxStateTime", &AISettings::defMaxStateTime, 1, 5,
     "Defence - in Seconds, max time to change state between Press and Prevent Goalpost"},
    {"defPressRandomAngleRange", &AISettings::defPressRandomAngleRange, 30, 90,
     "Defence - random press angle range, lower more accurate rival press "},
    {"defPreventFrequency", &AISettings::defPreventFrequency, 0.1f, 1,
     "Defence - frequency for defending goalpost, higher more acts"},
    {"defPressFrequency", &AISettings::defPressFrequency, 0.1f, 1,
     "Defence - frequency for pressing to rival, higher more acts"},
    {"defSlideTackleFrequency", &AISettings::defSlideTackleFrequency, 0.1f, 1,
     "Defence - tackle frequency, higher more tackle attempt"},
};

/// To two decimals, as the sliders set them.
Json levelJson(const AISettings& settings) {
    // The rounding runs in double: 0.126 becomes 12.6, then 13, then 0.13. Kept as a float and
    // widened later, 0.13 would be written with a long tail of digits.
    Json level = Json::object();
    for (const TuningField& field : kFields)
        level[field.name] = std::nearbyint(settings.*field.member * 100.0) / 100;
    return level;
}

/// A value that is left out is 0; one that is beyond its range is refused.
std::optional<AISettings> readLevel(const Json& level) {
    AISettings settings;
    for (const TuningField& field : kFields) {
        const Json& value = jsonMember(level, field.name);
        // Both ends are included, so with a max of 1 the value 1 passes and 1.01 fails. The lower
        // bound is 0 rather than the field's min, and an explicit null counts as left out.
        if (!value.is_null() && !(value.is_number() && value >= 0 && value <= field.max))
            return std::nullopt;
        settings.*field.member = value.is_null() ? 0 : value.get<float>();
    }
    return level.is_object() ? std::optional(settings) : std::nullopt;
}

} // namespace

std::span<const TuningField> tuningFields() {
    return kFields;
}

std::string exportLevel(const AISettings& settings) {
    return levelJson(settings).dump(4);
}

std::string exportAllLevels() {
    Json levels = Json::object();
    for (const auto& [level, settings] : DataProxy::aiSettings())
        levels[std::to_string(level)] = levelJson(settings);
    return dumpJson(levels);
}

bool importAllLevels(std::string_view text) {
    const Json levels = parseJson(text);
    if (!levels.is_object() || levels.empty())
        return false;
    OrderedMap<int, AISettings> table;
    for (const auto& [name, record] : levels.items()) {
        // Takes one character only: "3" gives 3, while "10" gives 0 and "a" gives 49, which the
        // range check below refuses.
        const int level = name.size() == 1 ? name.front() - '0' : 0;
        const std::optional<AISettings> settings = readLevel(record);
        if (level < 1 || level > Config::AISettingCount || !settings)
            return false;
        log::info("import json: {}  {}", level, dumpJson(record));
        table[level] = *settings;
    }
    // This replaces and does not merge: text that holds level 2 alone leaves a table with level 2
    // alone.
    DataProxy::aiSettings() = std::move(table);
    return true;
}

} // namespace spotkick::devtools
