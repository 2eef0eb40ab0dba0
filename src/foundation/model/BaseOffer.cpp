/*
 * Builds the texts, the picture number and the diamond price that belong to an offer. The shared
 * stylizedDesc writes the heading and calls the virtual contentLines, so a kind of offer supplies
 * just its own lines, formatted by entryLine. Bundles first total their chests through
 * ChestContents, and chest-opening offers work out a price from the time left on the slot.
 */
#include "foundation/model/BaseOffer.h"

#include "core/Log.h"
#include "foundation/model/ChestContents.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

namespace {

std::string entryLine(const std::string& name, int amount) {
    return fmt::format("{} {} X\n", name, ToFormatedDigit(amount));
}

/// A line for what a random draw decides: the amount is given as a range when it can vary.
std::string entryLine(const std::string& name, AmountRange amount) {
    // Equal ends mean that nothing varies, so the line takes the single-amount form with its X.
    if (amount.least == amount.most)
        return entryLine(name, amount.most);
    return fmt::format("{} {}\n", name, amountRangeText(amount));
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
    // A negative imgType borrows the first chest's picture; if there are no chests either, the
    // base method logs the error and returns -1.
    return imgType < 0 && !chestModels.empty() ? chestModels.front().imgType : BaseOffer::getImgType();
}

std::string BaseBundleOffer::contentLines() const {
    const ChestContents contents = ChestContents::of(chestModels);
    const std::pair<AmountRange, const char*> lines[] = {{contents.golds, "GOLD"},
                                                         {contents.diamonds, "DIAMOND"},
                                                         {contents.energyDrinks, "ENERGY_DRINK"},
                                                         {contents.powerups, "POWERUPS"},
                                                         {contents.unlocks, "LEVEL_LOCK_BREAKER"},
                                                         {contents.cards, "PLAYER_CARD"}};

    std::string text = entryLine(Translate("CHEST"), static_cast<int>(chestModels.size()));
    // A kind whose upper bound is 0 gets no line, while one that ranges from 0 to 3 still does.
    for (const auto& [amount, key] : lines)
        if (amount.most > 0)
            text += entryLine(Translate(key), amount);
    return text;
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
    // An avatar id that is not found gives no line, which leaves stylizedDesc with its heading
    // alone.
    return avatar ? entryLine(avatar->translatedTitle(), amount) : "";
}

std::string PowerupSlotOffer::contentLines() const {
    return entryLine(Translate("EXTRA_SLOT"), 1);
}

std::string ChestSlotOffer::contentLines() const {
    return entryLine(Translate("EXTRA_SLOT"), 1);
}

RequirementData BaseChestOpenOffer::priceFor(int seconds) const {
    // Keeps the division below from dividing by zero, and makes a chest whose time has run out
    // cost nothing.
    if (secsPerDiamond <= 0 || seconds <= 0)
        return {};
    // Rounds up without adding the two numbers, a sum that could overflow. At 600 seconds per
    // diamond, 600 seconds cost 599 / 600 + 1 = 1 and 601 seconds cost 600 / 600 + 1 = 2.
    return {.diamonds = (seconds - 1) / secsPerDiamond + 1};
}

RequirementData BaseChestOpenOffer::getOfferTimeRequire(const ChestSlot& slot) const {
    return priceFor(slot.remainingTime(DataProxy::timeInSeconds()));
}

} // namespace spotkick::model
