#pragma once

namespace spotkick {
class Node;
}

namespace spotkick::view {

/// The owner of one or more item lists, which it tells apart by their `id`.
class IBaseItemListHandler {
public:
    virtual int getListItemCount(int listId) = 0;

protected:
    ~IBaseItemListHandler() = default;
};

/// Makes an item for every entry, usually with `ItemList::createItem`.
class IItemListHandler : public virtual IBaseItemListHandler {
public:
    virtual Node& getListItem(int listId, int index) = 0;

protected:
    ~IItemListHandler() = default;
};

/// Fills the item that it is given for another entry, or makes one when it is given none.
class IItemListRecycleHandler : public virtual IBaseItemListHandler {
public:
    virtual Node& getListItem(int listId, int index, Node* itemWillUpdate) = 0;

protected:
    ~IItemListRecycleHandler() = default;
};

} // namespace spotkick::view
