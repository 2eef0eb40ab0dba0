#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/layout/Layout.h"
#include "foundation/widgets/CellGrid.h"
#include "foundation/widgets/ItemListHandler.h"

namespace spotkick::view {

/// A scrolling grid of items that its owner makes. With `isRecycle` it holds only those in view and a margin.
/// A horizontal list is one row. A child named "empty" is shown while there are no items.
class ItemList : public ScrollView {
public:
    static constexpr float kKeepPosition = -1;

    int id = 0;
    IBaseItemListHandler* listDelegate = nullptr;
    /// One cell. A width of 0 shares out the list's own; so does a height of 0 in a horizontal list.
    Vec2 fixedItemSize;
    int colmCount = 1;
    bool isRecycle = false;
    /// Rows kept beyond those that fit in view.
    int showingExtraItemMultiplyToRecycle = 2;
    /// The list takes the size of its content.
    bool fitContent = false;
    /// In place of dragging, the list scrolls while a finger rests near its top or bottom edge.
    bool pointerMoveActive = false;
    float pointerMoveSpeed = 1;
    Vec2 pointerMoveOffset{100, 100};

    /// Rebuilds the list from its owner, waiting `waitTimeForItem` seconds after each new item.
    void showItems(float waitTimeForItem = 0, float posNormalize = kKeepPosition);
    void removeItems();
    void updateItem(int index);
    void addItem(Node& item, int index);
    void removeItem(Node& item);
    void removeItemByIndex(int index);
    /// Brings an item to the start of the view, as far as the list's end allows.
    void scrollTo(const Node& item);

    Node* getItemByIndex(int index) const;
    /// -1 for a node that is not an item.
    int getIndexByItem(const Node& item) const;
    std::vector<Node*> getAllItems() const;

    /// For the owner's `getListItem`: the component of the item to refill, or of a new one made from a layout.
    template <class Item>
    Item& createItem(const std::string& layout, Node* itemWillUpdate = nullptr) const {
        // An item to refill is one of this list's, which were all made with their component.
        return itemWillUpdate ? *itemWillUpdate->get<Item>() // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
                              : loadLayout<Item>(layout, content());
    }

private:
    struct Entry {
        Handle<Node> item;
        int index = 0;
    };

    void configure(const Attributes& attributes) override;
    void awake() override;
    void fixedUpdate() override;
    void layOut() override;
    bool onBeginDrag(const Touch& touch) override;

    CellGrid grid() const;
    int indexFor(int slot) const;
    Routine createItems(float waitTimeForItem);
    void fill(Entry& entry, int index);
    void recycle();
    void alignItems();

    OptionalChild<> emptyView{this, "empty"};
    std::vector<Entry> entries;
    int itemCount = 0;
    int _showingItemCount = 0;
    /// The list's size when the items were last made.
    Vec2 shownFor;
};

} // namespace spotkick::view
