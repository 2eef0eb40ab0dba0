#include "Sources.h"

#include "ArtError.h"
#include "Expander.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace spotkick::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Values overlaid(Values values, const Json& object) {
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
        values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void addFamily(const fs::path& file, Expander& expander, std::vector<Picture>& pictures) try {
    const Json table = Json::parse(std::ifstream(file));
    const Values defaults = overlaid({}, table.value("defaults", Json::object()));

    for (const Json& row : table.at("rows")) {
        for (const auto& [path, output] : table.at("outputs").items()) {
            const Values values =
                overlaid(overlaid(defaults, row), output.is_string() ? Json{{"template", output}} : output);
            const fs::path source = expander.resolve(expander.expandText("{{template}}", file, values), file);
            pictures.push_back({expander.expandText(path, file, values), source, expander.expandFile(source, values)});
        }
    }
} catch (const Json::exception& error) {
    throw ArtError(file, error.what());
}

void refuseDuplicates(std::vector<Picture>& pictures) {
    std::ranges::sort(pictures, {}, &Picture::resourcePath);
    const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::resourcePath);
    if (twin != pictures.end())
        throw ArtError(twin->source, twin->resourcePath + " is also made from " + twin[1].source.string());
}

} // namespace

std::vector<Picture> collectPictures(const fs::path& artRoot) {
    Expander expander(artRoot);
    std::vector<Picture> pictures;

    for (auto entry = fs::recursive_directory_iterator(artRoot); entry != fs::end(entry); ++entry) {
        const fs::path& file = entry->path();
        const std::string name = file.filename().string();
        if (name.starts_with('_'))
            entry.disable_recursion_pending();
        else if (name.ends_with(".family.json"))
            addFamily(file, expander, pictures);
        else if (name.ends_with(".svg"))
            pictures.push_back({file.lexically_relative(artRoot).replace_extension().generic_string(), file,
                                expander.expandFile(file, {})});
    }
    refuseDuplicates(pictures);
    return pictures;
}

} // namespace spotkick::bake
