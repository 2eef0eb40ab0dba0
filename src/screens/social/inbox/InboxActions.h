#pragma once

#include "foundation/model/BaseInboxMessage.h"

namespace spotkick::view {

/// Does what a message's button says, whether it was tapped in the inbox or on a banner.
void callInboxMessageAction(const model::BaseInboxMessage& message);

/// Opens an http or https address outside the game, and nothing else.
void visitPage(const std::string& url);

} // namespace spotkick::view
