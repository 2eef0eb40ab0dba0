#pragma once

#include "devtools/console/LogView.h"
#include "engine/controls/Toggle.h"

namespace spotkick::devtools {

/// The overlay of test mode: the log, the frame rate, the heap, and shortcuts for trying things out.
class Console : public Component {
public:
    /// Puts it over everything else.
    static void open();

    void showConsole(bool show);

private:
    void awake() override;
    void update(float dt) override;
    void connectShortcuts();
    void onTap(std::string_view button, std::function<void()> action) const;
    void toggleMini();
    void showPage(const Node& page);

    Child<> menu{this, "menu"};
    Child<> pages{this, "pages"};
    Child<> logPage{this, "logPage"};
    Child<> systemPage{this, "systemPage"};
    Child<LogView> logContainer{this, "logContainer"};
    Child<Text> fpsTxt{this, "fpsTxt"};
    Child<Text> memoryTxt{this, "memoryTxt"};
    Child<> userReportBtn{this, "userReportBtn"};
    Child<Toggle> userAIModeTog{this, "userAIModeTog"};
    Child<Toggle> noSlowDisconnectTog{this, "noSlowDisconnectTog"};
    int frameCounter = 0;
    float timeCounter = 0;
};

} // namespace spotkick::devtools
