#include "server/store/DocumentText.h"

#include "foundation/model/UserGameState.h"

namespace spotkick::server {

std::string toDocumentText(const model::UserGameState& state) {
    // A player's state is about a thousand bytes: room for it at once spares growing the text seven times.
    constexpr std::size_t kRoomForAState = 2048;
    return jsonText(state, LeavingOut<model::PowerupData>{"levels"}, kRoomForAState);
}

} // namespace spotkick::server
