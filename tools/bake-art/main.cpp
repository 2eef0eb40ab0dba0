#include "Bakery.h"
#include "Sources.h"

#include <cstdio>

int main(int argc, char** argv) try {
    using namespace spotkick::bake;
    if (argc != 3) {
        std::fputs("usage: bake-art ART_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    return Bakery(argv[2]).bake(collectPictures(argv[1])) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
