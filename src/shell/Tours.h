#pragma once

#include "core/Service.h"

#include <string_view>

namespace spotkick::shell {

/// What the menus may ask of the guided tours, which lie in a later layer. Without them, no tour ever runs.
class Tours : public Service<Tours> {
public:
    static bool isRunning() { return exists() && instance().hasActiveTour(); }
    /// Whether the tour of that id, such as "AvatarUpgradeSequence", could start now.
    static bool isAvailable(std::string_view id) { return exists() && instance().canStart(id); }

    /// Whether the tour of that id has run to its end. Without tours, every one has.
    static bool isFinished(std::string_view id) { return !exists() || instance().hasFinished(id); }

    /// Starts the first tour that is available, unless one runs or the level-up panel shows.
    static void checkAndStartTutorial() {
        if (exists())
            instance().startFirstAvailable();
    }
    /// Starts a tour if it is available and none runs.
    static void start(std::string_view id) {
        if (!isRunning() && isAvailable(id))
            instance().startById(id);
    }
    /// For a tour that is never available, and that a view starts when its moment has come.
    static void startUnlessFinished(std::string_view id) {
        if (exists() && !isRunning() && !instance().hasFinished(id))
            instance().startById(id);
    }
    /// Tells the running tour, if any, that the action it was waiting for is done.
    static void next() {
        if (isRunning())
            instance().takeNextStep();
    }

protected:
    ~Tours() = default;

    virtual bool hasActiveTour() const = 0;
    virtual bool canStart(std::string_view id) const = 0;
    virtual bool hasFinished(std::string_view id) const = 0;
    virtual void startFirstAvailable() = 0;
    virtual void startById(std::string_view id) = 0;
    virtual void takeNextStep() = 0;
};

} // namespace spotkick::shell
