#include "server/store/DocumentText.h"

#include "foundation/model/UserGameState.h"

namespace spotkick::server {

void writeDocumentText(std::string& text, const model::UserGameState& state) {
    text.clear();
    appendJson(text, state, LeavingOut<&model::PowerupData::levels>{});
}

} // namespace spotkick::server
