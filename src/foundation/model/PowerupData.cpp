/*
 * Reads a power-up's level table and finds the player's own power-ups by type or name. The lookups
 * return pointers into the game state, so writing through them changes what the player has.
 */
#include "foundation/model/PowerupData.h"

#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/text/Casing.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

const PowerupLevelData& PowerupData::levelData() const {
    return entryOrDefault(levels, level);
}

const PowerupLevelData* PowerupData::nextLevelData() const {
    // Widened with 1LL so that the addition cannot overflow.
    return entryAt(levels, level + 1LL);
}

// Asks the player's unlocked features about the type; `level` and `amount` play no part.
bool PowerupData::isUnlocked() const {
    return DataProxy::gameState().unlockedFeatures.has(type);
}

std::string PowerupData::translatedTitle() const {
    // The namespace must be spelled out, since the bare name would find this member function
    // instead of the free one.
    return model::translatedTitle(type);
}

std::optional<PowerupType> PowerupData::GetPowerupTypeByString(std::string_view name) {
    return enumFromName<PowerupType>(name);
}

PowerupData* PowerupData::GetPowerupByString(std::string_view name) {
    const auto type = GetPowerupTypeByString(name);
    return type ? GetPowerup(*type) : nullptr;
}

PowerupData* PowerupData::GetPowerup(PowerupType type) {
    return DataProxy::gameState().powerups.find(type);
}

std::string translatedTitle(PowerupType type) {
    return Translate(ToKey(enumName(type)));
}

} // namespace spotkick::model
