#include "online/canned/CannedPeople.h"

#include "foundation/text/TimeFormat.h"

#include <fmt/core.h>

namespace spotkick::net::canned {

using namespace model;

namespace {

constexpr struct {
    const char* name;
    int fans, avatarId, avatarLevel, stadId;
} kPeople[] = {
    {"Rocket Rovers", 3320, 5, 3, 21},    {"Marta10", 5120, 9, 4, 22},        {"Şimşek Gücü", 2890, 6, 3, 21},
    {"Los Cóndores", 7480, 13, 2, 23},    {"Nutmeg Ninjas", 1960, 10, 2, 22}, {"João Foguete", 4270, 7, 4, 20},
    {"Wandering Wombats", 980, 3, 3, 21}, {"Top Bins", 2340, 8, 2, 22},       {"Ayla", 760, 2, 2, 20},
    {"Captain Curve", 12650, 16, 3, 25},  {"Golazo", 1430, 4, 5, 21},         {"Sunday Legs", 420, 1, 2, 20},
    {"Panenka Pete", 3010, 11, 2, 22},    {"Estrela Azul", 1780, 12, 1, 21},  {"The Wall", 2650, 3, 6, 22},
    {"Mini Volley", 890, 2, 3, 20},       {"Kuzey Yıldızı", 6110, 14, 2, 23}, {"Offside Owls", 3880, 15, 1, 22},
    {"La Chispa", 2120, 6, 2, 21},        {"Extra Time", 1540, 7, 2, 20},
};
constexpr int kPeopleCount = std::size(kPeople);
constexpr int kStranger = 16;
constexpr int kLogoCount = 10;

/// The roles of a club's members, who are people with consecutive numbers.
constexpr ClubMemberRole kRoles[] = {ClubMemberRole::Captain, ClubMemberRole::ViceCaptain,    ClubMemberRole::Member,
                                     ClubMemberRole::Member,  ClubMemberRole::Member,         ClubMemberRole::Member,
                                     ClubMemberRole::Member,  ClubMemberRole::MemberCandidate};
constexpr int kMemberCount = std::size(kRoles);
constexpr int kMemberLimit = 30;
constexpr int kApplicants[] = {14, 15};

constexpr struct {
    const char *name, *tag, *slogan;
    int logo;
    bool isPrivate;
} kClubs[] = {
    {"Harbour Hawks", "HAWK", "Shoot first, celebrate loudly.", 4, true},
    {"Golden Boots", "BOOT", "Daily players, friendly chat.", 11, false},
    {"Crossbar Crew", "BAR", "So close, every time!", 7, false},
    {"Anadolu Aslanları", "ASLN", "Son düdüğe kadar.", 19, true},
    {"Furia Roja Club", "FURIA", "¡Siempre al ataque!", 2, false},
    {"Samba Stars", "SAMBA", "Jogo bonito, todo dia.", 23, false},
    {"Midnight Mavericks", "MID", "We play when you sleep.", 15, true},
    {"Bench Warmers", "BNCH", "Everyone is welcome here.", 28, false},
    {"Corner Kings", "KING", "Bend it and believe.", 9, false},
    {"Polar Pressers", "POLAR", "Cold feet, hot shots.", 26, false},
};

std::string userIdOf(int person) {
    return fmt::format("player{}", person);
}

std::string clubIdOf(int index) {
    return fmt::format("club{}", index);
}

TeamStats statsFor(int matches) {
    const int wins = matches * 11 / 20;
    const int draws = matches / 6;
    return {.wins = wins,
            .goals = matches * 5 / 2,
            .matchCount = matches,
            .loses = matches - wins - draws,
            .rivalGoals = matches * 3 / 2,
            .draws = draws,
            .seasonWins = matches / 50,
            .matchHistory = "2,0,1,2,2"};
}

ClubMember memberOf(int person, ClubMemberRole role) {
    const TeamInfoData card = team(person);
    const int wins = 9 - person % 8;
    return {.role = role,
            .userId = card.userId,
            .userdb = card.userdb,
            .name = card.name,
            .avatarId = card.avatarId,
            .lastActiveTime = kNow - person * person * kSecondsPerHour,
            .joinTime = kNow - (kPeopleCount - person) * kSecondsPerDay,
            .fans = card.fans,
            .userLogo = card.userLogo,
            .seasonRecord = {card.userId, 3 * wins + 1, wins + 3, 25 * wins, wins, 2}};
}

std::vector<ClubFeedItem> clubFeed() {
    const auto item = [](ClubFeedItemType type, int person, int hoursAgo, std::string_view more = {}) {
        return ClubFeedItem{
            type, fmt::format(R"({{"name":"{}","logo":{}{}}})", kPeople[person].name, team(person).userLogo, more),
            kNow - hoursAgo * kSecondsPerHour};
    };
    return {item(ClubFeedItemType::MemberKick, 19, 50),
            item(ClubFeedItemType::MemberLeave, 18, 30),
            item(ClubFeedItemType::MemberJoin, 7, 20),
            item(ClubFeedItemType::MatchOver, 2, 6, R"(,"score":1,"rivalName":"The Wall","rivalScore":2)"),
            item(ClubFeedItemType::MatchOver, 1, 3, R"(,"score":2,"rivalName":"Golazo","rivalScore":2)"),
            item(ClubFeedItemType::MatchOver, kSelf, 1, R"(,"score":4,"rivalName":"La Chispa","rivalScore":1)")};
}

/// A board on which number 0 is third. `describe` names the row of one number.
template <class Row>
std::vector<Row> board(SeasonType type, int size, int winsPerRank, void (*describe)(Row&, int)) {
    constexpr int kOwnRank = 2;
    std::vector<Row> rows(size);
    for (int rank = 0; rank < size; ++rank) {
        Row& row = rows[rank];
        describe(row, (rank - kOwnRank + size) % size);
        row.type = type;
        row.level = kSeasonLevel;
        row.colm = 0;
        row.rank = rank;
        row.win = (size - rank) * winsPerRank;
        row.lost = 1 + rank % 4;
        row.matchCount = row.win + row.lost + rank % 3;
        row.points = 3 * row.win + rank % 3;
    }
    for (Row& row : rows)
        row.champName = rows[1].name;
    return rows;
}

} // namespace

const Catalogue& catalogue() {
    static const Catalogue loaded = Catalogue::load();
    return loaded;
}

const ChestModel& chestModel(int id) {
    const ChestModel* found = catalogue().chests.find(id);
    return found ? *found : catalogue().chests.begin()->second;
}

TeamInfoData team(int person) {
    const auto& row = kPeople[person];
    return {.name = row.name,
            .userId = userIdOf(person),
            .userdb = "users",
            .fans = row.fans,
            .level = catalogue().levelByFans(row.fans),
            .avatarId = row.avatarId,
            .avatarLevel = row.avatarLevel,
            .stadId = row.stadId,
            .stats = statsFor(row.fans / 28),
            .clubTag = isInOwnClub(person) ? kClubs[kOwnClub].tag : "",
            .clubLogo = isInOwnClub(person) ? kClubs[kOwnClub].logo : -1,
            .userLogo = (person + 3) % kLogoCount};
}

Friend friendOf(int person) {
    const TeamInfoData card = team(person);
    return {.name = card.name, .userId = card.userId, .userdb = card.userdb, .logo = card.userLogo, .fans = card.fans};
}

int personOf(std::string_view userId) {
    for (int person = 0; person < kPeopleCount; ++person)
        if (userIdOf(person) == userId)
            return person;
    return kStranger;
}

int clubCount() {
    return std::size(kClubs);
}

Club club(int index) {
    const auto& row = kClubs[index];
    Club made{.info = {.id = clubIdOf(index),
                       .name = row.name,
                       .logo = row.logo,
                       .slogan = row.slogan,
                       .tag = row.tag,
                       .creationTime = kNow - 40 * kSecondsPerDay,
                       .lastActiveTime = kNow - kSecondsPerHour,
                       .memberLimit = kMemberLimit,
                       .memberCount = kMemberCount,
                       .isPrivate = row.isPrivate},
              .stats = statsFor(420 - 30 * index),
              .clubSeason = {.level = kSeasonLevel}};
    int person = index == kOwnClub ? kSelf : kMemberCount + index % 4;
    for (const ClubMemberRole role : kRoles) {
        made.info.fans += kPeople[person].fans;
        made.members[userIdOf(person)] = memberOf(person, role);
        ++person;
    }
    if (index == kOwnClub) {
        for (const int applicant : kApplicants)
            made.joinRequests[userIdOf(applicant)] = memberOf(applicant, ClubMemberRole::MemberCandidate);
        made.feeds = clubFeed();
    }
    return made;
}

int clubOf(std::string_view clubId) {
    for (int index = 0; index < clubCount(); ++index)
        if (clubIdOf(index) == clubId)
            return index;
    return kOwnClub;
}

bool isInOwnClub(int person) {
    return person < kMemberCount;
}

std::vector<SeasonUserRecord> userBoard() {
    return board<SeasonUserRecord>(SeasonType::Users, kPeopleCount, 1, [](SeasonUserRecord& row, int person) {
        const TeamInfoData card = team(person);
        row.id = card.userId;
        row.userdb = card.userdb;
        row.name = card.name;
        row.clubTag = card.clubTag;
        row.fans = card.fans;
        row.logo = card.userLogo;
    });
}

std::vector<SeasonClubRecord> clubBoard() {
    return board<SeasonClubRecord>(SeasonType::Clubs, clubCount(), 6, [](SeasonClubRecord& row, int index) {
        const ClubInfo info = club(index).info;
        row.id = info.id;
        row.name = info.name;
        row.clubTag = info.tag;
        row.fans = info.fans;
        row.logo = info.logo;
    });
}

} // namespace spotkick::net::canned
