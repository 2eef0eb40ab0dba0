/*
 * Checks which club controls a player sees by role and membership, how feed rows write their
 * lines, and how club suggestions are sorted. Roles are switched in the live state under one open
 * screen, with onClubStateSaved making it redraw, while feed rows and suggestions get their data
 * by direct calls to the widget or popup. Visible controls are compared as lists of names through
 * shownOf().
 */
#include "foundation/model/DataProxy.h"
#include "foundation/widgets/ItemList.h"
#include "online/canned/CannedPeople.h"
#include "screens/social/club/ClubFeedListItem.h"
#include "screens/social/club/ClubMemberPopover.h"
#include "screens/social/club/ClubSuggestPopup.h"
#include "screens/social/club/OpenClub.h"
#include "tests/support/SceneTest.h"

#include <nlohmann/json.hpp>

namespace spotkick::test {
namespace {

using namespace model;
using namespace view;
using enum ClubMemberRole;

class ClubViews : public SceneTest {
protected:
    using Names = std::vector<std::string>;

    // Takes the list by value and filters it, which keeps the order of the names. Expected lists
    // must therefore name the controls in the same order as the list passed in.
    static Names shownOf(Names controls) {
        std::erase_if(controls, [](const std::string& name) { return !isShown(name); });
        return controls;
    }
};

TEST_F(ClubViews, EachRoleSeesExactlyItsOwnButtons) {
    const Names all{"editBtn", "requestsTab", "removeBtn", "assignViceCaptainRoleBtn", "assignMemberRoleBtn"};
    // What is shown depends on both roles. A vice captain keeps requestsTab in all three rows, but
    // gets a role button only for a candidate, not for the captain or another vice captain.
    const struct {
        ClubMemberRole own, target;
        Names shown;
    } cases[] = {{Captain, ViceCaptain, all},
                 {ViceCaptain, Captain, {"requestsTab"}},
                 {ViceCaptain, ViceCaptain, {"requestsTab"}},
                 {ViceCaptain, MemberCandidate, {"requestsTab", "assignMemberRoleBtn"}},
                 {Member, MemberCandidate, {}},
                 {MemberCandidate, Member, {}}};
    open("ClubDetail");
    for (const auto& [own, target, shown] : cases) {
        DataProxy::gameState().clubRole = own;
        DataProxy::instance().onClubStateSaved.emit();
        auto& menu = BasePopover::create<ClubMemberPopover>(PopoverType::ClubMember);
        menu.show(waitFor("memberList/listItem"), {.role = target});
        EXPECT_EQ(shownOf(all), shown) << enumName(own) << " on " << enumName(target);
        // Closed before the next case, or its buttons could be counted for the following pair of
        // roles.
        menu.close();
    }
}

TEST_F(ClubViews, AMemberOfAnotherClubCanOnlyLookShareAndReport) {
    open("ClubDetailVisitor");
    // The player belongs to some other club, so the club opened below is seen as a visitor who
    // already has one and can't join.
    DataProxy::gameState().clubId = "elsewhere";
    BasePopup::removeAll();
    openClub(net::canned::club(1).info.id);
    tap("canvasGroup/actionBtn");
    EXPECT_EQ(shownOf({"joinBtn", "cancelJoinBtn", "editBtn", "feedsTab", "leaveBtn", "shareBtn", "reportBtn"}),
              (Names{"shareBtn", "reportBtn"}));
}

TEST_F(ClubViews, AReusedFeedRowNeverKeepsItsLastLineAndShowsNamesAsWritten) {
    // One row shows the cases in turn, so a text left from the case before would fail the next.
    // Markup and placeholders inside names must appear literally. A type outside the named ones
    // leaves just the name, and data that can't be parsed leaves the name blank but keeps the rest
    // of the line.
    const struct {
        ClubFeedItem item;
        const char* text;
    } cases[] = {
        {{ClubFeedItemType::MatchOver, R"({"name":"<b>Ana","score":2,"rivalName":"Ben","rivalScore":1})"},
         "<b>Ana  2 - 1  Ben"},
        {{ClubFeedItemType::MemberJoin, R"({"name":"<color=#F00>{0}%s"})"}, "<color=#F00>{0}%s JOINED THE CLUB"},
        {{ClubFeedItemType{9}, R"({"name":"Cem","logo":99})"}, "Cem"},
        {{ClubFeedItemType::MemberLeave, "not JSON"}, " LEFT THE CLUB"}};
    open("ClubDetailFeed");
    Node& row = *waitFor("feedList").get<ItemList>()->getItemByIndex(0);
    for (const auto& [item, text] : cases) {
        row.get<ClubFeedListItem>()->show(item);
        EXPECT_EQ(plainText(row.find("txt")->get<Text>()->text()), text);
    }
}

TEST_F(ClubViews, SuggestionsSortAndKeepTheOrderOfEquals) {
    const auto club = [](const char* name, int members, int level) {
        return Club{.info = {.name = name, .memberCount = members}, .clubSeason = {.level = level}};
    };
    const std::vector clubs{club("Zed", 2, 1), club("bee", 9, 0), club("Éa", 2, 5), club("Ant", 4, 1)};
    open("ClubSuggest");
    // Calls the reply handler directly, with no request involved. The clubs travel as JSON text
    // inside the reply's JSON.
    waitFor("ClubSuggest")
        .get<ClubSuggestPopup>()
        ->onSuggestionsHandler(true, net::Reply(Json{{"clubs", toJsonText(clubs)}}));
    const auto order = [this] {
        Names names;
        for (const Node* row : waitFor("list").get<ItemList>()->getAllItems())
            names.push_back(row->find("nameTxt")->get<Text>()->text());
        return names;
    };

    // The list opens with the fewest members first, and Zed and Éa, both with 2, keep the order
    // they arrived in.
    EXPECT_EQ(order(), (Names{"Zed", "Éa", "Ant", "bee"}));
    tap("levelSortBtn");
    // Highest level first; Zed and Ant tie on level 1 and keep their places.
    EXPECT_EQ(order(), (Names{"Éa", "Zed", "Ant", "bee"}));
    tap("membersSortBtn");
    // Now the most members come first. Éa stays ahead of Zed because ties keep the order on
    // screen, which the level sort had changed.
    EXPECT_EQ(order(), (Names{"bee", "Ant", "Éa", "Zed"}));
    tap("nameSortBtn");
    // Sorting by name ignores case and accents: bee follows Ant, and Éa comes before Zed.
    EXPECT_EQ(order(), (Names{"Ant", "bee", "Éa", "Zed"}));
}

} // namespace
} // namespace spotkick::test
