#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "foundation/text/LocalizationData.h"

#include <map>
#include <span>

namespace spotkick {

/// Holds the current language and its table. Casing and number formats follow the language's culture.
class LocalizationManager : public Service<LocalizationManager> {
public:
    LocalizationManager();

    /// Raised after every table load.
    Signal<> onLocalChanged;
    LangBundle langBundle;
    const int utcHoursDiff;

    /// All empty until the list is set.
    const LocalizationData& currentLocal() const { return current; }
    const std::vector<LocalizationData>& localizationList() const { return list; }
    /// The culture of the last language switched to; "en-US" before that, or when there is no manager.
    static std::string_view cultureCode();

    /// Also switches to the first entry.
    void setLocalizationList(std::vector<LocalizationData> languages);
    /// A title or a code that no entry has changes nothing.
    void changeLocalByTitle(std::string_view title);
    void changeLocalByCultureCode(std::string_view cultureCode);
    void changeLocalBySystemLang(std::string_view systemLang);
    /// The matching entry, or else the first; it becomes current, but its table is not loaded.
    const LocalizationData& getLocalDataBySystemLang(std::string_view systemLang);

    std::string_view getFromLangBundle(std::string_view name) const;
    void parseJSON(std::string_view tableText);

    bool hasKey(std::string_view key) const { return table.contains(key); }
    /// A key that a loaded table lacks is logged as an error and shown as it is.
    std::string translate(std::string_view key, std::span<const std::string> args = {}) const;

private:
    const LocalizationData* findLocal(std::string LocalizationData::*field, std::string_view value) const;
    void changeLocal(const LocalizationData* language);

    std::map<std::string, std::string, std::less<>> table;
    LocalizationData current;
    std::string culture;
    std::vector<LocalizationData> list;
};

} // namespace spotkick
