#include "foundation/model/BaseOffer.h"

#include "core/Log.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

namespace {

std::string entryLine(const std::string& name, int amount) {
    return fmt::format("{} {} X\n", name, ToFormatedDigit(amount));
}

/// A currency shows the most that its last entity gives; everything else is counted by entities.
int shownAmount(const std::vector<ChestModel>& chests, ChestEntityModelType type) {
    const bool isCurrency = type == ChestEntityModelType::Gold || type == ChestEntityModelType::Diamond;
    int amount = 0;
    for (const ChestModel& chest : chests)
        for (const ChestModelEntity& entity : chest.entities)
            if (entity.type == type)
                amount = isCurrency ? entity.maxAmount : amount + 1;
    return amount;
}

} // namespace

std::string BaseOffer::translatedTitle() const {
    return TranslateUpper(titleKey());
}

int BaseOffer::getImgType() const {
    if (imgType >= 0)
        return imgType;
    log::error("Offer does not have imgType and it's not a BaseBundleOffer type!! id: {}", id);
    return -1;
}

std::string BaseOffer::stylizedDesc() const {
    return fmt::format("<b><color=#FFC100>{}</color></b> \n{}", TranslateUpper("SHOP_OFFER_CONTAINS"), contentLines());
}

RequirementData BaseOffer::getOfferTimeRequire(const ChestSlot&) const {
    log::error("BaseOffer {} does not open chests", id);
    return {};
}

int BaseBundleOffer::getImgType() const {
    return imgType < 0 && !chestModels.empty() ? chestModels.front().imgType : BaseOffer::getImgType();
}

std::string BaseBundleOffer::contentLines() const {
    using enum ChestEntityModelType;
    constexpr std::pair<ChestEntityModelType, const char*> kLines[] = {{Gold, "GOLD"},
                                                                       {Diamond, "DIAMOND"},
                                                                       {EnergyDrink, "ENERGY_DRINK"},
                                                                       {Powerup, "POWERUP"},
                                                                       {UnlockItem, "LEVEL_LOCK_BREAKER"},
                                                                       {ItemCard, "PLAYER_CARD"}};

    std::string lines = entryLine(Translate("CHEST"), static_cast<int>(chestModels.size()));
    for (const auto& [entityType, key] : kLines)
        if (const int shown = shownAmount(chestModels, entityType); shown > 0)
            lines += entryLine(Translate(key), shown);
    return lines;
}

std::string GoldOffer::contentLines() const {
    return entryLine(Translate("GOLD"), amount);
}

std::string DiamondOffer::contentLines() const {
    return entryLine(Translate("DIAMOND"), amount);
}

std::string PowerupOffer::contentLines() const {
    return entryLine(model::translatedTitle(powerType), amount);
}

std::string AvatarCardOffer::contentLines() const {
    const GameItem* avatar = GameItem::GetGameItemById(avatarId);
    return avatar ? entryLine(TranslateIfKey(avatar->title), amount) : "";
}

std::string PowerupSlotOffer::contentLines() const {
    return entryLine(Translate("EXTRA_SLOT"), 1);
}

std::string ChestSlotOffer::contentLines() const {
    return entryLine(Translate("EXTRA_SLOT"), 1);
}

RequirementData BaseChestOpenOffer::priceFor(int seconds) const {
    if (secsPerDiamond <= 0 || seconds <= 0)
        return {};
    return {.diamonds = (seconds - 1) / secsPerDiamond + 1};
}

RequirementData BaseChestOpenOffer::getOfferTimeRequire(const ChestSlot& slot) const {
    return priceFor(slot.remainingTime(DataProxy::timeInSeconds()));
}

} // namespace spotkick::model
