#pragma once

#include "core/Log.h"
#include "engine/controls/ScrollView.h"
#include "engine/text/Text.h"

namespace spotkick::devtools {

/// Shows what the game logs. It follows new lines until it is scrolled up, and again once it is back at the bottom.
class LogView : public ScrollView {
public:
    /// The most characters that it keeps.
    size_t logMaxStr = 15'000;

    void showLog(std::string_view message);
    void clear();
    void scrollToBottom() { logMoves = true; }

private:
    void awake() override;
    void update(float dt) override;
    void onSystemLog(log::Level level, std::string_view text);

    Child<Text> logTxt{this, "content"};
    std::u32string logStr;
    bool logMoves = true;
    bool changed = false;
    /// Set while the view scrolls itself.
    bool following = false;
};

} // namespace spotkick::devtools
