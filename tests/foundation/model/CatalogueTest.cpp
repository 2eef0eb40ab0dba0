/*
 * Checks the game's own catalogue data as well as the loader that reads it. Some tests load the
 * real catalogue and look for gaps: missing texts, items nobody can get, prices no pack covers.
 * Another damages a copy of the files in one place at a time and expects an error that names the
 * spot. The last checks the bot names that the catalogue supplies.
 */
#include "foundation/model/Catalogue.h"

#include "core/Files.h"
#include "core/TempFolder.h"
#include "foundation/model/BotNames.h"
#include "foundation/model/UnlockedFeatures.h"
#include "foundation/text/Casing.h"
#include "tests/support/GameLanguages.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace spotkick::model {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Gathers the text keys of features, chests, items, offers and missions. A set is used because
// several entries may share a key, which then needs looking up only once per language.
std::set<std::string> textKeysOf(Catalogue& catalogue) {
    std::set<std::string> keys;
    for (const std::string_view feature : UnlockedFeatures::names())
        keys.insert(ToKey(feature));
    for (const auto& [id, chest] : catalogue.chests)
        keys.insert(chest.title);
    for (const auto& [id, item] : catalogue.gameItems)
        keys.insert(item->title);
    catalogue.forEachOffer([&](const BaseOffer& offer, const std::string&) { keys.insert(offer.titleKey()); });
    catalogue.forEachMission([&](const Mission& mission, const std::string&) {
        keys.insert({mission.titleTranslateKey(), mission.descTranslateKey()});
        // A mission has a title for each of its events besides its own title and description.
        for (const int index : mission.events.keys())
            keys.insert(mission.getEventTitle(index));
    });
    return keys;
}

TEST(Catalogue, HasItsTextsInEveryLanguage) {
    Catalogue catalogue = Catalogue::load();
    GameLanguages languages;
    for (const LocalizationData& language : gameLanguages()) {
        languages.changeLocalByTitle(language.title);
        for (const std::string& key : textKeysOf(catalogue))
            EXPECT_TRUE(languages.hasKey(key)) << key << " in " << language.name;
    }
}

TEST(Catalogue, LeavesNothingOutOfReach) {
    Catalogue catalogue = Catalogue::load();
    for (const std::string_view feature : UnlockedFeatures::names())
        EXPECT_EQ(catalogue.levelByFeature(feature) > 0, feature != "ThirdPowerup") << feature;

    std::set<int> inChests;
    for (const auto& [id, chest] : catalogue.chests)
        for (const ChestModelEntity& entity : chest.entities)
            if (entity.type == ChestEntityModelType::ItemCard)
                inChests.insert(entity.ids.begin(), entity.ids.end());
    for (const auto& [id, item] : catalogue.gameItems)
        EXPECT_TRUE(inChests.contains(id) || catalogue.levelByItem(id) == item->unlockLevel) << item->title;

    std::set<MissionEventType> counted;
    catalogue.forEachMission([&](const Mission& mission, const std::string&) {
        for (const auto& [index, event] : mission.events)
            counted.insert(event.type);
    });
    // The set holds each type once, so equal sizes mean that every event type is used by some
    // mission.
    EXPECT_EQ(counted.size(), enumValues<MissionEventType>().size());
}

TEST(Catalogue, SellsAPackThatCoversAnyPrice) {
    Catalogue catalogue = Catalogue::load();
    RequirementData largestPack;
    // Starts with the price of founding a club; offers, avatars and powerups are added below.
    std::vector<RequirementData> prices{catalogue.config.clubCreateRequires};
    catalogue.forEachOffer([&](const BaseOffer& offer, const std::string&) {
        prices.push_back(offer.require);
        if (offer.type == OfferType::Gold)
            largestPack.golds = std::max(largestPack.golds, offer.amount);
        if (offer.type == OfferType::Diamond)
            largestPack.diamonds = std::max(largestPack.diamonds, offer.amount);
    });
    for (const auto& [id, item] : catalogue.gameItems)
        if (const auto* avatar = item.as<AvatarItemData>())
            prices.push_back(avatar->levels.back().requires_);
    for (const PowerupData& powerup : catalogue.powerups)
        prices.push_back(powerup.levels.back().requires_);

    // Golds and diamonds are compared separately, since the dearest entry need not be the same for
    // both. One pack alone has to cover the price.
    EXPECT_LE(std::ranges::max(prices, {}, &RequirementData::golds).golds, largestPack.golds);
    EXPECT_LE(std::ranges::max(prices, {}, &RequirementData::diamonds).diamonds, largestPack.diamonds);
}

TEST(Catalogue, IsRefusedWithTheFileAndTheEntryAtFault) {
    // The text in sound is replaced by broken, and fault must then appear in the error. Closing
    // brackets in the searched text make it match whole numbers, such as 2 but not 21.
    const struct {
        const char *file, *sound, *broken, *fault;
    } cases[] = {
        {"levels.json", R"("chestId": 2})", R"("chestId": 999})", "levels.json: levels/1: no chest 999"},
        {"levels.json", R"("fans": 80)", R"("fans": 5)", "levels.json: levels/2: fans must rise"},
        {"levels.json", R"("fans": 80)", R"("fnas": 80)", "levels.json: levels/2: unknown key"},
        {"chests.json", R"("ids": [2])", R"("ids": [20])", "chests.json: chest 1: no avatar 20"},
        {"chests.json", R"("imgType": 7)", R"("imgType": 77)", "chests.json: chest 50: no picture chest/77"},
        {"stadiums.json", R"("id": 21)", R"("id": 3)", "stadiums.json: gameItems/1: repeats"},
        {"config.json", R"("matchTime": )", R"("matchTime": 10)", "config.json: matchTime"},
        {"shop.json", R"("id": 195)", R"("id": 196)", "shop.json: offer 195"},
        {"bots/3.json", "{", "{,", "bots/3.json: "},
    };
    for (const auto& [file, sound, broken, fault] : cases) {
        const TempFolder folder;
        // Each case gets its own full copy, so the change made below is the only difference from
        // the real catalogue.
        std::filesystem::copy(assetPath("catalogue"), folder.path(), std::filesystem::copy_options::recursive);
        const std::string path = folder.path() + "/" + file;
        std::string text = readFile(path).value();
        // Changes the first match only. The text must occur in the file, because replace() throws
        // when find() has found nothing.
        ASSERT_TRUE(replaceFile(path, text.replace(text.find(sound), std::string_view(sound).size(), broken)));

        EXPECT_THAT([&] { Catalogue::load(folder.path()); }, ThrowsMessage<CatalogueError>(HasSubstr(fault)));
    }
}

TEST(BotNames, ABoardKeepsItsNamesAndNoTwoAreAlike) {
    BotNames names(Catalogue::load().botNames);
    EXPECT_EQ(names.all().size(), 300u);
    const std::string first = names.seasonName(0, 2, 3);
    // The name at index 0 must stay the same although both other arguments differ from the first
    // call.
    EXPECT_EQ(names.seasonName(0, 5, 1), first);

    std::set<std::string> board;
    for (int index = 0; index < 100; ++index)
        board.insert(names.seasonName(index, 2, 3));
    // Names that repeat would fall together in the set and leave fewer than 100.
    EXPECT_EQ(board.size(), 100u);
}

} // namespace

} // namespace spotkick::model
