#pragma once

#include "match/results/ResultPanel.h"

namespace spotkick::view {

/// After a friendly challenge or its rematch, which pay nothing: the result and a rematch.
class DuelResultPanel : public ResultPanel {
private:
    void start() override;
    void rematchBtnHandler();

    Child<CustomButton> rematchBtn{this, "rematchBtn"};
};

} // namespace spotkick::view
