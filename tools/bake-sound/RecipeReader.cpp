/*
 * Turns lines of recipe text into Recipe values. The first word of a line decides its use:
 * "instrument" stores a named layer, "sound" begins a recipe, "|" adds steps to the layer before
 * it, and other words name the instrument of a new layer. Instruments and sounds stay in the
 * reader from one file to the next, so the order of reading matters. A fault in a line is thrown
 * by the helper that finds it, and read puts the path and line number in front.
 */
#include "RecipeReader.h"

#include "core/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace spotkick::bake {
namespace {

// Maps a setting's word to the field that it fills, so a plain number needs only a field and an
// entry in a table.
template <class Record, class Value>
using Settings = std::map<std::string, Value Record::*>;

const Settings<Recipe, float> kSoundNumbers = {
    {"loop", &Recipe::loop}, {"level", &Recipe::level}, {"reverb", &Recipe::reverb}};
const Settings<Layer, float> kNumbers = {
    {"at", &Layer::at},         {"length", &Layer::length},   {"gain", &Layer::gain},     {"attack", &Layer::attack},
    {"decay", &Layer::decay},   {"release", &Layer::release}, {"sweep", &Layer::sweep},   {"q", &Layer::q},
    {"copies", &Layer::copies}, {"scatter", &Layer::scatter}, {"spread", &Layer::spread}, {"step", &Layer::step},
    {"repeat", &Layer::repeat}, {"legato", &Layer::legato}};
const Settings<Layer, Slide> kSlides = {{"pitch", &Layer::pitch},       {"bend", &Layer::bend},
                                        {"lowpass", &Layer::lowpass},   {"highpass", &Layer::highpass},
                                        {"bandpass", &Layer::bandpass}, {"formant", &Layer::formant}};
const Settings<Layer, Wobble> kWobbles = {
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm}};

[[noreturn]] void refuse(std::string_view what, std::string_view word) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, word));
}

/// The text before and after the first separator; the whole text twice when there is none.
std::pair<std::string, std::string> split(const std::string& text, char separator) {
    const size_t place = text.find(separator);
    // A bare word such as "gain" comes back as both key and value, and number then refuses the
    // value. A slide without '>' gets two equal ends, so it stays put.
    if (place == std::string::npos)
        return {text, text};
    return {text.substr(0, place), text.substr(place + 1)};
}

float number(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so "12ms" is caught by the test for
    // the end. It does accept "inf" and "nan", hence the last test.
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end || !std::isfinite(value))
        refuse("not a number:", text);
    return value;
}

float amount(const std::string& text) {
    const float value = number(text);
    if (value < 0)
        refuse("below zero:", text);
    return value;
}

/// Hertz, or a note such as C4, F#5 or Bb2.
float frequency(const std::string& text) {
    // A letter's place in this string is its number of semitones above C: D is 2, F is 5, B is 11.
    // Empty text gives '\0', which is not found, and is refused as a number.
    const size_t semitone = std::string_view("C D EF G A B").find(text[0]);
    if (semitone == std::string_view::npos)
        return amount(text);
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const float octave = number(text.substr(accidental == 0 ? 1 : 2));
    constexpr float kC0 = 16.3516f;
    // A4 gives 16.3516 * 2^(4 + 9/12), about 440. For Bb2 the semitone is 11 - 1 = 10, which gives
    // about 116.5.
    return kC0 * std::exp2(octave + static_cast<float>(static_cast<int>(semitone) + accidental) / 12);
}

// Overwrites one field, so the last of two equal keys wins, and a layer's words override those of
// its instrument.
void applySetting(Layer& layer, const std::string& word) {
    const auto [key, value] = split(word, '=');
    if (kNumbers.contains(key)) {
        layer.*kNumbers.at(key) = amount(value);
    } else if (kSlides.contains(key)) {
        const auto [from, to] = split(value, '>');
        layer.*kSlides.at(key) = {frequency(from), frequency(to)};
    } else if (kWobbles.contains(key)) {
        const auto [rate, depth] = split(value, ':');
        layer.*kWobbles.at(key) = {amount(rate), amount(depth)};
    } else {
        refuse("unknown setting", key);
    }
}

// Appends to the steps already there. That is how a "|" line continues a layer, and why an
// instrument's own steps come before those of the layer that plays it.
void readSteps(Layer& layer, std::istream& words) {
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        // "C4 - ." makes C4 held for 2 steps, then a rest of 1. With no step to lengthen, "-" goes
        // on to frequency, which refuses it.
        if (word == "-" && !layer.steps.empty()) {
            ++layer.steps.back().held;
            continue;
        }
        std::vector<float>& pitches = layer.steps.emplace_back().pitches;
        std::istringstream chord(word == "." ? "" : word);
        for (std::string note; std::getline(chord, note, '+');)
            pitches.push_back(note == "x" ? layer.pitch.from : frequency(note));
    }
}

} // namespace

RecipeReader::RecipeReader() {
    const std::pair<const char*, Shape> shapes[] = {{"sine", Shape::Sine},
                                                    {"triangle", Shape::Triangle},
                                                    {"square", Shape::Square},
                                                    {"saw", Shape::Saw},
                                                    {"noise", Shape::Noise}};
    // The plain shapes are instruments with no source, so they add nothing to the source of a
    // sound.
    for (const auto& [name, shape] : shapes)
        instruments[name].layer.shape = shape;
}

void RecipeReader::read(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        refuse("cannot read", path);
    std::istringstream lines(*text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            readLine(line);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, lineNumber, fault.what()));
        }
    }
}

void RecipeReader::readLine(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    // Blank lines and comments return before the source is touched, so editing them does not make
    // a sound count as changed.
    if (!(words >> first) || first.starts_with('#'))
        return;

    if (first == "instrument") {
        std::string name, base;
        words >> name >> base;
        Instrument instrument = readLayer(base, words);
        // The copy already holds the source of its base, so a chain of instruments gathers the
        // lines of all its ancestors.
        instrument.source += line + '\n';
        instruments[name] = std::move(instrument);
        return;
    }
    if (first == "sound") {
        beginSound(words);
    } else if (first == "|" && !currentSound().layers.empty()) {
        readSteps(currentSound().layers.back(), words);
    } else {
        const Instrument played = readLayer(first, words);
        currentSound().layers.push_back(played.layer);
        // The instrument's lines go in as well, so a change to an instrument changes the source of
        // the sounds that use it.
        currentSound().source += played.source;
    }
    currentSound().source += line + '\n';
}

void RecipeReader::beginSound(std::istream& words) {
    Recipe sound;
    words >> sound.name;
    // The name becomes a file name in the output folder, so two sounds must not share one.
    if (sound.name.empty() || std::ranges::count(sounds, sound.name, &Recipe::name) > 0)
        refuse("a sound needs a name of its own, not", sound.name);
    for (std::string word; words >> word;) {
        const auto [key, value] = split(word, '=');
        if (!kSoundNumbers.contains(key))
            refuse("unknown setting", key);
        // Level is given in decibels and is normally negative, so it alone skips the test for
        // below zero.
        sound.*kSoundNumbers.at(key) = key == "level" ? number(value) : amount(value);
    }
    sounds.push_back(std::move(sound));
}

RecipeReader::Instrument RecipeReader::readLayer(const std::string& base, std::istream& words) const {
    if (!instruments.contains(base))
        refuse("unknown instrument", base);
    // Works on a copy, which leaves the stored instrument as it was for later layers.
    Instrument instrument = instruments.at(base);
    for (std::string word; words >> word && word != "|";)
        applySetting(instrument.layer, word);
    readSteps(instrument.layer, words);
    return instrument;
}

// The reference points into the vector, so don't keep it across beginSound, which may move the
// sounds.
Recipe& RecipeReader::currentSound() {
    if (sounds.empty())
        refuse("a layer must follow a line that begins with", "sound");
    return sounds.back();
}

} // namespace spotkick::bake
