// What arrives at either end of the relay, and the room filter that a request may carry.

#include "FuzzTarget.h"
#include "platform/wire/RoomFilter.h"

#include <boost/mp11/algorithm.hpp>

namespace spotkick::fuzz {

using namespace platform;

namespace {

// A C0 of 3 lies within the bounds of -1 and 4 in the first seed's filter, and C2 holds the quote
// which that filter writes doubled.
const RoomProperties kListed{{"C0", 3}, {"C2", "it's"}};

// Compares bytes, so messages need no equality of their own. The fuzzer's input is not compared,
// as it may spell the same message differently.
void requireStable(const auto& message, auto encode, auto decode) {
    const Bytes bytes = encode(message);
    const auto again = decode(bytes);
    require(again && encode(*again) == bytes);
}

} // namespace

std::vector<Input> seeds() {
    // These three have their fields filled in, which gives the mutations a filter and properties
    // to work on; the loops below add a default message of each kind.
    std::vector<Input> inputs{encodeRequest(request::JoinRandomRoom{.filter = "C0 >= -1 AND C0 < 4 AND C2 != 'it''s'",
                                                                    .nameIfNone = "room",
                                                                    .optionsIfNone = {.properties = kListed}}),
                              encodeRequest(request::CreateRoom{.name = "room", .options = {.properties = kListed}}),
                              encodeRequest(request::SetPlayerProperties{{{"events", "{}"}}})};
    boost::mp11::mp_for_each<RelayRequest>([&inputs](const auto& kind) { inputs.push_back(encodeRequest(kind)); });
    boost::mp11::mp_for_each<RelayNotice>([&inputs](const auto& kind) { inputs.push_back(encodeNotice(kind)); });
    return inputs;
}

void tryInput(std::span<const std::uint8_t> input) {
    // The same bytes are tried as a notice and as a request, and one failing does not stop the
    // other.
    if (const auto notice = decodeNotice(input))
        requireStable(*notice, encodeNotice, decodeNotice);

    const auto request = decodeRequest(input);
    if (!request)
        return;
    requireStable(*request, encodeRequest, decodeRequest);
    if (const auto* search = std::get_if<request::JoinRandomRoom>(&*request))
        if (const auto filter = RoomFilter::parse(search->filter))
            filter->matches(kListed);
}

} // namespace spotkick::fuzz
