/*
 * Sends touches, keys and wheel turns through the stage's input and checks which control answers
 * and how. The Touches tests build their own boxes and buttons and record clicks in one string, so
 * both the choice and the order of clicks can be compared. The ControlsScene tests open the
 * "Controls" view and work its text fields, tabs and slider.
 */
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

class Touches : public StageTest {
protected:
    // The parent owns the node; the reference is only for setting it up further.
    Node& box(Node& parent, std::string name, Vec2 position) {
        Node& node = parent.addChild(std::move(name));
        node.setSize({200, 200});
        node.setPosition(position);
        return node;
    }
    Button& button(Node& parent, const std::string& name, Vec2 position) {
        auto& made = box(parent, name, position).add<Button>();
        // The name is captured by value, because the handler outlives this call.
        made.onClick.connect([this, name] { clicks += name; });
        return made;
    }

    std::string clicks;
};

TEST_F(Touches, GoToTheTopmostCatcherUnlessItsGroupBlocksOrPasses) {
    button(root(), "a", {});
    Node& group = box(root(), "group", {});
    Button& top = button(group, "b", {150, 0});
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "b"},
        {[&] { top.setInteractable(false); }, ""},
        {[&] { top.setInteractable(true), group.interactable = false; }, ""},
        {[&] { group.touchable = false; }, "a"},
        {[&] { group.touchable = group.interactable = true, group.setScale(0); }, "a"},
    };
    // Each change builds on the state that the ones before it left, so the order of the cases
    // matters. The tap at 75 lies on both buttons: a reaches to 100 and b begins at 50. A button
    // that is not interactable still swallows the tap, while a group that is untouchable or scaled
    // to nothing lets it through to a.
    for (const auto& [change, clicked] : cases) {
        change();
        tapAt({75, 0});
        EXPECT_EQ(std::exchange(clicks, ""), clicked);
    }
    group.setScale(1);
    // The group reaches only to 100, so clipping cuts off the part of b at 200, though b itself
    // reaches to 250.
    group.clips = true;
    tapAt({200, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(Touches, EachFingerHasItsOwnButtonAndOneThatSlidesOffDoesNotClick) {
    button(root(), "a", {-300, 0});
    button(root(), "b", {300, 0});
    button(root(), "c", {});
    Input& input = stage().input();
    input.press(1, {-300, 0});
    input.press(2, {300, 0});
    input.press(3, {});
    // Lets the presses land before the third finger moves.
    step();
    input.move(3, {0, 400});
    // Clicks follow the order of release: finger 3 has left c and gives nothing, then 2 gives "b"
    // and 1 gives "a".
    for (const int finger : {3, 2, 1})
        input.release(finger);
    step();
    EXPECT_EQ(clicks, "ba");
}

TEST_F(Touches, AScrollViewTakesTheDragGlidesOnAndSpringsBack) {
    Node& window = box(root(), "view", {});
    Node& content = window.addChild("content");
    // Hangs the content from the top edge of the window. At 5000 high in a window of 200, it
    // leaves ample room to glide.
    content.setPlacement(
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = {200, 5000}});
    button(content, "row", {0, -100});
    const auto& view = window.add<ScrollView>();

    // Pulling down at the top drags the content past its start, so the offset goes below zero
    // until it springs back.
    drag(Vec2{0, 50}, {0, -50});
    EXPECT_LT(view.offset(), 0);
    wait(1);
    EXPECT_EQ(view.offset(), 0);
    EXPECT_EQ(clicks, "");

    drag(Vec2{0, -50}, {0, 50}, 0.1f);
    wait(3);
    const float rest = view.offset();
    // The finger travels only 100 units, so the rest of the way must come from gliding after the
    // release.
    EXPECT_GT(rest, 300);

    stage().input().wheel({}, 1);
    step();
    EXPECT_LT(view.offset(), rest);
}

using ControlsScene = SceneTest;

TEST_F(ControlsScene, TextIsEditedByWholeCharactersWithinItsLimit) {
    open("Controls");
    TextInput& field = *find("nameInput")->get<TextInput>();
    field.setText("");
    field.maxLength = 6;
    // The field has no focus yet, so this must be lost.
    type("unheard");
    tap("nameInput");

    type("añ😀z");
    press(Key::Left);
    press(Key::Backspace);
    // After the Backspace "añz" is left with the caret before the z, which leaves room for three
    // characters of the six. The paste fills it with "<b>", and the line break, the control
    // character and "long" are dropped.
    stage().input().paste("<b>\n\x01long");
    press(Key::Home);
    // At the start there is nothing to delete, so the text must stay as it is.
    press(Key::Backspace);
    EXPECT_EQ(field.text(), "añ<b>z");
    // The label shows the typed tag as text instead of turning bold.
    EXPECT_EQ(textOf("nameInput/text"), "añ<b>z");

    tap("notesInput");
    press(Key::End);
    press(Key::Enter);
    EXPECT_FALSE(field.focused());
    EXPECT_TRUE(find("notesInput")->get<TextInput>()->text().ends_with("long.\n"));
}

TEST_F(ControlsScene, SelectAllIsReplacedByWhatIsTypedAndTheCountShowsTheLimit) {
    open("Controls");
    TextInput& field = *find("nameInput")->get<TextInput>();
    field.maxLength = 10;
    // Eleven characters, so the last is cut to fit the limit of ten.
    field.setText("Player 1234");
    EXPECT_EQ(textOf("nameInput/counter"), "10/10");
    const Color full = find("nameInput/counter")->get<Text>()->color;
    tap("nameInput");

    press(Key::SelectAll);
    EXPECT_TRUE(isShown("nameInput/selection"));
    type("Ada");
    EXPECT_EQ(field.text(), "Ada");
    EXPECT_FALSE(isShown("nameInput/selection"));
    EXPECT_EQ(textOf("nameInput/counter"), "3/10");
    EXPECT_NE(find("nameInput/counter")->get<Text>()->color, full);

    press(Key::Home);
    type("<");
    press(Key::End);
    type(">");
    EXPECT_EQ(field.text(), "<Ada>");

    press(Key::SelectAll);
    // Drops the selection and leaves the caret at the end, so the next character is added instead
    // of replacing everything.
    press(Key::Right);
    type("!");
    EXPECT_EQ(field.text(), "<Ada>!");
    press(Key::SelectAll);
    press(Key::Backspace);
    EXPECT_EQ(field.text(), "");
    // An empty field has nothing to select.
    press(Key::SelectAll);
    EXPECT_FALSE(field.allSelected());
}

TEST_F(ControlsScene, OneTabIsAlwaysOnAndTheSliderStopsAtItsEnds) {
    open("Controls");
    tap("twoTab");
    // A second tap on the chosen tab must not switch it off.
    tap("twoTab");
    EXPECT_TRUE(isShown("twoTab/selectedImg"));
    EXPECT_FALSE(isShown("oneTab/selectedImg"));

    // Pulls the knob far beyond the track, so the value must stop at its upper end.
    drag("slider/knob", {900, 300});
    EXPECT_EQ(find("slider")->get<Slider>()->value(), 100);
}

} // namespace
} // namespace spotkick::test
