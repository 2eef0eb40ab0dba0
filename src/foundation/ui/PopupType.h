#pragma once

#include "core/Describe.h"

namespace spotkick::view {

/// Each names its layout under view/popup/.
BOOST_DEFINE_ENUM_CLASS(PopupType, Alert, Settings, UserStats, PowerupSelection, Wait, UserReport, WatchVideo, Lang,
                        Season, Challenge, Invite, Rate, AvatarDetail, UserProfile, LeaveMatch, UserName, Trophy,
                        DailyMission, LevelProgress, Chest, Shop, DailyReward, ResourceRequire, ShopConfirm,
                        ShopCampaign, AvatarLevelUp, ShopBuyComplete, NoEnergy, ResourceReward, Inbox, ClubDetail,
                        ClubCreate, ClubSuggest, ClubStats, AskForNotif, Mail, Calendar, Stad, ChestSlotDetail,
                        SeasonRank, LogoSelection, SeasonReward, Unlock, MailReminder, ATTPrompt)

} // namespace spotkick::view
