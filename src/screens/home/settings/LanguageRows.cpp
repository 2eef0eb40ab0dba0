/*
 * Acts as the delegate of a list: showRows prepares the list, which then gets its row count and
 * its rows from here. Each row is a clone of the sample, and a tap on it switches the language.
 */
#include "screens/home/settings/LanguageRows.h"

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "foundation/text/LocalizationManager.h"

namespace spotkick::view {

void LanguageRows::showRows(ItemList& list, Node& sample, float rowHeight) {
    rowSample = &sample;
    sample.setActive(false);
    list.fixedItemSize = {0, rowHeight};
    // The sample, the row size and the delegate are set before showItems, since getListItem clones
    // rowSample.
    list.listDelegate = this;
    list.showItems();
}

int LanguageRows::getListItemCount(int) {
    return static_cast<int>(LocalizationManager::instance().localizationList().size());
}

Node& LanguageRows::getListItem(int, int index) {
    LocalizationManager& localization = LocalizationManager::instance();
    const LocalizationData& language = localization.localizationList()[index];
    Node& row = rowSample->clone(*rowSample->parent());
    row.name = language.name;
    row.find("txt")->get<Text>()->setText(language.title);
    row.find("flagImg")->get<Image>()->setPicture("flag/" + language.flagName);
    // The language code is copied into the handler. The switch comes before onChosen, where the
    // popup or popover closes itself.
    row.get<Button>()->onClick.connect([this, &localization, code = language.cultureCode] {
        localization.changeLocalByCultureCode(code);
        onChosen();
    });
    if (language.systemLang == localization.currentLocal().systemLang)
        markAsCurrent(row);
    return row;
}

} // namespace spotkick::view
