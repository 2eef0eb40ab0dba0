#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace spotkick::bench {

/// Registers a function that reports the figures whose names start with `family`. Define one at namespace scope.
struct Benchmark {
    Benchmark(std::string_view family, void (*run)());
};

/// Prints one figure as "name value unit". Times are in ms, memory in MB.
void report(std::string_view name, double value, std::string_view unit);

/// The value that the given fraction of the samples does not exceed: 0.5 is the median.
double percentile(std::vector<double> samples, double fraction);

/// The resident memory of a process in MB; 0 names this one.
double residentMegabytes(int pid = 0);

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace spotkick::bench
