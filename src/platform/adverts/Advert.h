#pragma once

#include "core/Signal.h"
#include "engine/time/Timer.h"

#include <string>
#include <vector>

namespace spotkick {
class Node;
}

namespace spotkick::platform {

/// What an advert is asked for with.
struct AdRequest {
    std::string unit;
    std::vector<std::string> keywords;
    /// "RRGGBB": the colour behind the card.
    std::string backgroundColor;
    /// Set outside production.
    std::string testDevice;
};

/// One advert placement. What it shows is the game's own house card, which covers the window until it is closed.
class Advert : private Owner {
public:
    /// A rewarded one pays when it has been watched to its end.
    enum class Kind { Interstitial, Rewarded };

    explicit Advert(Kind kind) : kind(kind) {}

    Signal<> onLoaded;
    Signal<> onOpening;
    Signal<> onStarted;
    Signal<> onRewarded;
    Signal<> onClosed;
    /// The player followed the advert.
    Signal<> onLeavingApplication;

    void load(AdRequest request);
    bool isLoaded() const { return loaded; }
    /// Uses up what was loaded.
    void show();
    /// Drops what is loaded or loading.
    void discard();

private:
    Kind kind;
    AdRequest request;
    Timer loading;
    bool loaded = false;
};

} // namespace spotkick::platform
