#pragma once

#include "core/Describe.h"

namespace spotkick {

/// What a rewarded video pays.
BOOST_DEFINE_ENUM_CLASS(VideoRewardType, AdChest, Energy, DoubleGolds, ChestAdTimeBoost)

} // namespace spotkick
