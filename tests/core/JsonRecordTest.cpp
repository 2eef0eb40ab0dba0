/*
 * Reads JSON into described records and maps of them, and checks what bad input leaves behind. The
 * plain functions keep a field's old value and log an error, while a strict reader gathers its
 * problems with the path to each.
 */
#include "core/JsonRecord.h"

#include "tests/support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace spotkick {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large)

struct Crate {
    // Names the field that keys a map of crates, and the prefix of its written key: id 9 becomes
    // "c9".
    static constexpr MapKey mapKey{"id", "c"};
    int id = 0;
    Size size{};
    std::string label = "plain";
    bool requires_ = false;
    std::optional<int> weight;
    std::vector<int> marks{7};
};
BOOST_DESCRIBE_STRUCT(Crate, (), (id, size, label, requires_, weight, marks))

TEST(JsonRecord, AValueOfTheWrongTypeLeavesItsFieldAndIsLogged) {
    // 4294967296 is 2^32, which cut to 32 bits would equal the default id of 0, so the log count
    // is what shows that it was refused.
    for (const char* text :
         {R"({"id":"3"})", R"({"id":1.5})", R"({"id":4294967296})", R"({"id":null})", R"({"size":2})", R"({"label":5})",
          R"({"requires":1})", R"({"weight":[]})", R"({"marks":3})", "[1]"}) {
        const LoggedErrors errors;
        EXPECT_EQ(toJson(fromJson<Crate>(parseJson(text))), toJson(Crate{})) << text;
        EXPECT_EQ(errors.lines.size(), 1u) << text;
    }
}

TEST(JsonRecord, AMapIsKeyedByItsRecordsUpdatedInPlaceAndWrittenInOrder) {
    auto crates = fromJson<OrderedMap<int, Crate>>(parseJson(R"([{"id":9,"label":"nine"},{"id":2,"spare":0}])"));
    const Crate* nine = crates.find(9);

    // The key "any" has no say: the id inside picks the entry. The label stays "nine" because the
    // text does not mention it, and marks takes the values of an object as it would those of a
    // list.
    EXPECT_TRUE(readJson(parseJson(R"({"any":{"id":9,"size":1,"marks":{"a":1,"b":2}}})"), crates));

    EXPECT_EQ(crates.find(9), nine);
    EXPECT_EQ(dumpJson(toJson(crates)), R"({"c9":{"id":9,"size":1,"label":"nine","requires":false,"marks":[1,2]},)"
                                        R"("c2":{"id":2,"size":0,"label":"plain","requires":false,"marks":[7]}})");
}

TEST(JsonRecord, AStrictReaderNamesTheEntryAtFault) {
    JsonReader reader(JsonReader::Strictness::Strict);
    std::vector<Crate> crates;
    reader.read(parseJson(R"([{}, {"lable":"x","marks":[1,"2"]}])"), crates);
    EXPECT_THAT(reader.problems(), ElementsAre("1: unknown key \"lable\"", HasSubstr("1/marks/1: expected")));
}

TEST(JsonRecord, BrokenOrBottomlessTextParsesAsNull) {
    EXPECT_TRUE(parseJson("{\"a\":").is_null());
    // Well formed, but nested 100,000 deep. The next check has its brackets inside a string,
    // behind an escaped quote, where they must not count as depth.
    EXPECT_TRUE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')).is_null());
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(100, '[') + '"').is_string());
}

} // namespace

} // namespace spotkick
