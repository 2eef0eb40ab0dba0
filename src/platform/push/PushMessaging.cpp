/*
 * Formats four 32-bit random numbers as a token of 32 hexadecimal digits and emits it from a
 * posted callback, not within the call.
 */
#include "platform/push/PushMessaging.h"

#include "engine/scene/Stage.h"

#include <fmt/core.h>

#include <random>

namespace spotkick::platform {

void PushMessaging::requestPermission() {
    std::random_device entropy;
    std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    stage().post(guard([this, token = std::move(token)] { onTokenReceived.emit(token); }));
}

} // namespace spotkick::platform
