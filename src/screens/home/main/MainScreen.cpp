/*
 * Shows the player's team, resources and badges, and leads to the other screens and popups. The
 * display is drawn once in show and again whenever the game state is saved, while a save of the
 * club state refreshes only the team name and the club badge. The badge counts come from small
 * helpers that read the current state each time, so there is no tally to keep in step. The one
 * remembered value is whether a chest slot is free, which the play button uses.
 */
#include "screens/home/main/MainScreen.h"
#include "screens/collection/shop/ShopPopup.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TextFormat.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/HelperFunctions.h"
#include "screens/collection/stadium/StadPopup.h"
#include "screens/collection/stadium/StadStand.h"
#include "screens/home/main/AutomaticPopups.h"
#include "screens/home/missions/MissionRewards.h"
#include "screens/home/video/WatchVideoPopup.h"
#include "screens/social/club/OpenClub.h"
#include "screens/social/profile/OpenProfile.h"
#include "shell/FriendManager.h"
#include "shell/ShopManager.h"
#include "shell/Tours.h"

namespace spotkick::view {
namespace {

using namespace model;
using shell::ShopManager;

constexpr std::string_view kFreeChestSlot = "s_1_0";
/// The reward of the level before this one is claimed in a guided tour, and has no badge.
constexpr int kFirstBadgedLevel = 2;
constexpr PopupOptions kOverEverything{.animate = true, .hideOtherPopupus = true};

// Counts the levels from index 2 up whose reward can be claimed now, so levels 0 and 1 never add
// to the badge.
int claimableLevels() {
    int levels = 0;
    for (int level = kFirstBadgedLevel; level < std::ssize(DataProxy::gameData().levels); ++level)
        levels += int{DataProxy::gameState().isLevelRewardAvailable(level)};
    return levels;
}

// A gift level below 0 means that no gift is waiting. Three invites and a gift make 4.
int friendMatters() {
    const bool giftWaits = shell::FriendManager::giftLevel() >= 0;
    return static_cast<int>(DataProxy::userState().friendsState.invites.size()) + int{giftWaits};
}

/// None when the player has no chest to win by video.
std::optional<int> videosLeft() {
    // The first video offer found decides, and later ones are not added up. With a limit of 5 and
    // 2 watched it gives 3. A result of 0 differs from none: at 0 the button stays and explains
    // itself with an alert, and with none it is hidden.
    for (const BaseOffer* offer : ShopManager::getOffersByType(OfferType::AdBundle, ShopManager::Source::SpecialOffers))
        if (const auto* video = dynamic_cast<const BaseVideoOffer*>(offer))
            return video->watchCountLimit - video->watchCount;
    return std::nullopt;
}

} // namespace

SPOTKICK_COMPONENT(MainScreen);
static const Scene scene{"Main", [] {
                             // The day's reward is taken, or its calendar would cover the screen.
                             UserGameState& player = DataProxy::gameState();
                             player.dailyRewardLastRewardDay = player.dailyRewardCurrDay;
                             openScreen(ScreenType::Main);
                         }};

void MainScreen::show() {
    BaseScreen::show();
    updateVisual();
    connectButtons();
    // Connected after the first drawing, and from then on each save brings the screen up to date.
    DataProxy::instance().onGameStateSaved.connect(*this, &MainScreen::updateVisual);
    DataProxy::instance().onClubStateSaved.connect(*this, &MainScreen::onClubStateUpdate);

    const ServerEnum server = Config::instance().currServer;
    // The server's name is shown only when the game is not on the production server.
    serverNameTxt->setActive(server != ServerEnum::prod);
    serverNameTxt->setText(enumName(server));
    for (StadStand* stand : node().getAll<StadStand>())
        stand->showIdleEffect();
    // The bar is told to follow the saves by itself, which is why updateVisual leaves it out.
    fanBar->init(ownTeam(), FanBar::Updates::OnStateSaved);
    audio::AudioManager::instance().playMenuMusic();
}

// The order sets the priority. The tutorial gets its chance first, and among the popups the daily
// reward comes before the mail reminder and the rating, since each opens only while no other popup
// is open.
void MainScreen::start() {
    shell::Tours::checkAndStartTutorial();
    AutomaticPopups::dailyRewardControl();
    AutomaticPopups::mailReminderControl();
    AutomaticPopups::ratePopupControl();
}

void MainScreen::connectButtons() {
    // Each row holds the button's path, the label it is logged under and the screen it opens.
    const std::tuple<const char*, const char*, ScreenType> screens[] = {
        {"teamBtn", "player", ScreenType::Team},
        {"trophyBtn", "events", ScreenType::Events},
        {"friendsBtn", "friendsBtn", ScreenType::Friends}};
    // The type is copied into the handler, because the table is gone by the time the button is
    // tapped.
    for (const auto& [button, label, type] : screens)
        onTap(button, label, [type = type] { openScreen(type); });

    const std::tuple<const char*, const char*, PopupType> popups[] = {
        {"fanBtn", "level", PopupType::LevelProgress},    {"stadBtn", "stad", PopupType::Stad},
        {"settingsBtn", "settings", PopupType::Settings}, {"powerupBtn", "powerup", PopupType::PowerupSelection},
        {"inviteBtn", "invite", PopupType::Invite},       {"shopBtn", "shop", PopupType::Shop},
        {"inboxBtn", "inbox", PopupType::Inbox}};
    for (const auto& [button, label, type] : popups)
        onTap(button, label, [type = type] { openPopup(type, kOverEverything); });

    onTap("profileBtn", "profile", openOwnProfile);
    onTap("goldBtn", "gold", [] { openShop(ShopTab::Resources); });
    onTap("diamondBtn", "diamond", [] { openShop(ShopTab::Packs); });
    onTap("clubBtn", "clubBtn", openOwnClub);
    onTap("playBtn", "play", [this] { playBtnHandler(); });
    onTap("avatarBtn", "avatar", [this] { avatar->playRandomAnim(); });
    // Connected directly and not through onTap, so this tap is not logged here.
    adWatchBtn->onClick.connect(adWatchBtnHandler);
}

// A button missing from the layout is logged as an error and skipped, and the other buttons still
// get their handlers. The label and action are moved into the handler because they must outlive
// this call. The tap is logged before the action runs.
void MainScreen::onTap(std::string_view path, std::string label, std::function<void()> action) {
    const Node* found = node().find(path);
    if (!found || !found->get<Button>())
        return log::error("MainScreen has no button {}", path);
    found->get<Button>()->onClick.connect([label = std::move(label), action = std::move(action)] {
        AnalyticsManager::ButtonLog(label);
        action();
    });
}

// Runs again at every save, so whatever is added here must bear repeating. Handlers belong in
// connectButtons, or they would pile up.
void MainScreen::updateVisual() {
    const UserGameState& player = DataProxy::gameState();
    goldsTxt->setText(ToFormatedDigit(player.golds));
    diamondTxt->setText(ToFormatedDigit(player.diamonds));
    avatar->loadSkin(player.teamInfo.avatarId);
    userLogo->show(player.teamInfo.userLogo);
    stadImg->setPicture(StadPopup::GetStadTexture(player.teamInfo.stadId, StadPicture::Home));
    // The name and club tag are read from the team, which is part of the game state, so they are
    // refreshed here as well as on a club save.
    onClubStateUpdate();
    updateBadges();
    updateChestSlots();
}

void MainScreen::onClubStateUpdate() {
    teamNameTxt->setText(Club::NameWithClubTag(ownTeam().name, ownTeam().clubTag));
    // A player without a club has no join requests to count, and the badge gets 0.
    const auto club = DataProxy::club();
    showCount(*clubNotif, club ? static_cast<int>(club->joinRequests.size()) : 0);
}

void MainScreen::updateBadges() {
    const UserState& player = DataProxy::userState();
    // The slot may hold no offer, so the shop badge tests for null before asking whether the chest
    // has been taken.
    const BaseOffer* freeChest = ShopManager::findOfferInSlot(kFreeChestSlot);
    showCount(*trophyNotif, claimableDailySteps() + claimableTrophySteps());
    showCount(*levelNotif, claimableLevels());
    // Avatars that are still locked count too, if they are ready to level up.
    showCount(
        *teamNotif,
        static_cast<int>(
            player.inventoryState.getLevelUpReadyAvatarsFromInventory(UserInventoryState::Locked::Include).size()));
    showCount(*shopNotif, int{freeChest && !freeChest->isPurchased});
    showCount(*adWatchNotif, videosLeft().value_or(0));
    showCount(*inboxNotif, player.inboxState.newMsgCount);
    showCount(*friendsNotif, friendMatters());
    // Hidden only when there is no video offer at all. With an offer but no videos left, the
    // button stays.
    adWatchBtn->setActive(videosLeft().has_value());
}

// Worked out at each drawing and kept for playBtnHandler, so the answer is as fresh as the last
// game state save.
void MainScreen::updateChestSlots() {
    const ChestState& chests = DataProxy::userState().seasonState.chestState;
    isChestSlotAvailable = chests.freeSlotKey().has_value();
}

// Full chest slots do not bar the player from a match. The alert only warns, and its confirm
// button is relabelled and goes on to the same screen as the direct way.
void MainScreen::playBtnHandler() {
    if (isChestSlotAvailable)
        return openScreen(ScreenType::Season);
    CustomButton& playAnyway = *showAlert(Translate("NO_CHEST_SLOT_TO_PLAY")).okBtn;
    playAnyway.translate("PLAY_ANYWAY");
    playAnyway.onClick.connect([] { openScreen(ScreenType::Season); });
}

// The number is read again at the tap, and a missing offer is treated like one with no videos
// left.
void MainScreen::adWatchBtnHandler() {
    if (videosLeft().value_or(0) > 0)
        watchVideo(VideoRewardType::AdChest);
    else
        showAlert(Translate("NO_VIDEO_AD_LEFT_ALERT"));
}

} // namespace spotkick::view
