#include "screens/collection/chests/ChestSlotEntityPanel.h"

#include "engine/scene/Node.h"
#include "foundation/model/GameItem.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(ChestSlotEntityPanel);

void ChestSlotEntityPanel::show(const ChestModel& model) {
    int golds = 0;
    int diamonds = 0;
    int mixedCards = 0;
    int epicCards = 0;
    int legendCards = 0;
    for (const ChestModelEntity& entity : model.entities) {
        if (entity.type == ChestEntityModelType::Gold) {
            golds = entity.maxAmount;
        } else if (entity.type == ChestEntityModelType::Diamond) {
            diamonds = entity.maxAmount;
        } else if (entity.type == ChestEntityModelType::ItemCard) {
            ++mixedCards;
            const bool isCertain = entity.probability == ChestModelEntity::kCertain && !entity.ids.empty();
            if (const GameItem* item = isCertain ? GameItem::GetGameItemById(entity.ids.front()) : nullptr) {
                epicCards += int{item->category == RarityCategory::Epic};
                legendCards += int{item->category == RarityCategory::Legend};
            }
        }
    }
    epicCardPanel->setActive(epicCards > 0);
    legendCardPanel->setActive(legendCards > 0);
    guarPanel->setActive(epicCards > 0 || legendCards > 0);
    goldTxt->setText(std::to_string(golds));
    diamTxt->setText(std::to_string(diamonds));
    mixCardTxt->setText(std::to_string(mixedCards));
    epicCardTxt->setText(std::to_string(epicCards));
    legendCardTxt->setText(std::to_string(legendCards));
}

} // namespace spotkick::view
