/*
 * Builds success replies that carry chests as JSON text, leaving the field out entirely when there
 * is no chest.
 */
#include "server/accounts/ChestReply.h"

#include "foundation/model/RecordText.h"

namespace spotkick::server {

Reply replyWith(const std::optional<model::Chest>& chest) {
    return chest ? succeed().with("chest", model::toJsonText(*chest)) : succeed();
}

Reply replyWith(const std::vector<model::Chest>& chests) {
    return chests.empty() ? succeed() : succeed().with("chests", model::toJsonText(chests));
}

} // namespace spotkick::server
