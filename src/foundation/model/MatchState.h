#pragma once

#include "core/Describe.h"

namespace spotkick::model {

/// The numbers cross the relay, and the names go into the match log.
BOOST_DEFINE_ENUM_CLASS(MatchStateEnum, NONE, STARTING, READY_TO_PLAY, PLAYING, PAUSE_PLAYING, GOAL, OVER)

/// `FakeOnline` is any match against a bot.
BOOST_DEFINE_ENUM_CLASS(MatchType, NotSet, Online, FakeOnline)

} // namespace spotkick::model
