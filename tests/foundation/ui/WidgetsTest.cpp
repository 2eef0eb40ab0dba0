/*
 * Tests widgets in a running scene by tapping, dragging and letting time pass, then reading nodes
 * and texts. The fixture opens the "Widgets" scene; widget() takes a component out of it by path,
 * while piece() loads a layout of its own into the screen container. The list and paging tests
 * work out what to expect from the widget's own size, so they do not depend on fixed measures.
 */
#include "foundation/model/DataProxy.h"
#include "foundation/ui/UiRoot.h"
#include "foundation/widgets/CustomButton.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageCatalog.h"
#include "foundation/widgets/ItemList.h"
#include "foundation/widgets/PlayerAvatar.h"
#include "foundation/widgets/ResourceEffect.h"
#include "foundation/widgets/ScrollPaging.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

using namespace view;

class Widgets : public SceneTest {
protected:
    void SetUp() override { open("Widgets"); }

    template <class T>
    T& widget(std::string_view path) {
        return *waitFor(path).get<T>();
    }
    template <class T>
    static T& piece(const std::string& name) {
        return loadLayout<T>("view/piece/common/" + name, *UiRoot::instance().screenContainer);
    }
};

TEST_F(Widgets, AListOfTenThousandHoldsAFewRowsAndShowsTheRightOneEverywhere) {
    ItemList& list = widget<ItemList>("list");
    const float rowHeight = list.fixedItemSize.y;
    const Rect view = list.node().globalRect();
    const auto expectRightRows = [&] {
        // Rows that fit, rounded up, plus two spare ones: a view of 500 with rows of 80 would hold
        // 7 + 2 = 9, however long the list is.
        ASSERT_EQ(list.content().childCount(), std::ceil(view.size().y / rowHeight) + 2);
        for (const float depth : {1.0f, view.size().y / 2, view.size().y - 1}) {
            // Clamped because a fling can carry the offset past either end.
            const int index = std::clamp(static_cast<int>((list.offset() + depth) / rowHeight), 0, 9999);
            const Node* row = list.getItemByIndex(index);
            ASSERT_TRUE(row) << "row " << index;
            EXPECT_EQ(row->find("txt")->get<Text>()->text(), "Row " + std::to_string(index));
            // Heights grow upwards, so the distance is measured down from the top edge; the 0.5
            // leads to the middle of the row.
            EXPECT_NEAR(view.max.y - row->globalPosition().y, (index + 0.5f) * rowHeight - list.offset(), 0.5f);
        }
    };

    // Long jumps and then a step of 0.0001, about one row in ten thousand, so that both a full
    // refill and a small shift are covered.
    for (const float position : {1.0f, 0.0f, 0.5f, 0.4999f}) {
        list.setNormalizedPosition(position);
        expectRightRows();
    }
    for (const float fling : {3000.0f, -9000.0f}) {
        const float before = list.offset();
        drag("list", {0, fling}, 0.05f);
        for (int frame = 0; frame < 90; ++frame) {
            step();
            expectRightRows();
        }
        // More than twice the drag: the list must glide on after the finger is up.
        EXPECT_GT(std::abs(list.offset() - before), 2 * std::abs(fling));
    }

    tap("emptyTab");
    EXPECT_EQ(list.content().childCount(), 0);
    EXPECT_TRUE(isShown("list/empty"));
}

TEST_F(Widgets, ADragOfATenthOfAPageTurnsIt) {
    const ScrollPaging& pages = widget<ScrollPaging>("pages");
    // The pager starts on page 1, counted from 0. A twentieth springs back, 0.15 turns to page 2,
    // half a page beyond that last one changes nothing, and 0.15 the other way returns to 1.
    const std::pair<float, int> drags[] = {{-0.05f, 1}, {-0.15f, 2}, {-0.5f, 2}, {0.15f, 1}};
    for (const auto& [part, page] : drags) {
        drag("pages", {pages.node().size().x * part, 0});
        wait(1);
        EXPECT_EQ(pages.currPageNumber(), page) << part;
        EXPECT_NEAR(pages.offset(), page * pages.node().size().x, 0.1f);
    }
}

TEST_F(Widgets, ARewardFlightKeepsItsTimetableAndARestartDropsTheOldIcons) {
    ResourceEffect& flight = widget<ResourceEffect>("flight");
    const auto icons = [&] {
        return std::ranges::count(flight.node().parent()->children(), "spawnItemSample", &Node::name);
    };
    double firstArrival = 0;
    flight.onFirstItemReachTargetPos.connect([&] { firstArrival = stage().time(); });
    const double began = stage().time();

    flight.play();
    wait(0.6f);
    EXPECT_EQ(icons(), 10);
    // Waits out the rest of the flight, with two frames to spare for the last icon to go.
    wait(flight.animTotalDuration() - 0.6f + 2 * kFrame);

    EXPECT_EQ(icons(), 0);
    EXPECT_NEAR(firstArrival - began, 1.25, kFrame);
}

TEST_F(Widgets, APriceFollowsTheCultureAndALockedButtonComesBack) {
    open("Widgets", "turkish");
    EXPECT_EQ(textOf("priceBtn/newPriceTxt"), "4,5 USD");
    EXPECT_EQ(textOf("priceBtn/oldPriceTxt"), "6,75 USD");

    tap("priceBtn");
    // The lock lasts about three seconds: still on at 2.9, off at 3.1.
    wait(2.9f);
    EXPECT_FALSE(widget<Button>("priceBtn").interactable());
    wait(0.2f);
    EXPECT_TRUE(widget<Button>("priceBtn").interactable());
}

TEST_F(Widgets, TheEnergyBarCountsDownToTheNextUnit) {
    using model::DataProxy;
    DataProxy::config().energyLimit = 5;
    DataProxy::config().energyRequireTime = 600;
    DataProxy::clock().synchronise(50'000);
    // 1000 s have passed: one unit of 600 s and 400 s of the next, so 200 s are left. The bar
    // counts full units only, 1 / 5 = 0.2.
    DataProxy::gameState().energyFillStartTime = 49'000;
    wait(0.1f);
    EXPECT_EQ(textOf("energyBar/timerTxt"), "00:03:20");
    EXPECT_FLOAT_EQ(widget<Image>("energyBar/bar").fill, 0.2f);
}

TEST_F(Widgets, AnInputChecksAddressesAndLengths) {
    using enum CustomInputType;
    CustomInput& input = piece<CustomInput>("Input");
    // An address needs one @ with text before it and a dot inside the part after it. Lengths go by
    // visible character, not by byte: three Turkish letters are too few for a Name and two emoji
    // are enough for a Tag, while four zero-width spaces do not make a Name.
    const std::tuple<CustomInputType, const char*, bool> cases[] = {{Email, "a@b.c", true},
                                                                    {Email, "a@bc", false},
                                                                    {Email, "a b@c.d", false},
                                                                    {Email, "@b.c", false},
                                                                    {Email, "a@@b.c", false},
                                                                    {Email, "a@.c", false},
                                                                    {Email, "a@b.", false},
                                                                    {Name, "çğü", false},
                                                                    {Name, "çğüş", true},
                                                                    {Tag, "😀", false},
                                                                    {Tag, "😀⚽", true},
                                                                    {Name, "\u200B\u200B\u200B\u200B", false},
                                                                    {ShId, "123456789012", false}};
    for (const auto& [type, text, valid] : cases) {
        input.setText(text);
        EXPECT_EQ(input.isValid(type, {.showAlert = false}), valid) << text;
    }
    input.setText("abc");
    // Called without showAlert = false, so the refusal must raise an alert that names the minimum
    // of 4.
    input.isValid(IdOrName);
    EXPECT_THAT(textOf("Alert/descTxt"), testing::HasSubstr("4"));
}

TEST_F(Widgets, AnAvatarCallsBackOnceAndReturnsToItsIdleAnimation) {
    using enum PlayerAvatar::PlayerAnim;
    PlayerAvatar& avatar = piece<PlayerAvatar>("Avatar");
    std::string story;
    avatar.changeIdleAnim(WaitingIdle);
    // Replaced at once by the next call, so its callback must stay silent.
    avatar.playAnim(WaitingIdle, Playback::Once, [&] { story += "idle "; });
    avatar.playAnim(
        Upgrade, Playback::Once, [&] { story += "end"; }, [&] { story += "event "; });
    wait(10);
    // The order is that of the animation, not of the arguments: the callback passed last is called
    // first.
    EXPECT_EQ(story, "event end");
    EXPECT_TRUE(avatar.skeletonView->state.isPlaying("WaitingIdle"));
}

TEST(ImageCatalog, AnImageTypeBeyondItsListShowsTheLastPicture) {
    EXPECT_EQ(ImageCatalog::getSprite(2, ImageCatalog::shopGoldSprites)->path, "gold/2");
    // A number past the list takes its last entry, but a negative one gives no picture.
    EXPECT_EQ(ImageCatalog::getSprite(99, ImageCatalog::shopGoldSprites)->path, "gold/5");
    EXPECT_FALSE(ImageCatalog::getSprite(-1, ImageCatalog::shopGoldSprites));
}

} // namespace
} // namespace spotkick::test
