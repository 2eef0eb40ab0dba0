#pragma once

#include "engine/controls/TextInput.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::game {
class Team;
}

namespace spotkick::devtools {

/// Pauses a match and edits the rival bot's tuning with sliders, or all levels as JSON. The match then never ends.
class AIEditor : public Component, private view::IItemListHandler {
private:
    void start() override;
    void onDestroy() override;
    void show();
    int getListItemCount(int) override;
    Node& getListItem(int, int index) override;

    static game::Team& rival();
    void exportBtnHandler();
    void changeLevelBtnHandler();
    void importAllBtnHandler();
    void mailAllBtnHandler();
    void clearInputHandler() { inputTxt->setText(""); }
    void closeBtnHandler() { node().destroy(); }

    Child<TextInput> inputTxt{this, "inputTxt"};
    Child<TextInput> aiLevelInput{this, "aiLevelInput"};
    Child<Text> statusTxt{this, "statusTxt"};
    Child<view::ItemList> list{this, "list"};
};

} // namespace spotkick::devtools
