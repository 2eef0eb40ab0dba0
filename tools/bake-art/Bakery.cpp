#include "Bakery.h"

#include "Render.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

namespace spotkick::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kIndexFile = "index.json";

std::string hashOf(const Picture& picture) {
    return std::to_string(std::hash<std::string>{}(picture.svg));
}

template <class Work>
void inParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t index; (index = next++) < count;)
                work(index);
        });
}

} // namespace

Bakery::Bakery(fs::path folder) : folder(std::move(folder)) {
    fs::create_directories(this->folder);
    previousIndex = Json::parse(std::ifstream(this->folder / kIndexFile), nullptr, /*allow_exceptions=*/false);
    if (!previousIndex.is_object())
        previousIndex = Json();
}

bool Bakery::bake(const std::vector<Picture>& pictures) {
    std::vector<Json> entries(pictures.size());
    inParallel(pictures.size(), [&](size_t i) {
        entries[i] = isFresh(pictures[i]) ? previousIndex.at(pictures[i].resourcePath) : bakeOne(pictures[i]);
    });

    Json index = Json::object();
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!entries[i].is_null())
            index[pictures[i].resourcePath] = entries[i];

    for (const auto& old : previousIndex.items())
        if (!index.contains(old.key()))
            fs::remove(pngOf(old.key()));
    if (index != previousIndex)
        std::ofstream(folder / kIndexFile) << index << '\n';
    return index.size() == pictures.size();
}

fs::path Bakery::pngOf(const std::string& resourcePath) const {
    return folder / (resourcePath + ".png");
}

bool Bakery::isFresh(const Picture& picture) const {
    const auto entry = previousIndex.find(picture.resourcePath);
    return entry != previousIndex.end() && entry->value("hash", "") == hashOf(picture) &&
           fs::exists(pngOf(picture.resourcePath));
}

Json Bakery::bakeOne(const Picture& picture) const try {
    const fs::path png = pngOf(picture.resourcePath);
    fs::create_directories(png.parent_path());
    const Measures measures = render(picture, png);

    Json entry{{"size", measures.size}, {"hash", hashOf(picture)}};
    if (measures.slice)
        entry["slice"] = *measures.slice;
    return entry;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return nullptr;
}

} // namespace spotkick::bake
