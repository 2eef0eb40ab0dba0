/*
 * Sends the server requests that the game itself would not send, and checks the status or error
 * code that answers them and that refused calls leave the store unchanged. Requests that must
 * arrive byte for byte go through a raw socket by way of statusOf; those with only a bad form go
 * through a player's own fetch. Two tests need no server: they drive CallPace directly, one on a
 * made-up clock and one on the thread's real time.
 */
#include "platform/wire/AssetBundle.h"
#include "server/functions/FunctionTable.h"
#include "server/http/CallPace.h"
#include "tests/server/SocialFixture.h"
#include "tests/support/RawSocket.h"

#include <deque>

namespace spotkick::test {
namespace {

using namespace platform;

class BadRequestsTest : public SocialFixture {
protected:
    // Joins paths and texts into one string, so that a document added, removed or altered between
    // two calls shows as a plain inequality.
    std::string wholeStore() {
        std::string all;
        for (const auto& [path, text] : server.server().backend().store().readAll(""))
            all += path + *text + '\n';
        return all;
    }

    /// Sends the bytes as they are, which libcurl would tidy.
    int statusOf(const std::string& requestLine, const std::string& token, const std::string& moreHeaders = "") {
        const RawSocket socket(RawSocket::Kind::Tcp, server.port());
        // The blank line that ends the headers follows moreHeaders directly, so each header passed
        // there must bring its own line end.
        socket.send(requestLine + " HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n" + moreHeaders + "\r\n");
        std::string answer;
        server.waitUntil([&] { return (answer += socket.receive()).find('\n') != std::string::npos; });
        // From "HTTP/1.1 404 Not Found" this takes " 404 Not Found", of which stoi skips the space
        // and reads 404. An answer without a space makes substr throw.
        return std::stoi(answer.substr(answer.find(' ')));
    }
};

TEST_F(BadRequestsTest, WrongAddressesAndTokensGetTheirStatus) {
    const std::string token = ana.idToken();
    std::string forged = token;
    // Only the uid is exchanged; the rest of the token is still what was issued to ana, so the
    // server must notice that the two no longer belong together.
    forged.replace(forged.find(ana.uid()), ana.uid().size(), ben.uid());
    // Issued by the server for ana herself, but of another kind, so its 401 shows that the kind of
    // a token counts too.
    const std::string relayToken = server.server().backend().tokens().issue(server::kRelayToken, ana.uid());
    const std::string call = "POST /functions/game_api_v1/inboxcheck";
    // The News and AssetBundles rows carry no token and still expect 404, not 401. In them %2F
    // stands for a slash, so "..%2F" asks for the parent folder once decoded, and %zz is no valid
    // escape.
    const struct {
        std::string line, token;
        int status;
    } cases[] = {
        {call, token, 200},
        {call, "", 401},
        {call, "...", 401},
        {call, forged, 401},
        {call, relayToken, 401},
        {"POST /auth/refresh", "", 401},
        {"POST /auth/relay", "", 401},
        {"POST /functions/game_api_v1/nothing", token, 404},
        {"POST /functions/public_user_api_v1/inboxcheck", token, 404},
        {"GET /functions/game_api_v1/inboxcheck", token, 404},
        {"GET /", token, 404},
        {"GET /db/users/" + ben.uid(), token, 403},
        {"GET /db/users/" + ana.uid(), "", 401},
        {"GET /db/clubs/nothing", token, 403},
        {"GET /db/private/" + ana.uid(), token, 404},
        {"GET /db/users/", token, 404},
        {"GET /News/Images/../token.key", "", 404},
        {"GET /News/Images/..%2Ftoken.key", "", 404},
        {"GET /News/Images/..%2Fnews%2Fclubs.png", "", 404},
        {"GET /News/Images/%zz", "", 404},
        {"GET /AssetBundles_1.0.0/Android/..%2Fcatalogue", "", 404},
        {"nonsense", "", 400},
    };
    for (const auto& [line, bearer, status] : cases)
        EXPECT_EQ(statusOf(line, bearer), status) << line << " with " << bearer;
    // No body follows, so the 413 has to come from the declared length alone.
    EXPECT_EQ(statusOf(call, token, "Content-Length: 10000000\r\n"), 413);
}

TEST_F(BadRequestsTest, APlayerWhoCallsFasterThanAPersonIsSlowedThenRefusedWhileOthersKeepTheirShare) {
    // One burst is answered at once, and about one more fits into the longest wait, which the
    // assertion below fixes at kBurst turns. That leaves some 20 calls to be refused.
    constexpr int kCalls = 2 * server::CallPace::kBurst + 20;
    static_assert(server::CallPace::kMostWait == server::CallPace::kBurst * server::CallPace::kTurn);
    // One who has only signed in, so that the pace has counted none of their calls, nor what loading the game took.
    const std::string token =
        parseJson(ana.fetch(HttpRequest::postForm(server.url() + "/auth/anonymous", {})).body).at("idToken");
    const std::string request = "POST /functions/game_api_v1/getclubsuggestions HTTP/1.1\r\nAuthorization: Bearer " +
                                token + "\r\nContent-Length: 0\r\n\r\n";
    // A deque builds each socket in place and does not move those it already holds when it grows.
    std::deque<RawSocket> flood;
    for (int i = 0; i < kCalls; ++i)
        flood.emplace_back(RawSocket::Kind::Tcp, server.port()).send(request);

    std::vector<std::string> answers(kCalls);
    const auto answered = [&] {
        // Each call adds what has arrived since the last one; an answer counts as complete when it
        // ends with the brace that closes its JSON.
        for (int i = 0; i < kCalls; ++i)
            answers[i] += flood[i].receive();
        return std::ranges::count_if(answers, [](const std::string& answer) { return answer.ends_with("}"); });
    };
    server.waitUntil([&] { return answered() >= server::CallPace::kBurst; });
    EXPECT_EQ(ben.errorOf("getclubsuggestions"), "");
    // More than ten of the flood's calls must still be open when ben has his answer, or he was
    // served after them.
    EXPECT_LT(answered(), kCalls - 10) << "the others waited for the flood";

    server.waitUntil([&] { return answered() == kCalls; });
    const auto refused = std::ranges::count_if(
        answers, [](const std::string& answer) { return answer.find(R"("error":"failed")") != std::string::npos; });
    // The burst, and then what its turns can take within the longest wait.
    EXPECT_GE(refused, 10);
    // With the bound above, this puts the refusals between 10 and 25, since kCalls is 20 more than
    // two bursts.
    EXPECT_GE(kCalls - refused, 2 * server::CallPace::kBurst - 5);
}

TEST(CallPace, APlayerWhoCallsAsFastAsTheyAreAnsweredTakesASmallShareOfTheThreadHoweverHeavyTheCalls) {
    using namespace std::chrono_literals;
    using server::CallPace;
    constexpr auto kTime = 20s;
    // What a player may take: their burst of turns at once, and a turn's worth of work in each turn after it.
    constexpr auto kMostWork =
        (CallPace::kBurst * CallPace::kTurn + kTime + CallPace::kMostWait) / (CallPace::kTurn / CallPace::kWorkInTurn);
    for (const std::chrono::microseconds work : {200us, 1000us, 3000us, 10'000us, 50'000us}) {
        CallPace pace;
        // Time here is a variable that the loop advances and hands to admit and charge, so the 20
        // seconds pass without being waited for.
        const auto start = CallPace::Clock::time_point() + 1h;
        int calls = 0;
        for (auto now = start; now < start + kTime;) {
            const auto wait = pace.admit("ana", now);
            // A refused player tries again at once, as the flood of one who ignores the answer would.
            if (!wait) {
                // Time must move on after a refusal too, or the loop would ask again at the same
                // instant without end.
                now += 10us;
                continue;
            }
            // The next call is made only once this one has waited its turn and been worked off,
            // and its work is charged at that later time.
            now += *wait + work;
            pace.charge("ana", work, now);
            ++calls;
        }
        EXPECT_LE(calls * work, kMostWork) << "calls of " << work.count() << " µs";
        // Work within a turn's share must cost nothing extra: the burst, then one call for each
        // turn of the 20 seconds.
        if (work <= CallPace::kWorkInTurn) {
            EXPECT_GE(calls, CallPace::kBurst + kTime / CallPace::kTurn) << "light calls are paced as they were";
        }
    }
}

TEST(CallPace, ACallIsChargedTheThreadsTimeThatItTookBeyondATurnsWork) {
    using namespace std::chrono_literals;
    using server::CallPace;
    // How many calls the player may make at once after a call that kept the thread busy for so long.
    const auto callsAtOnceAfter = [](CallPace::Clock::duration work) {
        CallPace pace;
        const std::string ana = "ana";
        {
            // The inner scope ends the charge before the counting below begins.
            const server::WorkCharge charge(pace, ana);
            // Spins instead of sleeping, because the charge goes by the thread's own time, to
            // which a sleep would add next to nothing.
            for (const auto start = CallPace::threadTime(); CallPace::threadTime() - start < work;) {
            }
        }
        int calls = 0;
        // Counting stops at the first call that must wait. A refusal stops it as well, since an
        // empty optional does not equal zero.
        while (pace.admit(ana) == CallPace::Clock::duration::zero())
            ++calls;
        return calls;
    };
    EXPECT_EQ(callsAtOnceAfter(0us), CallPace::kBurst);
    EXPECT_EQ(callsAtOnceAfter(CallPace::kWorkInTurn / 2), CallPace::kBurst);
    // 2.5 ms beyond a turn's work costs 5 turns more.
    EXPECT_LE(callsAtOnceAfter(3ms), CallPace::kBurst - 5);
}

TEST_F(BadRequestsTest, BothBundlesAreHosted) {
    const auto bundle = [&](const std::string& name) {
        // value() throws if the bundle cannot be decoded, as at() below does if a text is absent,
        // so either fails the test.
        return AssetBundle::decode(ana.fetch({server.url() + "/AssetBundles_1.4.12/Android/" + name}).body)
            .value()
            .texts;
    };
    EXPECT_TRUE(parseJson(bundle("langbundle").at("turkish")).contains("NEWS_CLUBS_TITLE"));
    EXPECT_TRUE(parseJson(bundle("aibundle").at("5")).is_object());
}

TEST_F(BadRequestsTest, ABadFieldIsRefusedAndChangesNothing) {
    // Gives ana the means to found a club, so that a refusal below can only be due to the bad
    // field.
    edit(ana, [](server::Account account) {
        account.game().golds = account.game().diamonds = 100'000;
        account.game().unlockedFeatures.ClubCreate = true;
    });
    // Starts with '&' so that a bad field can be put before it. The field then occurs twice, and
    // the expected refusals require that the first one is judged.
    const std::string club = "&name=Kites&slogan=Fly+high&tag=RK&logo=1&isPrivate=0";
    const std::string malformed(ServerResponseCodes::Failed), unfit(ServerResponseCodes::NameNotAllowed);
    // %FF is not UTF-8 and counts as malformed, while %0A decodes to a line break that the name
    // rule turns down. The logo 4294967297 is 2^32 + 1, which would pass as logo 1 if it were cut
    // to 32 bits.
    const struct {
        std::string function, body, error;
    } cases[] = {
        {"createclub", "name=Kites", malformed},
        {"createclub", "name=abc" + club, unfit},
        {"createclub", "name=" + std::string(1000, 'a') + club, unfit},
        {"createclub", "name=Kites%FF" + club, malformed},
        {"createclub", "name=Kit%0Aes" + club, unfit},
        {"createclub", "name=Kites%" + club, malformed},
        {"createclub", "logo=30" + club, malformed},
        {"createclub", "logo=-1" + club, malformed},
        {"createclub", "logo=1x" + club, malformed},
        {"createclub", "logo=4294967297" + club, malformed},
        {"createclub", "isPrivate=true" + club, malformed},
        {"userprofile", "fid=nobody", malformed},
        {"userprofile", "fid=" + ben.uid() + "/gameState", malformed},
        {"reportclub", "reportedId=nothing&report=", malformed},
        {"registeremail", "langCode=english&email=a@b", malformed},
        {"registeremail", "langCode=english&email=a@b.", malformed},
        {"registeremail", "langCode=english&email=a@b.c%0ABcc:x", malformed},
        {"savefcmtoken", "fcmtoken=", malformed},
    };
    // Taken after ana's account was edited and compared before the good calls at the end, which do
    // change the store.
    const std::string before = wholeStore();
    const auto errorOf = [&](const std::string& function, const std::string& body) {
        // The body is replaced as raw text, so that broken escapes reach the server as they are
        // written here.
        HttpRequest request = ana.request(function);
        request.body = body;
        return parseJson(ana.fetch(request).body).value("error", "");
    };
    for (const auto& [function, body, error] : cases)
        EXPECT_EQ(errorOf(function, body), error) << function << '?' << body;
    EXPECT_EQ(wholeStore(), before);

    // The same form without a bad field is accepted, which shows that nothing else in it caused
    // the refusals.
    EXPECT_EQ(errorOf("createclub", club), "");
    EXPECT_EQ(errorOf("reportuser", "report=&reportedId=" + ben.uid()), "");
    EXPECT_EQ(errorOf("savefcmtoken", "fcmtoken=abc:def"), "");
}

// Gives each non-public function the same value in all the listed fields at once. A refusal is
// also a 200, with its error in the body, so another status means that the call broke. 2147483647
// is the largest 32-bit int, and ana's uid makes her the target of her own call.
TEST_F(BadRequestsTest, NoFunctionBreaksOnNonsense) {
    const char* const fields[] = {"fid",   "clubId", "slot",      "offerId", "level",      "content", "mission",
                                  "event", "itemId", "powerType", "key",     "memberRole", "accept",  "code"};
    for (const server::Function& function : server::allFunctions()) {
        if (function.access == server::Access::Public)
            continue;
        for (const std::string& value :
             {std::string(), std::string("0"), std::string("-1"), std::string("2147483647"), ana.uid()}) {
            Form form;
            for (const char* field : fields)
                form.emplace_back(field, value);
            EXPECT_EQ(ana.fetch(ana.request(std::string(function.name), form)).status, 200)
                << function.name << ' ' << value;
        }
    }
}

} // namespace
} // namespace spotkick::test
