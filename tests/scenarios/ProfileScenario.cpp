/*
 * Goes through the profile, account linking, report and inbox screens, and checks what the popups
 * say against what the server saved. The fixture starts the game before each test body. Linking an
 * address runs through its helpers in order: openAccount, registerAddress, then followMailedLink,
 * which hands the mail from the server's outbox back to the game. The linking scenario also
 * restarts the game, first as another device and then to sign in to the linked account.
 */
#include "core/Files.h"
#include "engine/window/Device.h"
#include "foundation/text/Translate.h"
#include "platform/links/ExternalLinks.h"
#include "screens/social/report/UserReportPopup.h"
#include "tests/support/Scenario.h"

#include <filesystem>

namespace spotkick::test {
namespace {

using namespace view;
using model::DataProxy;
using model::ownTeam;
using server::Account;

class ProfileScenario : public Scenario {
protected:
    ProfileScenario() { startGame(); }

    void retype(std::string_view input, std::string text) {
        tap(input);
        press(Key::End);
        for (int letter = 0; letter < 20; ++letter)
            press(Key::Backspace);
        type(std::move(text));
    }
    void openAccount() {
        tap("profileBtn");
        tap("myUserPanel/loginBtn");
    }
    void registerAddress(std::string address) {
        retype("emailInput", std::move(address));
        tap("loginPnl/loginBtn");
        settle();
    }
    void followMailedLink() {
        // The outbox must hold exactly one mail: the order of a folder's files is unspecified, and
        // an empty folder gives an iterator that must not be dereferenced. Removing the mail below
        // keeps this true for the next call.
        const std::filesystem::path mail = *std::filesystem::directory_iterator(server.dataFolder() + "/outbox");
        const std::string text = readFile(mail).value();
        std::filesystem::remove(mail);
        platform::ExternalLinks::instance().receive(text);
        settle();
    }
};

TEST_F(ProfileScenario, ANewNameAndLogoReachTheServerAndTheCard) {
    tap("profileBtn");
    tap("copyIdBtn");
    EXPECT_EQ(device::clipboardText(), saved([](Account account) { return account.info().shId; }));

    tap("myUserPanel/changeNameBtn");
    // Three letters, one fewer than the four the alert asks for.
    retype("nameInput", "Abc");
    tap("changeBtn");
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("LETTER_COUNT_INVALID", 4));
    tap("okBtn");
    // The tags are part of the name, and must be shown and saved as typed instead of being taken
    // for markup.
    retype("nameInput", "<b>Şimşek</b>");
    tap("changeBtn");
    settle();
    EXPECT_EQ(textOf("UserProfile/nameTxt"), "<b>Şimşek</b>");

    // Adding 7 and wrapping at 10 gives another logo than the present one: 5 becomes 2.
    const int logo = (ownTeam().userLogo + 7) % 10;
    tap("changeAvatarBtn");
    tap("item" + std::to_string(logo) + "/btn");
    tap("saveBtn");
    settle();
    EXPECT_EQ(saved([](Account account) { return std::pair(account.team().name, account.team().userLogo); }),
              std::pair(std::string("<b>Şimşek</b>"), logo));
    EXPECT_TRUE(canTouch("leaveBtn"));
}

TEST_F(ProfileScenario, TheNameBoxRefusesWhatTheServerWouldAndLetsThroughWhatItKeeps) {
    tap("profileBtn");
    tap("myUserPanel/changeNameBtn");
    const std::string before = ownTeam().name;
    // The first two are long enough but have nothing to see, being zero-width and ideographic
    // spaces, so they must be refused for their content and not for their length.
    const struct {
        const char *typed, *says;
    } refusals[] = {{"\u200B\u200B\u200B\u200B\u200B", "NAME_NOT_ALLOWED"},
                    {"\u3000\u3000\u3000\u3000", "NAME_NOT_ALLOWED"},
                    {"Player 12345", "NAME_RESERVED"}};
    for (const auto& [typed, says] : refusals) {
        retype("nameInput", typed);
        tap("changeBtn");
        EXPECT_EQ(textOf("Alert/descTxt"), Translate(says)) << typed;
        tap("okBtn");
    }
    // Twelve letters to a reader but 44 bytes in UTF-8, so a count of bytes would judge its length
    // quite differently.
    const std::string twelveEmoji = "🔥⚽😀🔥⚽😀🔥⚽😀🔥⚽😀";
    // The invisible direction mark in front is dropped without an alert, and the saved name is the
    // emoji alone.
    retype("nameInput", "\u202E" + twelveEmoji);
    tap("changeBtn");
    settle();
    EXPECT_TRUE(BasePopup::getPopupByType(PopupType::Alert) == nullptr);
    EXPECT_NE(before, twelveEmoji);
    EXPECT_EQ(saved([](Account account) { return account.team().name; }), twelveEmoji);
}

TEST_F(ProfileScenario, ALinkedAddressPaysOnceAndLeadsBackToTheAccountFromAnotherDevice) {
    const std::string linked = uid();
    // The balance after exactly one reward, which holds to the end of the scenario. With 100
    // diamonds and a reward of 50 it is 150 after the first address, and still 150 after the
    // second address and the new sign-in.
    const int diamonds = DataProxy::gameState().diamonds + DataProxy::config().emailVerifyReward.diamonds;
    openAccount();
    // Refused because its domain has no dot.
    registerAddress("keeper@example");
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("INVALID_EMAIL_ALERT"));
    tap("okBtn");
    registerAddress("keeper@example.com");
    EXPECT_EQ(textOf("verificationPnl/emailTxt"), "keeper@example.com");
    followMailedLink();
    tap("ResourceReward/okBtn");
    waitFor("completePnl");
    EXPECT_EQ(DataProxy::gameState().diamonds, diamonds);

    tap("completePnl/changeMailBtn");
    registerAddress("winger@example.com");
    followMailedLink();
    EXPECT_EQ(DataProxy::gameState().diamonds, diamonds);
    tap("completePnl/okayBtn");
    EXPECT_EQ(BasePopup::getLastPopup()->popupType, PopupType::UserProfile);
    EXPECT_EQ(textOf("infoTxt"), Translate("PROFILE_ACCOUNT_CONNECTED", "winger@example.com"));

    // The game is closed before its device id and sign-in are removed, so that the next start is
    // that of a new device with another account.
    game.reset();
    for (const char* file : {"/device-id", "/sign-in.json"})
        ASSERT_TRUE(std::filesystem::remove(profile.path() + file));
    startGame();
    ASSERT_NE(uid(), linked);
    openAccount();
    registerAddress("winger@example.com");
    followMailedLink();
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("RESTART_GAME_TO_SIGN"));
    // The link does not change the account of the running game; the next start signs in to the
    // linked one.
    startGame();
    EXPECT_EQ(uid(), linked);
    EXPECT_EQ(DataProxy::gameState().diamonds, diamonds);
}

TEST_F(ProfileScenario, AReportIsConfirmedOnlyWhenTheServerHasIt) {
    // Returns the text of the alert, or an empty string when none is shown. The popups are removed
    // each time, so that one report's alert is not read as the next one's.
    const auto report = [this](const std::string& rival, model::MatchType type) {
        UserReportPopup::showForRival(rival, type);
        EXPECT_EQ(textOf("reportBtn/txt"), Translate("REPORT_REASON_HINT"));
        tap("reportBtn");
        tap("reason1");
        EXPECT_EQ(textOf("reportBtn/txt"), Translate("REPORT_CHEATING"));
        tap("sendBtn");
        settle();
        std::string alert = isShown("Alert") ? textOf("Alert/descTxt") : "";
        BasePopup::removeAll();
        return alert;
    };
    EXPECT_EQ(report(other().uid(), model::MatchType::Online), Translate("REPORT_SENT"));
    EXPECT_EQ(report("nobody", model::MatchType::Online), Translate("CHECK_CONNECTION"));
    // A FakeOnline rival brings neither a confirmation nor an error.
    EXPECT_EQ(report(other().uid(), model::MatchType::FakeOnline), "");
}

TEST_F(ProfileScenario, TheWelcomeGiftIsClaimedAndTheNewsIsReadFromTheInbox) {
    tap("inboxBtn");
    tap("feedTab");
    settle();
    tap("feedList/readBtn");
    EXPECT_NE(textOf("detailPanel/descTxt"), "");
    // The picture may arrive later than the text, so it is waited for.
    waitUntil([] { return find("detailPanel/img")->get<Image>()->picture() != nullptr; });
    // The count is already zero here, although the gift's message has not been claimed yet.
    EXPECT_EQ(DataProxy::userState().inboxState.newMsgCount, 0);

    tap("messagesTab");
    tap("msgList/actionBtn");
    waitFor(PopupType::Chest);
    settle();
    EXPECT_TRUE(DataProxy::userState().inboxState.messages.empty());
}

} // namespace
} // namespace spotkick::test
