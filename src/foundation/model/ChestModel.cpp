/*
 * Derives a chest's translated label from its rarity's enumerator name, so renaming an enumerator
 * changes the key.
 */
#include "foundation/model/ChestModel.h"

#include "foundation/text/Casing.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

std::string ChestModel::translatedCategory() const {
    return TranslateUpper(ToKey(enumName(category)) + "_BAG");
}

} // namespace spotkick::model
