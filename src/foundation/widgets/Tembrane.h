#pragma once

#include "engine/controls/ScrollView.h"
#include "foundation/widgets/CellGrid.h"

namespace spotkick::view {

/// The component on a cell of a Tembrane.
class ICell : public Component {};

/// What a Tembrane shows.
class ITembraneDataSource {
public:
    virtual int GetItemCount() = 0;
    virtual void SetCell(ICell& cell, int index) = 0;
    /// Refreshes a cell with the item that it already shows.
    virtual void UpdateCell(ICell& cell) = 0;

protected:
    ~ITembraneDataSource() = default;
};

/// A scroll view over a pool of copies of its child "PrototypeCell", which it refills as they leave the view.
/// The cells share the view's breadth, and are scaled to it.
class Tembrane : public ScrollView {
public:
    /// The size of the pool; more where the view needs more.
    int itemCount = 10;
    /// Columns of a vertical view, rows of a horizontal one.
    int segments = 1;
    bool isShownBefore = false;

    void init(ITembraneDataSource& source) { DataSource = &source; }
    /// The first time, or when forced, builds the cells and scrolls to `startIndex`; otherwise refreshes them.
    void Show(int startIndex, bool forceShow = false);
    std::vector<ICell*> getCells() const;

private:
    struct Entry {
        ICell* cell = nullptr;
        int index = -1;
    };

    void configure(const Attributes& attributes) override;
    void awake() override;
    void layOut() override;
    void recycle();

    Child<ICell> PrototypeCell{this, "PrototypeCell"};
    ITembraneDataSource* DataSource = nullptr;
    std::vector<Entry> pool;
    CellGrid grid;
    int dataCount = 0;
    /// The view's size when the cells were last built.
    Vec2 shownFor;
};

} // namespace spotkick::view
