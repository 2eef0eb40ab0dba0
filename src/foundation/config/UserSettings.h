#pragma once

#include "core/Service.h"
#include "platform/storage/Preferences.h"

#include <vector>

namespace spotkick {

namespace model {
struct PowerupData;
}

/// What the game remembers on the device, outside the player's state on the server. Times are minutes of play.
class UserSettings : public Service<UserSettings> {
public:
    /// In place of a value for `saveSettings`, and of a prompt's time that has not been planned yet.
    static constexpr int kUnchanged = -1;
    static constexpr int kNotPlanned = -1;

    struct Switches {
        int music = kUnchanged;
        int sound = kUnchanged;
        int notif = kUnchanged;
    };

    explicit UserSettings(const std::string& profileFolder) : store(profileFolder + "/preferences.json") {}

    /// Writes the defaults of the missing keys and applies the sound switches.
    void init();

    bool musicOn() const { return store.number("music") == 1; }
    bool soundOn() const { return store.number("sound") == 1; }
    bool notifOn() const { return store.number("notification") == 1; }
    void saveSettings(Switches switches);
    void applySettings() const;

    /// The player's power-up in each slot; null for a slot that is empty, or names one that the player lacks or has not
    /// unlocked yet.
    std::vector<model::PowerupData*> powerups() const;
    /// A type's name for each slot, empty for none.
    void savePowerups(const std::vector<std::string>& names);

    std::string tutorialSequences() const { return store.text("tutorialsequences"); }
    void addToTutorialSequences(const std::string& id);

    std::string regionSummary() const { return store.text("regionsummary"); }
    void saveRegionSummary(const std::string& summary) { store.set("regionsummary", summary); }
    std::string sysLang() const { return store.text("syslang"); }
    void saveSysLang(const std::string& language) { store.set("syslang", language); }
    int aiLevel() const { return store.number("ailevel"); }
    void saveAI(int level) { store.set("ailevel", level); }
    bool tutorialPlayed() const { return store.number("tutorialplayed") != 0; }
    void saveTutorial(bool played) { store.set("tutorialplayed", int{played}); }
    bool aTTShown() const { return store.number("ATTShown") != 0; }
    void saveATTShown(bool shown) { store.set("ATTShown", int{shown}); }
    int totalGameTime() const { return store.number("totalgametime"); }
    void saveTotalGameTime(int minutes) { store.set("totalgametime", minutes); }
    int nextRateTime() const { return store.number("nextratetime"); }
    void saveNextRateTime(int minute) { store.set("nextratetime", minute); }
    int nextAskForNotif() const { return store.number("nextaskfornotif"); }
    void saveNextAskForNotif(int minute) { store.set("nextaskfornotif", minute); }
    int nextMailReminderTime() const { return store.number("nextMailReminderTime"); }
    void saveNextMailReminderTime(int minute) { store.set("nextMailReminderTime", minute); }

    platform::Preferences store;
};

} // namespace spotkick
