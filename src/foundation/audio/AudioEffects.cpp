/*
 * Logs once as the set of effects is constructed, after its Audio members have been built and
 * registered.
 */
#include "foundation/audio/AudioEffects.h"

#include "core/Log.h"

namespace spotkick::audio {

AudioEffects::AudioEffects() {
    log::info("AudioEffects Awake");
}

} // namespace spotkick::audio
