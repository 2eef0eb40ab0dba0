#pragma once

#include "engine/layout/Stack.h"

namespace spotkick {

/// Children in cells of one size, row after row from the top. A short last row follows `align` on its own.
class Grid : public Arrangement {
public:
    /// 0 for as many as fit.
    int columns = 0;
    /// Zero for the size of the largest child.
    Vec2 cell;

private:
    void configure(const Attributes& attributes) override;
    void layOut() override;
};

} // namespace spotkick
