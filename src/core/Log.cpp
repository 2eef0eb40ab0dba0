/*
 * Prints each line to stderr if its level passes the filter, then emits it unfiltered on the
 * calling thread's own signal.
 */
#include "core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace spotkick::log {
namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of `Level`, so both orders must match: Warning is 1 and gives warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

spdlog::logger& printer() {
    // Built on first use and shared by all threads, so the sink must lock.
    static spdlog::logger logger = [] {
        spdlog::logger made("spotkick", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

} // namespace

Signal<Level, std::string_view>& onLine() {
    thread_local Signal<Level, std::string_view> signal;
    return signal;
}

void setPrintedLevel(Level level) {
    printer().set_level(toSpdlog(level));
}

void write(Level level, std::string_view line) {
    printer().log(toSpdlog(level), line);
    onLine().emit(level, line);
}

} // namespace spotkick::log
