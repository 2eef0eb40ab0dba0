/*
 * Drives popups, tooltips, screens, banners and adverts with simulated taps and time, and checks
 * what can be seen and touched afterwards. Much of it is about stray second taps: closing
 * something makes its place ignore new touches for a while, which isQuietAt() reads per position,
 * while touches elsewhere must work at once. The tests act on global state such as the popup
 * stack, the current screen, NotifBar and DataProxy, so the fixtures open a scene first and some
 * tests clean up between steps.
 */
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/HelperFunctions.h"
#include "foundation/ui/NotifBar.h"
#include "foundation/ui/ToolTipPopover.h"
#include "foundation/ui/UiRoot.h"
#include "shell/AdManager.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

using namespace view;

class Ui : public SceneTest {
protected:
    void SetUp() override {
        open("Widgets");
        tapAt({0, 530}); // puts the opening tooltip away
        wait(4);
    }
    static bool seen(const BasePopup& popup) { return popup.node().opacity > 0; }
    static bool bannerInView() { return canTouch("notifBar/hideBtn"); }
};

/// A new finger that came down there now would tap nothing.
bool isQuietAt(Vec2 position) {
    return stage().input().ignoresTouchesUntil(position) > stage().realTime();
}

TEST_F(Ui, PopupsStackAndBlockWhatLiesBelowUntilTheyAreClosed) {
    tap("askBtn");
    EXPECT_FALSE(canTouch("noticeBtn"));
    int closings = 0;
    showAlert("On top").onDestroyCallback = [&] { ++closings; };
    EXPECT_FALSE(canTouch("yesBtn"));

    tap("okBtn");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(canTouch("noticeBtn"));

    // The second tap must not open anything through the popup that the first one closes.
    doubleTap("yesBtn");
    EXPECT_TRUE(BasePopup::popups().empty());
    EXPECT_TRUE(canTouch("noticeBtn"));
    // Shows that the answer's action ran; an empty stack alone would not.
    waitFor("spawnItemSample", 0.2f);
}

TEST_F(Ui, ClosingAPopupUncoversOnlyTheOneBelowItAndTheScreenStaysHiddenUnderAFullOne) {
    BasePopup& full = BasePopup::createPopup(PopupType::Alert);
    // Set before show(), so that the popup already counts as a full one when it appears.
    full.isFullScreenPopup = true;
    full.show({});
    BasePopup& second = openPopup(PopupType::Alert, {.hideOtherPopupus = true});
    BasePopup& third = openPopup(PopupType::Alert, {.hideOtherPopupus = true});

    third.remove();
    // A repeated remove() must count once, or it would uncover the full popup as well.
    third.remove();
    EXPECT_TRUE(seen(second));
    EXPECT_FALSE(seen(full));
    // The full popup is itself hidden, yet it goes on hiding the screen until it is removed.
    EXPECT_FALSE(isShown("noticeBtn"));

    BasePopup::removeAll();
    EXPECT_TRUE(canTouch("noticeBtn"));
}

TEST_F(Ui, APopoverStaysInsideTheWindowAndClosesAtAPressOutsideWhichGoesThrough) {
    showToolTip({2000, -2000}, "CHECK_CONNECTION");
    const Rect bubble = waitFor("ToolTip").globalRect();
    // The bubble equals its own intersection with the window only if no part of it lies outside.
    EXPECT_EQ(bubble.intersection(stage().root().rect()), bubble);

    tap("askBtn");
    EXPECT_FALSE(isShown("ToolTip"));
    // closeBtn belongs to the popup that the same press opened, so this tap shows that the press
    // went through.
    tap("closeBtn");

    tap("tipBtn");
    const Rect tip = waitFor("ToolTip").globalRect();
    EXPECT_TRUE(isQuietAt(tip.centre())) << "a second tap on what opened it";
    EXPECT_FALSE(isQuietAt(find("askBtn")->globalRect().centre()));
    tapAt(waitFor("ToolTip/txt").globalPosition());
    EXPECT_FALSE(isShown("ToolTip"));
    EXPECT_TRUE(isQuietAt(tip.centre())) << "a second tap on the bubble";
}

TEST_F(Ui, ANewScreenReplacesTheOldAndALanguageChangeRebuildsAllButLoading) {
    openScreen(ScreenType::Loading);
    const Handle<BaseScreen> loading = BaseScreen::currentScreen();
    EXPECT_FALSE(isShown("Widgets"));
    wait(0.1f);
    // Shown again in the middle of its entrance, the screen must still end at full scale.
    loading->show();
    wait(1);
    EXPECT_EQ(loading->node().scale(), (Vec2{1, 1}));

    LocalizationManager::instance().changeLocalByCultureCode("tr-TR");
    EXPECT_TRUE(loading);

    // The same object now passes for Main, so the next change of language must destroy it and put
    // a new one in its place.
    loading->screenType = ScreenType::Main;
    LocalizationManager::instance().changeLocalByCultureCode("es-ES");
    EXPECT_FALSE(loading);
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Main));
}

TEST_F(Ui, BannersTakeTurnsAndAnActionClosesThePopupsFirst) {
    // Starts at a count other than the expected 0, so that a 0 later proves the action ran.
    size_t popupsAtAction = 9;
    showNotice("first");
    NotifBar::instance().addQue({"second", [&] { popupsAtAction = BasePopup::popups().size(); }});
    showAlert("in the way");

    // The alert does not hold the banners back: at 3.3 s the first is still up, and at 4.3 s the
    // second has taken over.
    wait(3.3f);
    EXPECT_TRUE(bannerInView());
    EXPECT_EQ(textOf("notifBar/txt"), "first");
    wait(1);
    EXPECT_EQ(textOf("notifBar/txt"), "second");

    tap("notifBar/actionBtn");
    wait(0.5f);
    EXPECT_EQ(popupsAtAction, 0u);
    EXPECT_FALSE(bannerInView());
}

/// A tap that comes soon after a screen opens, or a banner goes, is the player's, unless it lands where the banner was.
class EarlyTaps : public SceneTest {
protected:
    void SetUp() override { open("Main"); }
    void tapPlaySoon(float afterSeconds) {
        int clicks = 0;
        // Declared after clicks and so destroyed before it; the slot connected with it writes to
        // clicks.
        const Owner listener;
        find("buttons/playBtn")->get<Button>()->onClick.connect(listener, [&clicks] { ++clicks; });
        wait(afterSeconds);
        pressNow("buttons/playBtn");
        step();
        EXPECT_EQ(clicks, 1) << afterSeconds << " s later";
        // The click may have opened something, so the next call gets a fresh Main.
        BasePopup::removeAll();
        openScreen(ScreenType::Main);
    }
};

TEST_F(EarlyTaps, AreTakenUnlessTheyLandWhereABannerOrAnAdvertHasJustGone) {
    openScreen(ScreenType::Main);
    tapPlaySoon(0.2f);

    showNotice("gone soon");
    const Node& banner = *find("notifBar");
    wait(3.5f);
    // Taken while the banner is still there, for the check after it has gone.
    const Rect bannerInView = banner.globalRect();
    tapPlaySoon(0.05f);
    EXPECT_TRUE(isQuietAt(bannerInView.centre())) << "where the banner was";

    Config::instance().adsEnabled = true;
    model::ownTeam().stats.matchCount = model::DataProxy::config().matchCountForAd;
    model::DataProxy::userState().shopState.customerSegment = model::CustomerSegment::Minnow;
    shell::AdManager::instance().requestInterstitial();
    wait(1);
    shell::AdManager::instance().showInterstitial(shell::AdManager::IfNotReady::Keep);
    const Vec2 closeAt = waitFor("closeAdBtn").globalRect().centre();
    tap("closeAdBtn");
    tapPlaySoon(0.05f);
    EXPECT_TRUE(isQuietAt(closeAt)) << "where the advert's close button was";
}

TEST_F(EarlyTaps, AfterAPopupClosesAreTakenUnlessTheyLandWhereItsPanelWas) {
    // How each kind is opened, and where on its panel a second tap would land.
    const std::tuple<const char*, std::function<BasePopup&()>, const char*> popups[] = {
        {"a dialog", []() -> BasePopup& { return openPopup(PopupType::Settings); }, "closeBtn"},
        {"an alert", []() -> BasePopup& { return showAlert("Done"); }, "okBtn"},
        {"the wait popup", []() -> BasePopup& { return openPopup(PopupType::Wait); }, nullptr},
    };
    for (const auto& [kind, openIt, onPanel] : popups) {
        SCOPED_TRACE(kind);
        BasePopup& popup = openIt();
        // The wait popup's spinner turns in the middle.
        const Vec2 panelAt = (onPanel ? waitFor(onPanel) : popup.node()).globalRect().centre();
        EXPECT_TRUE(isQuietAt(find("buttons/playBtn")->globalRect().centre())) << "while its dim comes";
        if (onPanel) {
            tap(onPanel);
        } else {
            // This popup has no button to tap, so the code closes it after a second.
            wait(1);
            popup.remove();
        }
        tapPlaySoon(0.1f);
        EXPECT_TRUE(isQuietAt(panelAt)) << "where the panel was";
    }
}

TEST_F(Ui, OnlyAFreshInboxMessageRaisesABanner) {
    NotifBar::instance().init();
    // A message up to 300 s old counts as fresh. The stale gift goes first, as a banner from the
    // fresh one would still be in view.
    for (const auto& [age, announced] : {std::pair(301, false), {300, true}}) {
        model::FriendGiftInboxMessage gift;
        gift.isNotif = true;
        gift.sentTime = model::DataProxy::timeInSeconds() - age;
        model::DataProxy::userState().inboxState.onMessageAdded.emit(gift);
        wait(0.5f);
        EXPECT_EQ(bannerInView(), announced) << age;
    }
}

TEST_F(Ui, AShortfallOfDiamondsIsToldBeforeOneOfGold) {
    model::DataProxy::gameState().golds = 100;
    model::DataProxy::gameState().diamonds = 10;
    std::vector<std::pair<Currency, int>> told;
    // Takes away the listeners already there, so that a shortfall does no more than fill told.
    UiRoot::instance().onShortfall.clear();
    UiRoot::instance().onShortfall.connect([&](Currency currency, int amount) { told.emplace_back(currency, amount); });

    EXPECT_TRUE(ResourceControl({.golds = 100, .diamonds = 10}));
    // Both fall short, by 3 diamonds and 50 gold, but only the diamonds are told; the gold comes
    // up when it is the only lack.
    EXPECT_FALSE(ResourceControl({.golds = 150, .diamonds = 13}));
    EXPECT_FALSE(ResourceControl({.golds = 150}));

    EXPECT_THAT(told, testing::ElementsAre(std::pair(Currency::Diamond, 3), std::pair(Currency::Gold, 50)));
}

} // namespace
} // namespace spotkick::test
