#pragma once

#include "foundation/model/PrizeData.h"

namespace spotkick::model {

/// The tunables that the back end sends beside the catalogue. Speeds and distances are in game units, times in seconds.
struct ClientConfig {
    std::string relayAppIdDev;
    std::string relayAppIdStaging;
    std::string relayAppIdProd;
    std::string forceUpdateAndroid;
    std::string forceUpdateIOS;
    int matchTime = 0;
    int matchCountForAd = 0;
    int rivalSearchTimeOut = 0;
    int ballTackleInvulnerableTime = 0; ///< Hundredths of a second.
    int ratePopupGameTime = 0;          ///< Minutes of play.
    int campaignPopupGameTime = 0;      ///< Minutes of play.
    int energyLimit = 0;
    int energyRequireTime = 0;
    int energyAmountPerDrink = 0;
    int ballMoveSpeed = 0;
    int playerMaxSpeed = 0;
    int playerMinSpeed = 0;
    int playerMaxShootPower = 0;
    int playerMinShootPower = 0;
    int boostDurationMaxTime = 0;
    int boostDurationMinTime = 0;
    int boostRefillMaxTime = 0;
    int boostRefillMinTime = 0;
    int boostSpeedRatio = 0; ///< Percent added while boosting.
    int boostShootRatio = 0; ///< Percent added while boosting.
    int playerMoveDist = 0;
    int boundIndentX = 0;
    int boundIndentY = 0;
    int playerSlideDistance = 0;
    int playerNearBallCaptureRange = 0;
    int playerSlideTackleRange = 0;
    int playerSlideTackleRangeOffline = 0;
    int playerBallCaptureControlTime = 0; ///< Milliseconds.
    int playerBallSpeedMult = 0;          ///< Percent of the normal speed while carrying the ball.
    int videoAdStartGameTime = 0;
    int friendSentGiftResetTime = 0;
    int friendRewardResetTime = 0;
    int chestSlotAdCountLimit = 0;
    RequirementData clubCreateRequires;
    RequirementData clubJoinRequires;
    RequirementData clubEditRequires;
    PrizeData emailVerifyReward;

    /// The energy gathered since `fillStartTime`, up to the limit; not above 0 for a start in the future.
    /// Energy that takes no time to gather is always full.
    int energyAt(int fillStartTime, int now) const {
        if (energyRequireTime <= 0)
            return energyLimit;
        const long long gathered = (0LL + now - fillStartTime) / energyRequireTime;
        return gathered < energyLimit ? static_cast<int>(gathered) : energyLimit;
    }
};
BOOST_DESCRIBE_STRUCT(ClientConfig, (),
                      (relayAppIdDev, relayAppIdStaging, relayAppIdProd, forceUpdateAndroid, forceUpdateIOS, matchTime,
                       matchCountForAd, rivalSearchTimeOut, ballTackleInvulnerableTime, ratePopupGameTime,
                       campaignPopupGameTime, energyLimit, energyRequireTime, energyAmountPerDrink, ballMoveSpeed,
                       playerMaxSpeed, playerMinSpeed, playerMaxShootPower, playerMinShootPower, boostDurationMaxTime,
                       boostDurationMinTime, boostRefillMaxTime, boostRefillMinTime, boostSpeedRatio, boostShootRatio,
                       playerMoveDist, boundIndentX, boundIndentY, playerSlideDistance, playerNearBallCaptureRange,
                       playerSlideTackleRange, playerSlideTackleRangeOffline, playerBallCaptureControlTime,
                       playerBallSpeedMult, videoAdStartGameTime, friendSentGiftResetTime, friendRewardResetTime,
                       chestSlotAdCountLimit, clubCreateRequires, clubJoinRequires, clubEditRequires,
                       emailVerifyReward))

} // namespace spotkick::model
