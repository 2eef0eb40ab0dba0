#pragma once

#include "core/Signal.h"

#include <fmt/core.h>

#include <string_view>

namespace spotkick::log {

enum class Level { Info, Warning, Error };

/// Raised for every line, printed or not, on the thread that wrote it.
/// Each thread has its own signal, so a server running beside the game in a test is not heard by it.
Signal<Level, std::string_view>& onLine();

/// Lines below this level are not printed. Warnings at first.
void setPrintedLevel(Level level);

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen: an error fails the test or the screenshot that it occurs in.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace spotkick::log
