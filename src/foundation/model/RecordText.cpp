/*
 * Converts records to and from JSON text, keeping the JSON headers out of the callers. The
 * template bodies exist only here, so each record type needs its own line in the list at the end;
 * using a type without one fails at link time.
 */
#include "foundation/model/RecordText.h"

#include "core/JsonWriter.h"
#include "core/Log.h"
#include "foundation/model/AISettings.h"
#include "foundation/model/Chest.h"
#include "foundation/model/Club.h"
#include "foundation/model/Friend.h"
#include "foundation/model/UserBanRecord.h"

namespace spotkick::model {

template <class Record>
Record fromJsonText(std::string_view text) {
    const Json json = parseJson(text);
    // Only the size is logged, not the content. The null value still goes on to fromJson, so the
    // caller gets a record either way.
    if (json.is_null())
        log::error("fromJsonText got a text of {} bytes that is no JSON", text.size());
    return fromJson<Record>(json);
}

template <class Record>
std::string toJsonText(const Record& record) {
    return jsonText(record);
}

// From {"url":"a","n":5}, "url" gives a without quotes and "n" gives 5. A boolean, list or object
// member gives an empty text.
std::string jsonTextMember(std::string_view objectText, std::string_view name) {
    // Kept in a named variable because `member` is a reference that may point into it.
    const Json object = parseJson(objectText);
    const Json& member = jsonMember(object, name);
    if (member.is_string())
        return member.get<std::string>();
    return member.is_number() ? dumpJson(member) : "";
}

// Instantiates both directions for one type. The closing semicolon comes from the place of use.
#define SPOTKICK_RECORD_TEXT(Record)                                                                                   \
    template Record fromJsonText<Record>(std::string_view);                                                            \
    template std::string toJsonText<Record>(const Record&)

SPOTKICK_RECORD_TEXT(AISettings);
SPOTKICK_RECORD_TEXT(Chest);
// A list is a type of its own and is not covered by the line for its element.
SPOTKICK_RECORD_TEXT(std::vector<Chest>);
SPOTKICK_RECORD_TEXT(Club);
SPOTKICK_RECORD_TEXT(std::vector<Club>);
SPOTKICK_RECORD_TEXT(ClubInfo);
SPOTKICK_RECORD_TEXT(Friend);
SPOTKICK_RECORD_TEXT(TeamInfoData);
SPOTKICK_RECORD_TEXT(UserBanRecord);

} // namespace spotkick::model
