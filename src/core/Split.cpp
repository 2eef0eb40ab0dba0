/*
 * Cuts text at a separator character into views of the caller's own buffer, so the pieces are
 * valid only while that text lives.
 */
#include "core/Split.h"

namespace spotkick {

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last piece end is npos, and the huge count that results makes substr take all
        // that is left.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

} // namespace spotkick
