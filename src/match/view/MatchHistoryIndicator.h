#pragma once

#include "engine/scene/Component.h"

namespace spotkick::view {

/// A team's last results as a row of marks, one on each of its children.
class MatchHistoryIndicator : public Component {
public:
    /// Outcome numbers separated by commas. An entry that is none leaves its slot the mark that it had.
    void show(std::string_view history) const;
};

} // namespace spotkick::view
