#include "server/store/DocumentText.h"

#include "foundation/model/UserGameState.h"

namespace spotkick::server {

std::string toDocumentText(const model::UserGameState& state) {
    Json document = toJson(state);
    for (Json& powerup : document["powerups"])
        powerup.erase("levels");
    return dumpJson(document);
}

} // namespace spotkick::server
