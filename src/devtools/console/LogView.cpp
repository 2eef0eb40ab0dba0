/*
 * Collects log lines in one capped string and hands it to the text control at most once per
 * update, however many lines arrived. The scroll handler decides whether the view keeps to the
 * bottom.
 */
#include "devtools/console/LogView.h"

#include "core/Utf8.h"

namespace spotkick::devtools {

SPOTKICK_COMPONENT(LogView);

void LogView::awake() {
    ScrollView::awake();
    log::onLine().connect(*this, &LogView::onSystemLog);
    // While update scrolls the view itself, following is set, so that movement cannot switch
    // logMoves off.
    onScrolled.connect([this] { logMoves = following || offset() >= maxOffset(); });
}

void LogView::onSystemLog(log::Level level, std::string_view text) {
    // Indexed by the numeric value of Level, so the order must match that enum.
    constexpr const char* kKinds[] = {"Log", "Warning", "Error"};
    showLog(fmt::format("{}: {}", kKinds[static_cast<int>(level)], text));
}

void LogView::showLog(std::string_view message) {
    logStr += decodeUtf8(message) + U'\n';
    // Drops the oldest characters: 15,010 with a limit of 15,000 loses 10. Counting in decoded
    // characters means that no UTF-8 sequence is cut in half.
    logStr.erase(0, logStr.size() - std::min(logStr.size(), logMaxStr));
    changed = true;
}

void LogView::clear() {
    logStr.clear();
    changed = logMoves = true;
}

void LogView::update(float dt) {
    ScrollView::update(dt);
    if (std::exchange(changed, false))
        logTxt->setText(escapeMarkup(encodeUtf8(logStr)));
    if (logMoves) {
        following = true;
        setNormalizedPosition(0);
        following = false;
    }
}

} // namespace spotkick::devtools
