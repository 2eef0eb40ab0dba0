/*
 * Keeps a scrolling grid of nodes in step with an owner that supplies the count and the items. A
 * rebuild measures the grid, sizes the content, settles how many entries to hold and starts a
 * routine that fills them slot by slot. With recycling, the entries are a pool, and scrolling
 * gives a slot a new index and has it refilled. Without it, slot and index are the same, and
 * single items can be put in or taken out without asking the owner again.
 */
#include "foundation/widgets/ItemList.h"

#include "engine/input/Input.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ItemList);

void ItemList::configure(const Attributes& attributes) {
    ScrollView::configure(attributes);
    attributes.read("id", id);
    attributes.read("fixedItemSize", fixedItemSize);
    attributes.read("colmCount", colmCount);
    attributes.read("isRecycle", isRecycle);
    attributes.read("fitContent", fitContent);
    attributes.read("pointerMoveActive", pointerMoveActive);
    attributes.read("pointerMoveSpeed", pointerMoveSpeed);
    attributes.read("pointerMoveOffset", pointerMoveOffset);
}

void ItemList::awake() {
    ScrollView::awake();
    onScrolled.connect(*this, &ItemList::recycle);
    if (emptyView)
        emptyView->setActive(false);
}

CellGrid ItemList::grid() const {
    CellGrid cells{fixedItemSize, vertical() ? std::max(colmCount, 1) : 1, axis()};
    // A cell without a size across the list gets an equal share: 600 across with 3 to a line gives
    // 200.
    if (const int across = 1 - axis(); cells.cell[across] <= 0)
        cells.cell[across] = node().size()[across] / cells.perLine;
    return cells;
}

void ItemList::showItems(float waitTimeForItem, float posNormalize) {
    // A routine still waiting from an earlier call would go on adding to the entries that are
    // resized below.
    stopRoutines();
    // While this is 0, layOut and recycle do nothing, so laying out the stage or moving the offset
    // here cannot set off another rebuild or refill old entries.
    _showingItemCount = 0;
    stage().layOut();
    itemCount = listDelegate ? listDelegate->getListItemCount(id) : 0;
    if (emptyView)
        emptyView->setActive(itemCount == 0);

    content().setSize(grid().sizeFor(itemCount));
    if (fitContent)
        node().setSize(content().size());
    // A kept position is still clamped, as the content may have become shorter. A list without
    // entries starts at 0.
    if (posNormalize != kKeepPosition)
        setNormalizedPosition(posNormalize);
    else
        setOffset(entries.empty() ? 0 : std::clamp(offset(), 0.0f, maxOffset()));

    // With 3 to a line, 5 lines in view and 2 extra, the pool is 21 entries, or fewer when there
    // are fewer items.
    const int poolSize = grid().perLine * (grid().linesIn(node().size()) + showingExtraItemMultiplyToRecycle);
    const int wanted = isRecycle ? std::min(poolSize, itemCount) : itemCount;
    // Recycling drops just the surplus and refills the rest. Otherwise all entries go and are made
    // anew.
    for (; std::ssize(entries) > (isRecycle ? wanted : 0); entries.pop_back())
        if (entries.back().item)
            entries.back().item->destroy();
    _showingItemCount = wanted;
    // Taken after fitContent may have resized the node, so that layOut does not mistake that for a
    // change and rebuild again.
    shownFor = node().size();
    run(createItems(waitTimeForItem));
}

Routine ItemList::createItems(float waitTimeForItem) {
    for (int slot = 0; slot < _showingItemCount; ++slot) {
        const bool isNew = slot >= std::ssize(entries);
        fill(isNew ? entries.emplace_back() : entries[slot], indexFor(slot));
        // Entries kept from before are refilled at once; the wait applies to new ones.
        if (isNew && waitTimeForItem > 0)
            co_await seconds(waitTimeForItem);
    }
}

int ItemList::indexFor(int slot) const {
    return isRecycle ? grid().recycledIndex(slot, _showingItemCount, itemCount, offset()) : slot;
}

void ItemList::fill(Entry& entry, int index) {
    // The owner's data may have shrunk since it last showed the list.
    const bool exists = index < listDelegate->getListItemCount(id);
    const Handle<Node> old = entry.item;
    entry.index = index;
    auto* maker = dynamic_cast<IItemListHandler*>(listDelegate);
    auto* recycler = dynamic_cast<IItemListRecycleHandler*>(listDelegate);
    // An owner that implements both interfaces is asked as a maker unless the list recycles. One
    // that can only recycle is asked that way in either mode.
    if (exists && recycler && (isRecycle || !maker))
        entry.item = recycler->getListItem(id, index, old.get());
    else if (exists && maker)
        entry.item = maker->getListItem(id, index);
    // The owner may return another node than the one it was offered, and the replaced one must not
    // stay in the content. If the index no longer exists, the old item is kept and hidden below.
    if (old && old.get() != entry.item.get())
        old->destroy();
    if (!entry.item)
        return;
    if (entry.item->parent() != &content())
        entry.item->setParent(content());
    entry.item->setActive(exists);
    grid().place(*entry.item, index);
}

void ItemList::recycle() {
    // Fewer entries than slots exist while createItems is still waiting between items.
    for (int slot = 0; isRecycle && slot < std::min<int>(_showingItemCount, std::ssize(entries)); ++slot)
        if (const int index = indexFor(slot); index != entries[slot].index)
            fill(entries[slot], index);
}

void ItemList::layOut() {
    const bool dependsOnSize = isRecycle || fixedItemSize[1 - axis()] <= 0;
    if (_showingItemCount == 0 || !dependsOnSize || node().size() == shownFor)
        return;
    // Kept as a fraction, because the new cells can change the content's length and the same
    // offset would then show another place.
    const float position = normalizedPosition();
    removeItems();
    showItems(0, position);
}

void ItemList::alignItems() {
    if (isRecycle)
        return showItems();
    // Here the entries decide the count, not the owner, and they are renumbered in their order.
    _showingItemCount = itemCount = static_cast<int>(entries.size());
    content().setSize(grid().sizeFor(itemCount));
    if (emptyView)
        emptyView->setActive(itemCount == 0);
    for (int index = 0; index < itemCount; ++index)
        if (entries[index].index = index; entries[index].item)
            grid().place(*entries[index].item, index);
}

void ItemList::removeItems() {
    stopRoutines();
    for (Node* item : getAllItems())
        item->destroy();
    entries.clear();
    _showingItemCount = 0;
}

void ItemList::updateItem(int index) {
    // An index that no entry holds, such as one outside the recycled pool, is ignored.
    if (const auto entry = std::ranges::find(entries, index, &Entry::index); entry != entries.end())
        fill(*entry, index);
}

void ItemList::addItem(Node& item, int index) {
    item.setParent(content());
    // Goes in before the entry that has this index, or at the end if none has. Adding at 1 to 0,
    // 1, 2 gives 0, 1, 1, 2 until alignItems renumbers them.
    entries.insert(std::ranges::find(entries, index, &Entry::index), {item, index});
    alignItems();
}

void ItemList::removeItem(Node& item) {
    std::erase_if(entries, [&item](const Entry& entry) { return entry.item.get() == &item; });
    item.destroy();
    alignItems();
}

void ItemList::removeItemByIndex(int index) {
    if (Node* item = getItemByIndex(index))
        removeItem(*item);
}

void ItemList::scrollTo(const Node& item) {
    // Steps back half a cell from the item's position: at 250 with cells of 100, the view starts
    // at 200.
    const float start = std::abs(item.anchoredPosition()[axis()]) - grid().cell[axis()] / 2;
    setOffset(std::clamp(start, 0.0f, maxOffset()));
}

Node* ItemList::getItemByIndex(int index) const {
    const auto entry = std::ranges::find(entries, index, &Entry::index);
    return entry == entries.end() ? nullptr : entry->item.get();
}

int ItemList::getIndexByItem(const Node& item) const {
    const auto entry = std::ranges::find(entries, &item, [](const Entry& each) { return each.item.get(); });
    return entry == entries.end() ? -1 : entry->index;
}

std::vector<Node*> ItemList::getAllItems() const {
    std::vector<Node*> items;
    for (const Entry& entry : entries)
        if (entry.item)
            items.push_back(entry.item.get());
    return items;
}

bool ItemList::onBeginDrag(const Touch& touch) {
    return !pointerMoveActive && ScrollView::onBeginDrag(touch);
}

void ItemList::fixedUpdate() {
    if (!pointerMoveActive || !vertical() || stage().input().touches().empty())
        return;
    const float y = node().toLocal(stage().input().touches().front().position).y;
    const bool nearTop = y > node().rect().max.y - pointerMoveOffset.y;
    const bool nearBottom = y < node().rect().min.y + pointerMoveOffset.y;
    // The speed is a step for each fixed update, not for a second. Where the two margins overlap,
    // they cancel out and the list stays still.
    setOffset(std::clamp(offset() + pointerMoveSpeed * (int{nearBottom} - int{nearTop}), 0.0f, maxOffset()));
}

} // namespace spotkick::view
