#include "engine/assets/JsonReader.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Line and column (from 1) of a byte offset, as an editor shows them.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The library's reason without its "[json.exception...] parse error at ...: " prefix.
std::string Reason(const nlohmann::json::exception& ex) {
    std::string reason = ex.what();
    if (const size_t at = reason.find("] "); at != std::string::npos) reason = reason.substr(at + 2);
    if (reason.rfind("parse error", 0) == 0)
        if (const size_t at = reason.find(": "); at != std::string::npos) reason = reason.substr(at + 2);
    return reason;
}

// Builds the document like the library's own reader, but stops at kDepthLimit and remembers
// where in the tree it is, so a refused value can be named by its field.
class Builder {
public:
    Json root;
    std::string failure;   // empty, or why the reading stopped
    size_t failedAt = 0;   // byte offset of a syntax or number failure
    bool tooDeep = false;  // stopped by the depth limit (the parser gives no position then)

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Add(Json(v)); }
    bool string(Json::string_t& v) { return Add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Add(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        stack.back().key = k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::json::exception& ex) {
        failure = Reason(ex);
        // A number too large is pointed at where it begins; a syntax error at the character
        // that broke it (the position is just past it).
        constexpr int kNumberOverflow = 406;
        if (ex.id == kNumberOverflow && position >= token.size())
            failedAt = position - token.size();
        else
            failedAt = position > 0 ? position - 1 : 0;
        return false;
    }

    // The field being read, "objects[2].components[0].speed" (empty at the top).
    std::string Where() const {
        std::string where;
        for (size_t i = 0; i < stack.size(); ++i) {
            const Level& level = stack[i];
            if (level.node->is_array()) {
                // Below the top the element being read is already in its list; at the top it is not.
                const size_t index = level.node->size() - (i + 1 < stack.size() ? 1 : 0);
                where += "[" + std::to_string(index) + "]";
            } else if (!level.key.empty() || level.node->is_object()) {
                if (!where.empty()) where += ".";
                where += level.key;
            }
        }
        return where;
    }

    size_t depth() const { return stack.size(); }

private:
    struct Level {
        Json* node;
        std::string key;
    };
    std::vector<Level> stack;

    Json* Place(Json&& value) {
        if (stack.empty()) {
            root = std::move(value);
            return &root;
        }
        Level& top = stack.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        Json& slot = (*top.node)[top.key];
        slot = std::move(value);
        return &slot;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        if (stack.size() >= JsonReader::kDepthLimit) {
            failure = "nested deeper than " + std::to_string(JsonReader::kDepthLimit) + " levels; refused";
            tooDeep = true;
            return false;
        }
        Json* node = Place(std::move(container));
        stack.push_back(Level{node, {}});
        return true;
    }
    bool Close() {
        stack.pop_back();
        return true;
    }
};

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text, const std::string& file, std::string& error) {
    Builder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& ex) {
        builder.failure = Reason(ex);
    }
    if (ok && builder.failure.empty()) return std::move(builder.root);
    if (builder.failure.empty()) builder.failure = "not readable as JSON";
    std::string message = file;
    if (!builder.tooDeep) {
        const auto [line, column] = LineAndColumn(text, builder.failedAt);
        message += ": line " + std::to_string(line) + ", column " + std::to_string(column);
        // The path to a value that stopped the reading names the field to mend.
        if (const std::string where = builder.Where(); !where.empty()) message += ": " + where;
    }
    error = message + ": " + builder.failure;
    return std::nullopt;
}

bool JsonReader::NestsDeeperThan(const Json& document, size_t limit) {
    std::vector<std::pair<const Json*, size_t>> work{{&document, 1}};
    while (!work.empty()) {
        const auto [node, depth] = work.back();
        work.pop_back();
        if (!node->is_structured()) continue;
        if (depth > limit) return true;
        for (const Json& child : *node) work.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace engine
