#pragma once

#include "tutorial/tours/Focus.h"

namespace spotkick::tutorial {

class TutorialSequenceManager;

/// A tour of the menus: steps that each light one control up, and a closing line. It runs once on a device.
class BaseTutorialSequence {
public:
    virtual ~BaseTutorialSequence() = default;

    TutorialSequenceManager* manager = nullptr;
    std::string id;

    /// Sets `id` and the steps.
    virtual void createActions() = 0;
    /// Whether its moment has come. A tour that a view starts by its id is never available.
    virtual bool isAvailable() { return false; }
    /// From its start on, however it ended.
    bool isFinished() const;
    bool isWaiting() const { return waiting; }
    void start();
    void next();

protected:
    /// A step that needs no preparation.
    void add(Focus focus);
    void add(std::function<void()> action) { actions.push_back(std::move(action)); }
    void addClosingLine(std::string speakKey = "TUTO_END");
    void focusOn(Focus focus);
    bool isDueOnMainScreen() const;
    static int matchCount();

private:
    Routine takeStep();
    void tapped(const Focus& focus);
    Routine sequenceEnd(std::string speakKey);

    std::vector<std::function<void()>> actions;
    int currIndex = -1;
    /// The popup on top when the player last tapped a lit control.
    std::optional<view::PopupType> topPopupAtTap;
    bool waiting = false;
};

} // namespace spotkick::tutorial
