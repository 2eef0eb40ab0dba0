/*
 * Appends a report as one line of JSON and, when that takes the file past the limit, moves it
 * aside as `.old`.
 */
#include "platform/reports/ReportFile.h"

#include "core/JsonRecord.h"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace spotkick::platform {

void ReportFile::append(std::string_view kind, std::string_view name, const ReportFields& fields) const {
    Json line = {{"time", std::time(nullptr)}, {"kind", kind}, {"name", name}, {"fields", Json::object()}};
    for (const auto& [key, value] : fields)
        line["fields"][key] = std::visit([](const auto& held) { return Json(held); }, value);

    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    std::ofstream out(file, std::ios::app);
    out << dumpJson(line) << std::endl;
    // After the write the position is the file's size, so the line that crosses 524288 bytes is
    // still kept whole. If the file could not be opened, the position is -1 and nothing is
    // renamed.
    if (out.tellp() > kMostBytes)
        std::filesystem::rename(file, file + ".old", ignored);
}

} // namespace spotkick::platform
