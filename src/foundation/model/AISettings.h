/*
 * Holds the tuning numbers of a bot as a plain record of floats without logic of its own. Fields
 * start at 0, so one that is never filled in stays 0.
 */
#pragma once

#include "core/Describe.h"

namespace spotkick::model {

/// How a bot of one level weighs its choices and how often it makes them.
struct AISettings {
    float attDistToGoalWeight = 0;
    float attAngleToGoalWeight = 0;
    float attDistToRivalWeight = 0;
    float attAngleDiffToRivalWeight = 0;
    float attShootWeight = 0;
    float attShootAccurancy = 0;
    float attShootAccurancyMin = 0;
    float attDecisionRange = 0;
    float attDecisionFrequency = 0;
    float attMoveDist = 0;
    float defMinStateTime = 0;
    float defMaxStateTime = 0;
    float defPressRandomAngleRange = 0;
    float defPreventFrequency = 0;
    float defPressFrequency = 0;
    float defSlideTackleFrequency = 0;
};
// Code that walks the description sees only the fields listed here, under these exact names. A new
// field must be added to this list too, and a renamed one changes its described name.
BOOST_DESCRIBE_STRUCT(AISettings, (),
                      (attDistToGoalWeight, attAngleToGoalWeight, attDistToRivalWeight, attAngleDiffToRivalWeight,
                       attShootWeight, attShootAccurancy, attShootAccurancyMin, attDecisionRange, attDecisionFrequency,
                       attMoveDist, defMinStateTime, defMaxStateTime, defPressRandomAngleRange, defPreventFrequency,
                       defPressFrequency, defSlideTackleFrequency))

} // namespace spotkick::model
