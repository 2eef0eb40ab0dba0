/*
 * Bakes a folder of recipes into a folder of WAV files, and skips those that are up to date. All
 * recipes are read before anything is written; then files without a recipe are removed, and worker
 * threads share out the rest. An exception from any of these steps reaches main, which prints it
 * and returns 1.
 */
#include "Mixdown.h"
#include "RecipeReader.h"
#include "core/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

namespace spotkick::bake {
namespace {

namespace fs = std::filesystem;

/// Holds what every other file may play, so it is read first.
constexpr auto kInstrumentsFile = "instruments.sound";

std::vector<Recipe> readRecipes(const fs::path& folder) {
    RecipeReader reader;
    reader.read(folder / kInstrumentsFile);
    // A directory is listed in no fixed order. The set sorts it, which matters because instruments
    // from one file are known in those read after it.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
        if (file.extension() == ".sound" && file.filename() != kInstrumentsFile)
            reader.read(file);
    return reader.recipes();
}

/// The recipe is kept beside its sound; a sound is made again when that differs or this program is newer.
void bakeIfChanged(const Recipe& recipe, const fs::path& folder) {
    const fs::path sound = folder / (recipe.name + ".wav");
    const fs::path bakedFrom = folder / (recipe.name + ".recipe");
    if (readFile(bakedFrom) == recipe.source && fs::exists(sound) &&
        fs::last_write_time(sound) >= fs::last_write_time("/proc/self/exe"))
        return;
    // The sound goes first: if the run stops between the two, a changed recipe still differs from
    // the one on disk, and the next run bakes it again.
    if (!replaceFile(sound, mixDown(recipe)) || !replaceFile(bakedFrom, recipe.source))
        throw std::runtime_error("cannot write " + sound.string());
}

void removeOrphans(const std::vector<Recipe>& recipes, const fs::path& folder) {
    // The set holds the full listing before the first removal, so nothing is deleted under a live
    // iterator.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const bool isOurs = file.extension() == ".wav" || file.extension() == ".recipe";
        if (isOurs && std::ranges::count(recipes, file.stem().string(), &Recipe::name) == 0)
            fs::remove(file);
    }
}

void bakeAll(const fs::path& from, const fs::path& to) {
    const std::vector<Recipe> recipes = readRecipes(from);
    fs::create_directories(to);
    removeOrphans(recipes, to);

    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when it can't tell, hence at least one worker. The futures
    // are declared after the counter and recipes that the workers use, so on an early exit they
    // are destroyed, and waited for, first.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // Each next++ hands out an index once, so no two workers bake the same recipe.
            for (size_t index = next++; index < recipes.size(); index = next++)
                bakeIfChanged(recipes[index], to);
        });
    for (auto& worker : workers)
        worker.get();
}

} // namespace
} // namespace spotkick::bake

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: bake-sound RECIPE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        spotkick::bake::bakeAll(arguments[1], arguments[2]);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
