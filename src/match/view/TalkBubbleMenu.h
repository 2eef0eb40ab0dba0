#pragma once

#include "engine/scene/Child.h"
#include "foundation/widgets/ItemList.h"
#include "foundation/widgets/ItemListHandler.h"

namespace spotkick::game {
class Match;
}

namespace spotkick::view {

/// Offers the five emoji that suit how the match stands, and sends one.
class TalkBubbleMenu : public Component, private IItemListHandler {
public:
    static constexpr int BubbleCount = 5;

    /// -1 until the user has sent one.
    int lastUsedWordId = -1;

    void open(const game::Match& match);

private:
    int getListItemCount(int) override { return BubbleCount; }
    Node& getListItem(int listId, int index) override;
    void send(int wordId);

    Child<ItemList> itemList{this, "itemList"};
    int firstWordId = 0;
};

} // namespace spotkick::view
