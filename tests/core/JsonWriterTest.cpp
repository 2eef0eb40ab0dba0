/*
 * Holds the direct writer, jsonText, to the text that comes from building a tree with toJson and
 * dumping it. Shipment gathers many kinds of field, and three shipments fill them with defaults,
 * extremes and awkward texts. The tree is the reference throughout, so a new kind of field is
 * covered once it is described in Shipment and given a telling value.
 */
#include "core/JsonWriter.h"

#include <gmock/gmock.h>

#include <limits>

namespace spotkick {

namespace {

BOOST_DEFINE_ENUM_CLASS(Shape, Round, Square)

struct Parcel {
    using Kinds = KindList<struct Letter, struct Box>;
    virtual ~Parcel() = default;
    // Follows the order of Kinds: a Letter keeps 0 and box() sets 1.
    int type = 0;
    std::optional<std::string> note;
};
BOOST_DESCRIBE_STRUCT(Parcel, (), (type, note))

struct Letter : Parcel {
    std::string text;
};
BOOST_DESCRIBE_STRUCT(Letter, (Parcel), (text))

struct Box : Parcel {
    // In a map a box is keyed by the number of its shape behind this prefix, so Square gives "b1".
    static constexpr MapKey mapKey{"shape", "b"};
    Shape shape{};
    float weight = 0;
    double volume = 0;
};
BOOST_DESCRIBE_STRUCT(Box, (Parcel), (shape, weight, volume))

// Only numbers, bools and enumerations, which the writer writes in one piece.
struct Seal {
    bool isBroken = false;
    Shape shape{};
};
BOOST_DESCRIBE_STRUCT(Seal, (), (isBroken, shape))

struct Label {
    static constexpr MapKey mapKey{"shape", "l"};
    Shape shape{};
    int copies = 0;
    unsigned long long code = 0;
    Seal seal;
};
BOOST_DESCRIBE_STRUCT(Label, (), (shape, copies, code, seal))

struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

struct Shipment {
    long long number = 0;
    unsigned long long code = 0;
    bool isUrgent = false;
    std::optional<int> floor;
    // Has three states: empty, holding an empty optional, and holding a number. The three
    // shipments take one each.
    std::optional<std::optional<int>> gate;
    Polymorphic<Parcel> first;
    Polymorphic<Parcel> missing;
    std::vector<Polymorphic<Parcel>> parcels;
    OrderedMap<Shape, Box> boxes;
    OrderedMap<std::string, std::optional<int>> counts;
    std::vector<std::vector<int>> grid;
    Json extra;
    Label label;
    OrderedMap<Shape, Label> labels;
    Nothing nothing;
};
BOOST_DESCRIBE_STRUCT(Shipment, (),
                      (number, code, isUrgent, floor, gate, first, missing, parcels, boxes, counts, grid, extra, label,
                       labels, nothing))

Letter letter(std::string text) {
    Letter letter;
    letter.text = std::move(text);
    return letter;
}

Box box(Shape shape, float weight, double volume) {
    Box box;
    box.type = 1;
    box.shape = shape;
    box.weight = weight;
    box.volume = volume;
    return box;
}

// Texts that the writer must escape exactly as the library does, broken UTF-8 included.
const std::vector<std::string> kTexts{
    "",
    "plain",
    "say \"hi\" \\ back/slash",
    std::string("\0\x01\x08\t\n\x0b\x0c\r\x1f\x7f", 10),
    "Türkçe ağaç ışık, Português ação",
    "emoji ⚽🏆 and 𝄞",
    "\xff",
    "cut \xe2\x82",
    "stray \x80\x80 continuation",
    "overlong \xc0\xaf",
    "overlong \xe0\x80\xaf",
    "overlong \xf0\x8f\xbf\xbf",
    "surrogate \xed\xa0\x80",
    "past the end \xf4\x90\x80\x80",
    "highest \xf4\x8f\xbf\xbf and \xef\xbf\xbf",
    "mixed \xc3\xa7\xc3 then ok",
    "\xf0\x9f\x8f",
};

TEST(JsonWriter, WritesWhatTheTreeWritesForEveryKindOfField) {
    // The first shipment is left as it is, to cover defaults and empty containers.
    std::vector<Shipment> shipments(3);
    shipments[1].number = std::numeric_limits<long long>::min();
    shipments[1].code = std::numeric_limits<unsigned long long>::max();
    shipments[1].isUrgent = true;
    shipments[1].floor = -3;
    // Fills only the outer optional; the inner one stays empty.
    shipments[1].gate.emplace();
    shipments[1].first = letter("first");
    // The empty element stands between two full ones, so its null needs a comma on both sides.
    // 0.1f is not the double 0.1, so the digits show how a float is widened.
    shipments[1].parcels = {letter("a"), Polymorphic<Parcel>{}, box(Shape::Square, 0.1f, 1e300)};
    // The zero must keep its minus sign, and a third has no exact form, so both writers must stop
    // at the same digit.
    shipments[1].boxes[Shape::Round] = box(Shape::Round, -0.0f, 1.0 / 3);
    // JSON has no number for NaN, so the writer must put what the library puts in its place.
    shipments[1].boxes[Shape::Square] = box(Shape::Square, 3.4e38f, std::numeric_limits<double>::quiet_NaN());
    shipments[1].counts = {{"none", std::nullopt}, {"x\"y", 2}};
    shipments[1].grid = {{}, {1, 2}};
    shipments[1].extra = Json::parse(R"({"a":[1,2.5,"é"],"b":null})");
    shipments[1].label = {Shape::Square,
                          std::numeric_limits<int>::min(),
                          std::numeric_limits<unsigned long long>::max(),
                          {true, Shape::Square}};
    // Only copies is named, so the record's own shape stays Round although it is stored under
    // Square. The next entry is stored under -7, which is no enumerator, while its record says
    // Square. Both writers must choose the same keys even so.
    shipments[1].labels[Shape::Square] = {.copies = std::numeric_limits<int>::max()};
    shipments[1].labels[static_cast<Shape>(-7)] = shipments[1].label;
    shipments[2].number = std::numeric_limits<long long>::max();
    shipments[2].gate = 4;
    shipments[2].first = box(Shape::Round, 1e-7f, 123456789012345678.0);
    // A string with a broken byte inside a ready-made Json value, which must be escaped like any
    // other text.
    shipments[2].extra = "\xfe text";
    for (const std::string& text : kTexts) {
        shipments[2].parcels.push_back(letter(text));
        // The same text serves as a value above and as a key here, since keys need escaping too.
        shipments[2].counts[text] = 1;
    }

    for (const Shipment& shipment : shipments)
        EXPECT_EQ(jsonText(shipment), dumpJson(toJson(shipment)));
    // The whole list adds the outer brackets and the commas between records.
    EXPECT_EQ(jsonText(shipments), dumpJson(toJson(shipments)));
}

TEST(JsonWriter, EscapesEachTextAsTheLibraryDoes) {
    for (const std::string& text : kTexts)
        EXPECT_EQ(jsonText(text), dumpJson(Json(text))) << testing::PrintToString(text);
}

TEST(JsonWriter, WritesNullForWhatHoldsNothing) {
    EXPECT_EQ(jsonText(std::optional<int>{}), "null");
    EXPECT_EQ(jsonText(Polymorphic<Parcel>{}), "null");
    EXPECT_EQ(jsonText(std::vector<std::optional<int>>{std::nullopt, 1}), "[null,1]");
}

TEST(JsonWriter, LeavesOutOneFieldOfOneKindOfRecord) {
    Shipment shipment;
    // The box is held as a Parcel, so leaving out its weight must work through the base as well as
    // in the map below.
    shipment.first = box(Shape::Round, 1, 2);
    shipment.boxes[Shape::Square] = box(Shape::Square, 3, 4);
    shipment.labels[Shape::Round].copies = 2;

    Json expected = toJson(shipment);
    expected["first"].erase("weight");
    expected["boxes"]["b1"].erase("weight");
    EXPECT_EQ(jsonText(shipment, LeavingOut<&Box::weight>{}), dumpJson(expected));

    // Built afresh, because the tree above has already lost its weights, which this call must
    // write.
    expected = toJson(shipment);
    expected["label"].erase("copies");
    expected["labels"]["l0"].erase("copies");
    EXPECT_EQ(jsonText(shipment, LeavingOut<&Label::copies>{}), dumpJson(expected));
}

} // namespace

} // namespace spotkick
