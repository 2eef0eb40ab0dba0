// Mutates inputs, and keeps each one that takes a branch not seen before. Usage: fuzz-NAME SECONDS [SEED]

#include "FuzzTarget.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

namespace spotkick::fuzz {
namespace {

constexpr std::size_t kEdgeSlots = 1 << 16;
constexpr std::size_t kLongestInput = 4096;
constexpr std::size_t kMostMutations = 6;
constexpr std::size_t kLongestRun = 32;
constexpr std::uint8_t kTellingBytes[] = {0, 1, 0x7F, 0x80, 0xC2, 0xF0, 0xFF, ' ', '\'', '-', '9', '='};

bool seenEdges[kEdgeSlots];
std::size_t edgeCount = 0;
std::uintptr_t lastBlock = 0;
Input current;

void printCurrentInput(int) {
    std::fputs("the input was:", stderr);
    for (const unsigned byte : current)
        std::fprintf(stderr, " %02x", byte);
    std::fputs("\n", stderr);
}

/// True when the input has reached new code.
bool run(const Input& input) {
    current = input;
    // A buffer of the exact size, so that one byte too far is caught.
    const Input exact(input.begin(), input.end());
    const std::size_t before = edgeCount;
    lastBlock = 0;
    tryInput(exact);
    return edgeCount > before;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    Input next(const std::vector<Input>& corpus) {
        Input input = corpus[below(corpus.size())];
        for (std::size_t count = 1 + below(kMostMutations); count > 0; --count)
            mutate(input, corpus[below(corpus.size())]);
        input.resize(std::min(input.size(), kLongestInput));
        return input;
    }

private:
    enum Mutation { Insert, Repeat, Splice, Truncate, Erase, Replace, Nudge, MutationCount };

    void mutate(Input& input, const Input& donor) {
        const auto at = input.begin() + below(input.size() + 1);
        switch (at == input.end() ? below(Truncate) : below(MutationCount)) {
        case Insert: input.insert(at, anyByte()); break;
        case Repeat: input.insert(at, below(kLongestRun), anyByte()); break;
        case Splice: input.insert(at, donor.begin() + below(donor.size() + 1), donor.end()); break;
        case Truncate: input.erase(at, input.end()); break;
        case Erase: input.erase(at); break;
        case Replace: *at = anyByte(); break;
        default: *at += below(2) ? 1 : -1;
        }
    }

    std::size_t below(std::size_t end) { return random() % end; }
    std::uint8_t anyByte() { return below(2) ? kTellingBytes[below(std::size(kTellingBytes))] : random(); }

    std::mt19937 random;
};

} // namespace

// The sanitizers look for these hooks by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// The compiler calls it at the start of each basic block of a target.
extern "C" void __sanitizer_cov_trace_pc() {
    const auto block =
        reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<std::uintptr_t>(&tryInput);
    bool& seen = seenEdges[(block ^ lastBlock) % kEdgeSlots];
    edgeCount += !seen;
    seen = true;
    lastBlock = block >> 1;
}

/// A finding must end in SIGABRT, whose handler prints the input.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() {
    return __asan_default_options();
}

// NOLINTEND(bugprone-reserved-identifier)

} // namespace spotkick::fuzz

int main(int argc, char** argv) {
    using namespace spotkick::fuzz;
    using Clock = std::chrono::steady_clock;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: %s SECONDS [SEED]\n", argv[0]);
        return 2;
    }
    std::signal(SIGABRT, printCurrentInput);

    std::vector<Input> corpus = seeds();
    std::ranges::for_each(corpus, run);
    Mutator mutator(argc > 2 ? std::atoi(argv[2]) : 0);
    std::size_t tried = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end; ++tried)
        if (const Input input = mutator.next(corpus); run(input))
            corpus.push_back(input);
    std::printf("no finding in %zu inputs; %zu kept, %zu edges\n", tried, corpus.size(), edgeCount);
}
