#pragma once

#include "foundation/model/Chest.h"
#include "server/functions/Reply.h"

namespace spotkick::server {

/// A success that carries the opened chest, if there is one, under "chest".
Reply replyWith(const std::optional<model::Chest>& chest);

/// A success that carries the opened chests, if there are any, under "chests".
Reply replyWith(const std::vector<model::Chest>& chests);

} // namespace spotkick::server
