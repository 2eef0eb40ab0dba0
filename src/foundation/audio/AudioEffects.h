/*
 * Gathers the game's sound effects as named members of one service, so that a caller plays a sound
 * without looking it up by text. Constructing the service constructs each member, and each of them
 * registers its own address with AudioManager, which is how the effects switch and the stop of all
 * sounds reach them. Members must therefore stay where they were built, and destroying the service
 * takes them off the manager's list again.
 */
#pragma once

#include "core/Service.h"
#include "foundation/audio/Audio.h"

namespace spotkick::audio {

/// Every sound effect, each made from the recipe of its name under assets/sound/.
struct AudioEffects : Service<AudioEffects> {
    AudioEffects();

    // The member's name serves C++ callers and the string picks the clip, so renaming a sound
    // means changing both and its recipe. With Audio's defaults, play sets the volume to 1 at once
    // and starts no timer, and stop has no fade.
    Audio FansGoal{"FansGoal"};
    Audio FansWin{"FansWin"};
    Audio FansLoss{"FansLoss"};
    Audio FansDraw{"FansDraw"};
    Audio RivalGoal{"RivalGoal"};
    Audio Pass{"Pass"};
    Audio Shoot{"Shoot"};
    Audio Whistle{"Whistle"};
    Audio PowerupUsed{"PowerupUsed"};
    Audio LevelUp{"LevelUp"};
    Audio StarUp{"StarUp"};
    Audio ButtonClick{"ButtonClick"};
    Audio Popup{"Popup"};
    Audio ScreenChange{"ScreenChange"};
    Audio Alert{"Alert"};
    Audio BallLost{"BallLost"};
    Audio ShootFire{"ShootFire"};
    Audio Challenge{"Challenge"};
    Audio GoalPostBarHit{"GoalPostBarHit"};
    Audio GoalNet{"GoalNet"};
    Audio Slide{"Slide"};
    Audio FanCounter{"FanCounter"};
    // The spelling of the string has to match the recipe's name letter for letter, here and in the
    // other entries.
    Audio EnergyFiilUp{"EnergyFiilUp"};
    Audio FreezePowerupOverlay{"FreezePowerupOverlay"};
    Audio ExtraTimePowerupOverlay{"ExtraTimePowerupOverlay"};
    Audio ElectPowerupOverlay{"ElectPowerupOverlay"};
    Audio CloudsPowerupOverlay{"CloudsPowerupOverlay"};
    Audio FirePowerupOverlay{"FirePowerupOverlay"};
    Audio BoostUsed{"BoostUsed"};
    Audio BoostReady{"BoostReady"};
    Audio ChestJump{"ChestJump"};
    Audio ChestOpen{"ChestOpen"};
    Audio ChestItemPump{"ChestItemPump"};
    Audio ChestDisolve{"ChestDisolve"};
    Audio VSRivalComes{"VSRivalComes"};
    Audio VSRivalGoes{"VSRivalGoes"};
    // A separate object from coin2, so changing the volume or stopping one leaves the other alone.
    Audio coin{"coin"};
    Audio coin2{"coin2"};
    Audio flag{"flag"};
    Audio levelShimmer{"levelShimmer"};
    Audio levelJump{"levelJump"};
    Audio divisionBarFill{"divisionBarFill"};
    Audio divisionRelegation{"divisionRelegation"};
    Audio divisionStays{"divisionStays"};
    Audio divisionPromote{"divisionPromote"};
    Audio confetti{"confetti"};
    Audio ResourseRewardIntro{"ResourseRewardIntro"};
    Audio ResourceRewardExplosion{"ResourceRewardExplosion"};
    Audio UnlockPlayer{"UnlockPlayer"};
    Audio UnlockStad{"UnlockStad"};
    Audio UnlockPowerup{"UnlockPowerup"};
    Audio UnlockPowerupSlot{"UnlockPowerupSlot"};
    Audio UnlockTeam{"UnlockTeam"};
    Audio UnlockClub{"UnlockClub"};
    Audio UnlockExplode{"UnlockExplode"};
    Audio UpgradePowerup{"UpgradePowerup"};
    Audio UpgradePlayer{"UpgradePlayer"};
    Audio BagRevealCard{"BagRevealCard"};
    Audio BagRevealCoin{"BagRevealCoin"};
    Audio BagRevealGem{"BagRevealGem"};
    Audio BagRevealPowerup{"BagRevealPowerup"};
    Audio BagRevealAvatar{"BagRevealAvatar"};
    Audio BagDrop{"BagDrop"};
    Audio BagShake{"BagShake"};
    Audio BagOpen{"BagOpen"};
    Audio BagThrowCard{"BagThrowCard"};
    Audio BagCollectCard{"BagCollectCard"};
    Audio BagShrink{"BagShrink"};
    Audio VSIntro{"VSIntro"};
    Audio VSLighting{"VSLighting"};
    Audio VSOpponent{"VSOpponent"};
    Audio MatchEndWin{"MatchEndWin"};
    Audio MatchEndDraw{"MatchEndDraw"};
    Audio MatchEndLost{"MatchEndLost"};
    Audio CollectCoin{"CollectCoin"};
    Audio CollectGem{"CollectGem"};
    Audio CollectFan{"CollectFan"};
    Audio UserLevelup{"UserLevelup"};
    Audio VSFire{"VSFire"};
    Audio AvatarLanding{"AvatarLanding"};
};

/// `audio::effects().Whistle.play();`
inline AudioEffects& effects() {
    return AudioEffects::instance();
}

} // namespace spotkick::audio
