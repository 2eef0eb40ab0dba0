/*
 * Gives views one shared set of colours as compile-time constants.
 */
#pragma once

#include "core/Color.h"

/// The game's named colours.
namespace spotkick::view::GameColors {

// 0xBE is 190, an alpha of about 0.75. Dividing by a `float` matters, as whole numbers would give
// 0.
constexpr Color SkillBlue = Color::rgb(0x00C4ED).withAlpha(0xBE / 255.0f);
constexpr Color SkillYellow = Color::rgb(0xFFCB00).withAlpha(0xBE / 255.0f);
constexpr Color SkillSilver = Color::rgb(0xB5AB96).withAlpha(0xC0 / 255.0f);
constexpr Color SkillPurple = Color::rgb(0x9145F8);
constexpr Color SkillLocked = SkillSilver;
constexpr Color RivalTeam = Color::rgb(0xFDA8A8);
constexpr Color GemBlue = Color::rgb(0x52D4FF);
constexpr Color Yellow = Color::rgb(0xFFC100);
constexpr Color LightBlue = Color::rgb(0xA8CEE2);
constexpr Color GreyBlue = Color::rgb(0x6675A7);
constexpr Color Red = Color::rgb(0xFF003C);
constexpr Color Green = Color::rgb(0x5FB500);
constexpr Color LightGreen = Color::rgb(0x00FFAD);
// Takes its value from the defaults of `Color`, so it changes if they do.
constexpr Color White{};

} // namespace spotkick::view::GameColors
