/*
 * Loads the game data from a folder of JSON files into one Catalogue, has it checked, and then
 * copies chest and power-up details to the entries that refer to them. A file that cannot be read
 * or parsed stops the load at once, while the check gathers its faults into a single
 * CatalogueError. The forEach methods walk prizes, offers and missions wherever they are kept;
 * both the check and the filling in rely on them. clientDocument turns the loaded result into the
 * part that clients receive.
 */
#include "foundation/model/Catalogue.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "foundation/model/CatalogueCheck.h"

#include <fmt/format.h>

namespace spotkick::model {

namespace {

/// Each is an object that holds some of the catalogue's fields.
constexpr const char* kFiles[] = {"config.json", "avatars.json",  "stadiums.json",  "powerups.json",
                                  "chests.json", "levels.json",   "rewards.json",   "seasons.json",
                                  "shop.json",   "missions.json", "new_player.json"};

// The prefix is also part of the separator, so with "shop.json: " and two faults both lines begin
// with the file's name.
void refuseIfAny(const std::vector<std::string>& faults, const std::string& prefix = {}) {
    if (!faults.empty())
        throw CatalogueError(fmt::format("{}{}", prefix, fmt::join(faults, "\n" + prefix)));
}

std::string readText(const std::string& folder, const std::string& file) {
    auto text = readFile(folder + "/" + file);
    if (!text)
        throw CatalogueError(fmt::format("{}: cannot be read in {}", file, folder));
    return std::move(*text);
}

void readInto(auto& record, const std::string& folder, const std::string& file) {
    JsonReader reader(JsonReader::Strictness::Strict);
    // Only JSON exceptions are renamed here; the CatalogueError that readText throws for an
    // unreadable file is of another type and passes through unchanged.
    try {
        reader.read(Json::parse(readText(folder, file)), record);
    } catch (const Json::exception& fault) {
        throw CatalogueError(fmt::format("{}: {}", file, fault.what()));
    }
    // The reader collects its problems instead of throwing them, so they have to be asked for
    // after the read.
    refuseIfAny(reader.problems(), file + ": ");
}

/// The files name a chest or a power-up once; this copies its look to wherever the game expects it.
void fillInReferences(Catalogue& catalogue) {
    // A negative id means no chest and gives picture 0. Any other id is looked up and dereferenced
    // without a test, which relies on CatalogueCheck having found every such chest.
    const auto chestImage = [&](int id) { return id < 0 ? 0 : catalogue.chests.find(id)->imgType; };

    catalogue.forEachPrize([&](PrizeData& prize, const std::string&) {
        if (prize.powerup)
            prize.powerup->category = catalogue.powerup(prize.powerup->type)->category;
        if (prize.hasChest()) {
            prize.imgType = chestImage(prize.chestId);
            prize.title = catalogue.chests.find(prize.chestId)->title;
        }
    });
    catalogue.forEachOffer([&](BaseOffer& offer, const std::string&) {
        offer.isActive = true;
        // This appends, so filling in the same catalogue twice would list each chest twice.
        if (auto* bundle = dynamic_cast<BaseBundleOffer*>(&offer))
            for (const int id : bundle->chestModelIds)
                bundle->chestModels.push_back(*catalogue.chests.find(id));
        if (auto* powerups = dynamic_cast<PowerupOffer*>(&offer))
            powerups->category = catalogue.powerup(powerups->powerType)->category;
        if (offer.type == OfferType::AdBundle)
            offer.imgType = chestImage(catalogue.videoChestId);
    });
    catalogue.forEachMission(
        [&](Mission& mission, const std::string&) { mission.grandChestImgType = chestImage(mission.grandChestId); });
    for (FriendGiftData& tier : catalogue.friendGiftRewards)
        tier.imgType = chestImage(tier.chestId);
}

} // namespace

Catalogue Catalogue::load() {
    return load(assetPath("catalogue"));
}

Catalogue Catalogue::load(const std::string& folder) {
    Catalogue catalogue;
    // All the files fill the same record, each adding its own fields to those read before.
    for (const char* file : kFiles)
        readInto(catalogue, folder, file);
    // Levels count from 1 but the vector from 0, so bots/1.json lands in botTunings[0].
    for (int level = 1; level <= kBotLevelCount; ++level)
        readInto(catalogue.botTunings.emplace_back(), folder, fmt::format("bots/{}.json", level));
    catalogue.botNames = readText(folder, "bot_names.txt");

    // The check must come before the filling in, which dereferences its lookups. It works on a
    // copy, so the catalogue returned here is not touched by it.
    refuseIfAny(CatalogueCheck(catalogue).faults());
    fillInReferences(catalogue);
    return catalogue;
}

Json Catalogue::clientDocument(int now) const {
    // Converting as GameData leaves out the fields that Catalogue adds, such as chests and
    // newPlayer, so they stay on the server.
    Json gameData = toJson<GameData>(*this);
    gameData["serverTime"] = now;
    // Clients get the items as a plain list of values, without the map's keys.
    gameData["gameItems"] = toJson(gameItems.values());
    Json document;
    document["config"] = toJson(config);
    document["gameData"] = std::move(gameData);
    return document;
}

// The visitor gets a reference it may write through, as fillInReferences does. A new place that
// holds prizes must be added here, or its prizes are neither checked nor given their chest's
// picture and title.
void Catalogue::forEachPrize(const std::function<void(PrizeData&, const std::string&)>& visit) {
    const auto visitAll = [&](std::vector<PrizeData>& prizes, const std::string& list) {
        for (std::size_t i = 0; i < prizes.size(); ++i)
            visit(prizes[i], fmt::format("{}/{}", list, i));
    };
    visit(config.emailVerifyReward, "config.json: emailVerifyReward");
    for (std::size_t i = 0; i < levels.size(); ++i)
        visit(levels[i].prize, fmt::format("levels.json: levels/{}", i));
    visitAll(dailyRewards, "rewards.json: dailyRewards");
    for (std::size_t i = 0; i < seasonRewardInfoByLevel.size(); ++i) {
        visitAll(seasonRewardInfoByLevel[i].userRankRewards, fmt::format("seasons.json: level {} userRankRewards", i));
        visitAll(seasonRewardInfoByLevel[i].clubRankRewards, fmt::format("seasons.json: level {} clubRankRewards", i));
    }
    forEachMission([&](Mission& mission, const std::string& place) {
        for (auto& [index, event] : mission.events)
            visit(event.prize, fmt::format("{} step {}", place, index));
    });
    for (auto& [id, item] : gameItems)
        if (auto* avatar = item.as<AvatarItemData>())
            for (AvatarLevelData& level : avatar->levels)
                visit(level.prize, fmt::format("avatars.json: avatar {}", id));
}

void Catalogue::forEachOffer(const std::function<void(BaseOffer&, const std::string&)>& visit) {
    for (auto& [slot, offer] : defaultOffers)
        visit(*offer, "shop.json: " + slot);
    // Empty entries among the choices are skipped here; CatalogueCheck::checkShop reports them
    // itself.
    for (auto& [slot, choices] : specialOffers)
        for (auto& offer : choices)
            if (offer)
                visit(*offer, "shop.json: " + slot);
}

void Catalogue::forEachMission(const std::function<void(Mission&, const std::string&)>& visit) {
    for (std::size_t i = 0; i < dailyMissions.size(); ++i)
        visit(dailyMissions[i], fmt::format("missions.json: dailyMissions/{}", i));
    for (auto& [id, trophy] : trophies)
        visit(trophy, fmt::format("missions.json: trophy {}", id));
}

} // namespace spotkick::model
