#pragma once

#include "Recipe.h"

#include <map>

namespace spotkick::bake {

/// Reads recipe files; an instrument is known from the line that defines it onwards.
class RecipeReader {
public:
    RecipeReader();

    /// Throws an error that names the file and line of a fault.
    void read(const std::string& path);
    const std::vector<Recipe>& recipes() const { return sounds; }

private:
    struct Instrument {
        Layer layer;
        std::string source;
    };

    void readLine(const std::string& line);
    void beginSound(std::istream& words);
    Instrument readLayer(const std::string& base, std::istream& words) const;
    Recipe& currentSound();

    std::map<std::string, Instrument> instruments;
    std::vector<Recipe> sounds;
};

} // namespace spotkick::bake
