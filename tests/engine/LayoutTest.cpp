/*
 * Builds node trees from XML text and checks their rectangles, texts and logged errors. A test
 * writes its pieces and styles first and then calls load(), which puts the text on disk, reads it
 * through a new library and steps the stage, so the checks see a finished layout. Expected
 * rectangles are in layout units, with the origin in the middle of the window and y pointing up.
 */
#include "engine/layout/Layout.h"
#include "core/Files.h"
#include "core/TempFolder.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Text.h"
#include "tests/support/StageTest.h"

namespace spotkick::test {
namespace {

class Layouts : public StageTest {
protected:
    void write(const std::string& path, std::string_view xml) {
        ASSERT_TRUE(replaceFile(folder.path() + "/" + path + ".xml", xml));
    }
    Node& load(std::string_view xml) {
        write("sample", xml);
        // A library made for this call finds the files written just before it. It ends with the
        // call, while the node is still used afterwards.
        LayoutLibrary library(folder.path() + "/");
        Node& node = loadLayout(library, "sample", root());
        step();
        return node;
    }
    Rect rectOf(std::string_view name) { return root().find(name)->globalRect(); }

    TempFolder folder;
};

TEST_F(Layouts, ControlsKeepToTheirEdgesInEveryWindowShape) {
    load(R"(<Node size="*">
              <Node name="corner" anchor="top-right" at="-20 -10" size="100 50"/>
              <Node name="band" anchor="bottom" size="* 80" margin="30 0 10 0"/>
            </Node>)");
    // Pairs a window size with the top right corner in layout units. At least 1920 by 1080 units
    // stay visible: 960x720 gets extra height, and 2560x1080 gets extra width, 1280 units to each
    // side.
    const std::pair<Vec2, Vec2> shapes[] = {
        {{960, 540}, {960, 540}}, {{960, 720}, {960, 720}}, {{2560, 1080}, {1280, 540}}};
    for (const auto& [window, edge] : shapes) {
        stage().setWindowSize(window);
        EXPECT_EQ(rectOf("corner"), (Rect{edge - Vec2{120, 60}, edge - Vec2{20, 10}}));
        EXPECT_EQ(rectOf("band"), (Rect{{30 - edge.x, -edge.y}, {edge.x - 10, 80 - edge.y}}));
    }
}

TEST_F(Layouts, RowsColumnsAndGridsDoTheArithmeticAndFollowChanges) {
    load(R"(<Column name="column" size="400 auto" gap="10" padding="20" anchor="top">
              <Row size="* 50" gap="10">
                <Node name="fixed" size="100 50"/>
                <Node name="rest" size="*"/>
              </Row>
              <Grid columns="2" cell="40 30">
                <Node/><Node/><Node name="third"/>
              </Grid>
            </Column>)");
    // The height adds up as 20 + 50 + 10 + 60 + 20 = 160, because three cells in two columns need
    // two grid rows of 30.
    EXPECT_EQ(rectOf("column").size(), (Vec2{400, 160}));
    EXPECT_EQ(rectOf("rest"), (Rect{{-70, 470}, {180, 520}}));
    // The third cell is alone in its row and centred there, so x is 0, and y is 540 - 20 - 50 - 10
    // - 30 - 15 = 415.
    EXPECT_EQ(rectOf("third").centre(), (Vec2{0, 415}));

    root().find("fixed")->setActive(false);
    step();
    // An inactive node gives up its gap as well as its width: 400 - 2 * 20 = 360, not 350.
    EXPECT_EQ(rectOf("rest").size().x, 360);
}

TEST_F(Layouts, PiecesTakeArgumentsStylesAndChildren) {
    write("view/style/all", R"(<Styles><Style name="wide" size="300 20" opacity="0.5"/></Styles>)");
    write("view/piece/Box", R"(<Piece word="none" extra="">
                                 <Node size="1">
                                   <Text name="txt" text="a {word}"/>
                                   <Node if="{extra}" name="extra"/>
                                   <Node name="holder"><Slot/></Node>
                                 </Node>
                               </Piece>)");
    const Node& box = load(R"(<Box word="ball" style="wide" opacity="0.25"><Box name="inner" extra="true"/></Box>)");

    // The style beats the size on the piece's own node, and an attribute on the tag beats the
    // style, so opacity is 0.25 and not 0.5.
    EXPECT_EQ(box.size(), (Vec2{300, 20}));
    EXPECT_EQ(box.opacity, 0.25f);
    EXPECT_EQ(box.childCount(), 2);
    // Arguments do not pass down into a nested piece: the inner box falls back to the default
    // word.
    EXPECT_EQ(textOf("holder/inner/txt"), "a none");
    EXPECT_EQ(box.child(0).get<Text>()->text(), "a ball");
    EXPECT_TRUE(isShown("inner/extra"));
}

TEST_F(Layouts, FaultsAreErrorsWithFileAndLine) {
    write("view/piece/Loop", "<Piece><Node><Loop/></Node></Piece>");
    const std::pair<const char*, const char*> faults[] = {
        {"<Node>\n<Node>\n</Nod>", "sample.xml:3: "},
        {"<Node>\n<Imag/></Node>", "sample.xml:2: no component or piece is named \"Imag\""},
        {"<Node>\n\n<Image picture='nowhere'/></Node>", "sample.xml:3: picture=\"nowhere\""},
        {"<Node size='1 x'/>", "sample.xml:1: size="},
        {"<Node at='1 2 3'/>", "sample.xml:1: at="},
        {"<Text colour='#FFF'/>", "sample.xml:1: unknown attribute \"colour\""},
        {"<Node style='odd'/>", "sample.xml:1: unknown style"},
        {"<Node>\n<Slider/></Node>", "sample.xml:2: no child"},
        {"<Loop/>", "Loop.xml:1: no component"},
    };
    for (const auto& [xml, error] : faults) {
        // A faulty text still yields a node, and destroying it keeps one case's nodes out of the
        // next.
        load(xml).destroy();
        expectError(error);
    }
}

TEST_F(Layouts, TextWrapsThenShrinksThenIsCutAndNeverLeavesItsRectangle) {
    Text& text = *load(R"(<Text size="300 110" fontSize="40" wrap="true" align="top-left"/>)").get<Text>();
    const auto endOf = [&](std::string words) {
        text.setText(std::move(words));
        const Vec2 end = text.caretPosition(text.text().size());
        EXPECT_TRUE(text.node().rect().grown(1).contains(end)) << text.text();
        return end;
    };
    const float firstLine = endOf("short").y;
    // A line is 48 high at font size 40, so two of them (96) fit into the height of 110 without
    // shrinking.
    EXPECT_NEAR(endOf("two lines of some words").y, firstLine - 48, 0.1f);

    endOf("far more words than two lines of this size could ever hold");
    EXPECT_FALSE(text.cutShort());
    endOf(std::string(400, 'W'));
    EXPECT_TRUE(text.cutShort());
}

} // namespace
} // namespace spotkick::test
