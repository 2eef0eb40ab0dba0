#pragma once

#include "core/Describe.h"

namespace spotkick::view {

/// Each names its layout under view/screen/. No screen of the types Lobby and Cup is ever made.
BOOST_DEFINE_ENUM_CLASS(ScreenType, Loading, Main, Lobby, Match, Team, Cup, Season, Friends, FriendGift, Events)

} // namespace spotkick::view
