#include "bench/Bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace spotkick::bench {
namespace {

std::map<std::string_view, void (*)()>& families() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

std::string_view wanted;

} // namespace

Benchmark::Benchmark(std::string_view family, void (*run)()) {
    families()[family] = run;
}

void report(std::string_view name, double value, std::string_view unit) {
    if (name.starts_with(wanted))
        fmt::print("{} {:.2f} {}\n", name, value, unit);
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

double residentMegabytes(int pid) {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", pid == 0 ? getpid() : pid)) >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

} // namespace spotkick::bench

int main(int argc, char** argv) {
    using namespace spotkick::bench;
    wanted = argc > 1 ? argv[1] : "";
    bool found = false;
    for (const auto& [family, run] : families()) {
        if (family.starts_with(wanted) || wanted.starts_with(family)) {
            run();
            found = true;
        }
    }
    if (found && argc <= 2)
        return 0;
    fmt::print(stderr, "usage: spotkick-bench [NAME]\nnames start with:");
    for (const auto& [family, run] : families())
        fmt::print(stderr, " {}", family);
    fmt::print(stderr, "\n");
    return 2;
}
