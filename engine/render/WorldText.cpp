/*
 * Splits the text at its newlines.
 */
#include "engine/render/WorldText.h"

namespace engine {

std::vector<std::string> WorldText::Lines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        // "a\n" gives "a" and an empty line; empty text gives one empty line, never an empty list.
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
