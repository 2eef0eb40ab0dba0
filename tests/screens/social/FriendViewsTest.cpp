/*
 * Covers profile figures, friend gifts, the friend list, the season board, the inbox and the mail
 * reminder. The first two are plain calculations tested without a scene; the others open a screen,
 * write to the live user state and emit onGameStateSaved to have it redrawn. Several tests feed in
 * odd data, such as unknown message types, broken parameters or unusual links, and expect a
 * sensible row or no action.
 */
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/widgets/ItemList.h"
#include "platform/links/ExternalLinks.h"
#include "screens/social/friends/FriendGiftScreen.h"
#include "screens/social/inbox/InboxActions.h"
#include "screens/social/inbox/InboxFeedItem.h"
#include "screens/social/profile/UserProfilePopup.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {

using namespace model;
using namespace view;

using FriendViews = SceneTest;

TEST(Profile, MadeUpAndDerivedFiguresRoundHalvesToEven) {
    // Win ratios show the rounding: 3 of 8 is 37.5 and gives 38, while 15 of 120 is 12.5 and gives
    // 12. The goals fit 2.3 per win, so 5 wins make 11.5 and then 12, and 15 make 34.5 and then
    // 34. Draws are wins minus losses, but not below zero. A record without matches yields zeros
    // instead of dividing by zero.
    const struct {
        int win, lost, goals, rivalGoals, draws, ratio;
    } cases[] = {{10, 4, 23, 5, 6, 71},
                 {3, 5, 7, 6, 0, 38},
                 {5, 0, 12, 0, 5, 100},
                 {15, 105, 34, 126, 0, 12},
                 {0, 0, 0, 0, 0, 0}};
    for (const auto& each : cases) {
        SeasonUserRecord row;
        row.win = each.win;
        row.lost = each.lost;
        row.matchCount = each.win + each.lost;
        const TeamStats stats = botStats(row);
        EXPECT_EQ(std::tuple(stats.goals, stats.rivalGoals, stats.draws, winRatio(stats)),
                  std::tuple(each.goals, each.rivalGoals, each.draws, each.ratio));
    }
}

TEST(FriendGifts, EachTierFillsAnEqualShareOfTheBar) {
    const FriendGiftData tiers[] = {{5}, {10}, {20}, {30}, {50}};
    // Five tiers make each worth 0.2 of the bar, filled evenly between its limits. 15 points pass
    // two tiers and half of the third: 0.4 + 0.1 = 0.5. Points beyond the last tier stay at 1.
    const std::pair<int, float> cases[] = {{0, 0}, {3, 0.12f}, {5, 0.2f}, {15, 0.5f}, {50, 1}, {999, 1}};
    for (const auto& [points, fill] : cases)
        EXPECT_FLOAT_EQ(FriendGiftScreen::barFill(tiers, points), fill) << points;
}

TEST_F(FriendViews, FriendsAreSortedAsAskedUntilTheNextSave) {
    open("Friends");
    const auto first = [] {
        return plainText(find("friendList")->get<ItemList>()->getItemByIndex(0)->find("nameTxt")->get<Text>()->text());
    };
    UserFriendsState& state = DataProxy::userState().friendsState;
    // Zed and Ömer tie on fans, so the fan sort also checks which of two equals comes first. The
    // lower-case ana leads by name, which a plain byte comparison would not give.
    const Friend friends[] = {{.name = "Zed", .userId = "z", .fans = 9'000'000},
                              {.name = "Mo", .userId = "m", .fans = 1, .isOnline = true},
                              {.name = "Ömer", .userId = "o", .fans = 9'000'000},
                              {.name = "ana", .userId = "a"}};
    state.friends = {};
    for (const Friend& each : friends)
        state.friends[each.userId] = each;
    // The list is rebuilt from the map before the signal, so that the screen redraws with these
    // four friends.
    state.updateFriendList();
    DataProxy::instance().onGameStateSaved.emit();
    for (const auto& [button, name] :
         {std::pair{"nameSortBtn", "ana"}, {"fanSortBtn", "Zed"}, {"statusSortBtn", "Mo"}}) {
        tap(button);
        EXPECT_EQ(first(), name);
    }
    DataProxy::instance().onGameStateSaved.emit();
    // Mo led after the last sort; Zed in front shows that the save has dropped the chosen order.
    EXPECT_EQ(first(), "Zed");
}

TEST_F(FriendViews, ARowOfTheSeasonBoardOpensItsPlayersCard) {
    open("SeasonRank");
    const Node& row = *find("list")->get<ItemList>()->getItemByIndex(0);
    // Read before the tap, while the board is still the screen in front.
    const std::string name = plainText(row.find("nameTxt")->get<Text>()->text());
    tap(*row.find("btn"));
    // Only the end is compared, which allows the card to put something before the name.
    EXPECT_TRUE(textOf("UserProfile/nameTxt").ends_with(name));
    tap("leaveBtn");
    EXPECT_TRUE(canTouch("SeasonRank/closeBtn"));
}

TEST_F(FriendViews, AMessagesAgeIsToldInItsLargestUnit) {
    open("Inbox");
    // The pairs sit on both sides of each change of unit. Parts of a unit are dropped, so 3599
    // seconds are 59 minutes, and a message dated in the future counts as just now.
    const std::pair<int, const char*> cases[] = {{-900, "Just now"},   {299, "Just now"}, {300, "5 min ago"},
                                                 {3599, "59 min ago"}, {3600, "1 h ago"}, {86399, "23 h ago"},
                                                 {86400, "1 d ago"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(InboxEntry::getHoursStr(DataProxy::timeInSeconds() - age), text);
}

TEST_F(FriendViews, TheInboxOpensOnlyWebPagesAndPicturesInItsFolder) {
    open("Inbox");
    std::vector<std::string> opened;
    platform::ExternalLinks::instance().onOpened.connect([&](const std::string& url) { opened.push_back(url); });
    LinkInboxMessage message;
    // Of these four addresses only the https one may reach the link handler; the others must be
    // dropped without opening anything.
    for (const char* url : {"file:///etc/passwd", "mailto:a@example.com", "", "https://example.com/cup"}) {
        message.url = url;
        callInboxMessageAction(message);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/cup"});

    EXPECT_TRUE(InboxEntry::imageUrl("cup_2.png").ends_with("/News/Images/cup_2.png"));
    // A picture name must be a bare file name. Parent folders, either kind of slash, percent
    // escapes and a query each lead to no address.
    for (const char* name : {"..", "../../db/users", "a/b.png", "a\\b.png", "%2e%2e", "a.png?x"})
        EXPECT_EQ(InboxEntry::imageUrl(name), "") << name;
}

TEST_F(FriendViews, StrangeMessagesAndNewsStillMakeSensibleRows) {
    open("InboxEmpty");
    // Created before the odd data goes in, so that errors logged while the rows are drawn are
    // caught for the check at the end.
    const LoggedErrors errors;
    UserInboxState& inbox = DataProxy::userState().inboxState;
    inbox.messages["new"] = BaseInboxMessage(static_cast<InboxMessageType>(7));
    std::string detail;
    // The letter takes two bytes in UTF-8, so the text is 4000 bytes long. The preview of 160
    // bytes holds 80 whole letters, and the cut falls between two of them.
    for (int letter = 0; letter < 2000; ++letter)
        detail += "ğ";
    inbox.feeds = {};
    inbox.feeds["odd"] = {.title = "Odd", .detail = detail, .type = InboxFeedType::Link, .param = "{not json"};
    DataProxy::instance().onGameStateSaved.emit();

    EXPECT_EQ(textOf("msgList/descTxt"), Translate("MESSAGE_DESC_UNKNOWN"));
    EXPECT_FALSE(isShown("msgList/actionBtn"));
    tap("feedTab");
    EXPECT_EQ(textOf("feedList/descTxt"), detail.substr(0, 160) + "...");
    tap("readBtn");
    EXPECT_EQ(textOf("detailPanel/descTxt"), detail);
    // The parameter isn't valid JSON, so the link has no target and the button stays hidden,
    // without an error being logged.
    EXPECT_FALSE(isShown("detailPanel/actionBtn"));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(FriendViews, TheMailReminderPlansTheNextAndASaveKeepsWhatIsBeingTyped) {
    open("MailReminder");
    // The popup that came with the scene is removed so that the one opened below starts with the
    // play time of 40. Continuing then plans the next reminder 15 later, at 55.
    BasePopup::removeAll();
    UserSettings::instance().saveTotalGameTime(40);
    openPopup(PopupType::MailReminder);
    tap("continueBtn");
    EXPECT_EQ(UserSettings::instance().nextMailReminderTime(), 55);

    tap("emailInput");
    type("keeper@");
    // The save redraws the popup while the field is in use, and the half-typed address must
    // survive it.
    DataProxy::instance().onGameStateSaved.emit();
    EXPECT_EQ(textOf("emailInput/text"), "keeper@");
}

} // namespace spotkick::test
