#pragma once
// Reads the JSON of authored files (scenes, prefabs, settings) without trusting them: a syntax
// error, a number too large for a double (1e400) or nesting deeper than kDepthLimit becomes one
// message naming the file, the line and column, and the field reached, never an exception or an
// unbounded recursion further on (copies, messages and the scene builder all walk the tree).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // Far deeper than any authored file needs (a scene nests objects a handful of levels).
    static constexpr size_t kDepthLimit = 128;

    // The parsed document, or nothing with `error` set to "file: line L, column C: field: why".
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& file,
                                               std::string& error);

    // Whether a document already in memory nests deeper than `limit`; walks without recursion.
    static bool NestsDeeperThan(const nlohmann::json& document, size_t limit);
};

}  // namespace engine
