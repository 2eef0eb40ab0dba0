/*
 * Seats members on season boards, ranks them among computed bots and works out how a finished
 * season changes their level. A member first gets a key from seat(), and that key then leads to
 * the stored rows through pathOf(). Reading goes from ranked(), which adds bots and sorts, through
 * standings(), which adds names and ranks, to standingOf(), which picks one row and judges it. Bot
 * rows come from a fixed seed and the clock, so they need no storage.
 */
#include "server/seasons/SeasonBoards.h"

#include "foundation/model/BotNames.h"
#include "foundation/model/BotRowId.h"
#include "foundation/text/TimeFormat.h"
#include "server/functions/Call.h"

namespace spotkick::server {

using namespace model;

namespace {

using Rows = std::vector<BoardRow>;

/// Bots have played this share of their matches when a season begins, so that no board starts at all zeros.
constexpr float kHeadStart = 0.15f;
constexpr float kLeastKeenness = 0.1f;
// Bounds of the share of its matches that a bot wins.
constexpr float kWorstWinRate = 0.3f;
constexpr float kBestWinRate = 0.7f;
// One in this many of the matches that a bot does not win is a draw.
constexpr int kOneDrawIn = 4;
constexpr int kBotLogoCount = 10;
constexpr int kBotFansPerLevel = 1500;
/// Season names are drawn from this many; each bot of a board has a stretch of its own to draw from.
constexpr int kBotNameRange = 150;

} // namespace

BoardKey SeasonBoards::seat(const std::string& id, int level) {
    const SeasonPeriod period = settings().periodAt(call.now()).value();
    int& openBoard =
        call.store().edit<int>(fmt::format("seasons/{}/{}/{}/open", enumName(type), period.startTime, level));
    BoardKey key{period.startTime, period.endTime, level, openBoard};
    // With a limit of 50, the 51st member finds 50 rows, so the counter moves on and the new board
    // takes its number. The counter is a reference into the store, so later members start at that
    // board.
    if (std::ssize(call.store().edit<Rows>(pathOf(key))) >= settings().memberLimit)
        key.colm = ++openBoard;
    row(key, id);
    return key;
}

// Finds the row by id or adds one with just its id and place, leaving name and card to the caller.
// The reference points into a vector, so adding another member to the same board can invalidate
// it.
BoardRow& SeasonBoards::row(const BoardKey& key, const std::string& id) {
    Rows& rows = call.store().edit<Rows>(pathOf(key));
    if (const auto found = std::ranges::find(rows, id, &BoardRow::id); found != rows.end())
        return *found;
    BoardRow& added = rows.emplace_back();
    added.id = id;
    added.type = type;
    added.level = key.level;
    added.colm = key.colm;
    return added;
}

std::vector<BoardRow> SeasonBoards::standings(const BoardKey& key) {
    BotNames names(call.catalogue().botNames);
    const auto nameOf = [&](const BoardRow& row) {
        return row.isBot()
                   ? names.seasonName(row.botNameIndex, key.level, key.colm) + (type == SeasonType::Clubs ? " Utd" : "")
                   : row.name;
    };
    // The second before this season began lies in the previous one. Its board of the same level
    // and number supplies the champion, who is a bot if no member was ranked first there.
    const SeasonPeriod before = settings().periodAt(key.startTime - 1).value();
    const std::string champion = nameOf(ranked({before.startTime, before.endTime, key.level, key.colm}).front());

    Rows rows = ranked(key);
    for (int rank = 0; BoardRow & row : rows) {
        row.name = nameOf(row);
        // Ranks count from 0, so the leader has rank 0.
        row.rank = rank++;
        row.champName = champion;
    }
    return rows;
}

// Gives an empty row if the id is not on the board. While the season runs, the result is left
// unset.
BoardRow SeasonBoards::standingOf(const BoardKey& key, const std::string& id) {
    const Rows rows = standings(key);
    const auto found = std::ranges::find(rows, id, &BoardRow::id);
    if (found == rows.end())
        return {};
    BoardRow own = *found;
    if (key.hasEnded(call.now())) {
        own.seasonResult = settings().resultAt(own.rank);
        // Nobody falls from the lowest level, and nobody moves without having played.
        if (own.matchCount == 0 || (own.seasonResult == SeasonResult::Relegate && own.level == 0))
            own.seasonResult = SeasonResult::Stays;
    }
    return own;
}

// Promotion gives a step of 1, relegation -1 and anything else 0. With five levels, a promotion
// from level 4 would give 5 and is held at 4.
int SeasonBoards::levelAfter(const BoardRow& finished) const {
    const int step =
        (finished.seasonResult == SeasonResult::Promote) - (finished.seasonResult == SeasonResult::Relegate);
    return std::clamp(finished.level + step, 0, settings().levelCount - 1);
}

SeasonState SeasonBoards::stateOf(const BoardKey& key) const {
    return {.seasonType = type,
            .status = SeasonStatus::Available,
            .startTime = key.startTime,
            .startMonthlyDate = ConvertFromUnixTimestamp(key.startTime).day};
}

const SeasonSettings& SeasonBoards::settings() const {
    return call.catalogue().seasonSettings(type);
}

std::string SeasonBoards::pathOf(const BoardKey& key) const {
    return fmt::format("seasons/{}/{}/{}/{}", enumName(type), key.startTime, key.level, key.colm);
}

// Works on a copy, so the bots never reach the store. Bots are numbered from 0 until the board is
// full, so each new member displaces the bot with the highest number. The stable sort keeps
// members ahead of bots with equal points.
std::vector<BoardRow> SeasonBoards::ranked(const BoardKey& key) {
    const Rows* members = call.store().peek<Rows>(pathOf(key));
    Rows rows = members ? *members : Rows{};
    for (int number = 0; std::ssize(rows) < settings().memberLimit; ++number)
        rows.push_back(bot(key, number));
    std::ranges::stable_sort(rows, std::greater(), &BoardRow::points);
    return rows;
}

// The draws below must keep their order, since each one depends on those before it. Only the
// elapsed time varies between calls, so a bot keeps its keenness, win rate and name while its
// matches add up.
BoardRow SeasonBoards::bot(const BoardKey& key, int number) const {
    Random random(0);
    for (const int ingredient : {key.startTime, key.level, key.colm, static_cast<int>(type), number})
        random = Random(random.next() + static_cast<std::uint64_t>(ingredient));

    const SeasonScoring& scoring = call.catalogue().seasonScoring;
    const BotPace& pace = type == SeasonType::Users ? scoring.userBotPace : scoring.clubBotPace;
    // Held at 1 after the end, which freezes the bot's final score. Halfway through, a bot has
    // played about 0.575 of its pace, times its keenness.
    const float elapsed =
        std::clamp(static_cast<float>(call.now() - key.startTime) / (key.endTime - key.startTime), 0.0f, 1.0f);
    const float played = (kHeadStart + (1 - kHeadStart) * elapsed) * random.range(kLeastKeenness, 1.0f);
    // With 50 members each bot has 3 names, and the stretch of bot 4 starts at 12. At least one
    // name is kept for boards larger than the range.
    const int namesEach = std::max(1, kBotNameRange / settings().memberLimit);

    BoardRow row;
    row.id = fmt::format("{}{}", kBotIdPrefix, number);
    row.type = type;
    row.level = key.level;
    row.colm = key.colm;
    row.matchCount = static_cast<int>(played * (pace.matches + pace.matchesPerLevel * key.level));
    row.win = static_cast<int>(row.matchCount * random.range(kWorstWinRate, kBestWinRate));
    // For example, 46 matches with 23 wins leave 23, of which 23 / 4 = 5 are draws and 18 are
    // lost.
    const int draws = (row.matchCount - row.win) / kOneDrawIn;
    row.lost = row.matchCount - row.win - draws;
    row.points = row.win * scoring.pointsForWin + draws * scoring.pointsForDraw;
    row.fans = random.range(0, kBotFansPerLevel * (key.level + 1));
    row.logo = random.range(0, kBotLogoCount);
    row.botNameIndex = number * namesEach + random.range(0, namesEach);
    return row;
}

} // namespace spotkick::server
