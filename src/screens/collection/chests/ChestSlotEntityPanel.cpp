/*
 * Turns a chest model into the numbers of the panel. Guaranteed epic and legend cards are counted
 * from the model's entities, while golds, diamonds and mixed cards are the upper bounds that
 * ChestContents works out.
 */
#include "screens/collection/chests/ChestSlotEntityPanel.h"

#include "engine/scene/Node.h"
#include "foundation/model/ChestContents.h"
#include "foundation/model/GameItem.h"
#include "foundation/text/TextFormat.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(ChestSlotEntityPanel);

void ChestSlotEntityPanel::show(const ChestModel& model) {
    int epicCards = 0;
    int legendCards = 0;
    for (const ChestModelEntity& entity : model.entities) {
        // An entity counts when it is certain and names an item; only its first id is judged, so
        // it adds at most one.
        const bool isCertain = entity.probability == ChestModelEntity::kCertain && !entity.ids.empty();
        if (entity.type != ChestEntityModelType::ItemCard || !isCertain)
            continue;
        if (const GameItem* item = GameItem::GetGameItemById(entity.ids.front())) {
            epicCards += int{item->category == RarityCategory::Epic};
            legendCards += int{item->category == RarityCategory::Legend};
        }
    }
    // Under "holds up to": the most that a draw can give.
    const ChestContents contents = ChestContents::of({&model, 1});
    epicCardPanel->setActive(epicCards > 0);
    legendCardPanel->setActive(legendCards > 0);
    // One certain epic and no legend show the epic panel and this one, but not the legend panel.
    guarPanel->setActive(epicCards > 0 || legendCards > 0);
    goldTxt->setText(ToFormatedDigit(contents.golds.most));
    diamTxt->setText(ToFormatedDigit(contents.diamonds.most));
    mixCardTxt->setText(std::to_string(contents.cardAvatars.most));
    epicCardTxt->setText(std::to_string(epicCards));
    legendCardTxt->setText(std::to_string(legendCards));
}

} // namespace spotkick::view
