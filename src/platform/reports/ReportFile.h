#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <variant>

namespace spotkick::platform {

using ReportFields = OrderedMap<std::string, std::variant<int, std::string>>;

/// A file of JSON lines. Once it is full it replaces the one before it, so the two together stay bounded in size.
class ReportFile {
public:
    static constexpr long kMostBytes = 512 << 10;

    explicit ReportFile(std::string file) : file(std::move(file)) {}

    /// Writes {"time": ..., "kind": kind, "name": name, "fields": {...}}. A failure troubles nobody.
    void append(std::string_view kind, std::string_view name, const ReportFields& fields = {}) const;

private:
    std::string file;
};

} // namespace spotkick::platform
