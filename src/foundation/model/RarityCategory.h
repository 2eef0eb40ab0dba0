/*
 * Names the rarities of items and power-ups; a value-initialised one is Common.
 */
#pragma once

#include "core/Describe.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(RarityCategory, Common, Rare, Epic, Legend)

} // namespace spotkick::model
