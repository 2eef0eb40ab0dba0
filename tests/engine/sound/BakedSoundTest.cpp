/*
 * Reads the baked WAV files as raw samples and checks their loudness and the joins of the looping
 * ones.
 */
#include "core/Files.h"
#include "core/Wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace spotkick {
namespace {

// Takes everything after the header as samples, so the rest must be a whole number of them. A file
// that can't be read throws at value().
std::vector<int16_t> samplesOf(const std::string& path) {
    const std::string bytes = readFile(path).value().substr(wave::kHeaderBytes);
    std::vector<int16_t> samples(bytes.size() / wave::kSampleBytes);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST(BakedSound, EveryOneIsAudibleAndNoneClips) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(bakedPath("sound"))) {
        if (file.path().extension() != ".wav")
            continue;
        ++count;
        const auto [lowest, highest] = std::ranges::minmax(samplesOf(file.path()));
        // Negating in int matters: the lowest 16-bit value, -32768, has no positive counterpart in
        // 16 bits.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, 0.1 * INT16_MAX) << file;
        EXPECT_LT(peak, 0.95 * INT16_MAX) << file;
    }
    // Without a minimum count, an empty folder would pass.
    EXPECT_GE(count, 84);
}

TEST(BakedSound, LoopsJoinWithoutAClickOrAGap) {
    // The number of samples in the last fiftieth of a second.
    constexpr int kNear = wave::kSampleRate / 50;
    for (const std::string name : {"music_1", "music_2", "crowd_1", "crowd_2"}) {
        const auto samples = samplesOf(bakedPath("sound/" + name + ".wav"));
        int largestStep = 0;
        for (size_t index = samples.size() - kNear; index < samples.size(); ++index)
            largestStep = std::max(largestStep, std::abs(samples[index] - samples[index - 1]));
        EXPECT_GT(largestStep, 20) << name << " falls silent before its end";
        // Repeating puts the first sample right after the last. That jump may be no larger than
        // the steps the sound already makes near its end.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << name;
    }
}

} // namespace
} // namespace spotkick
