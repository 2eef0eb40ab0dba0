#pragma once

#include "core/Signal.h"

#include <string>

namespace spotkick::platform {

/// Push notifications. A desktop has no such service: permission is granted at once, with a random token.
class PushMessaging : private Owner {
public:
    /// The token is a secret.
    Signal<const std::string&> onTokenReceived;

    /// The token arrives in the next frame.
    void requestPermission();
};

} // namespace spotkick::platform
