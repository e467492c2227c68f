/*
 * Turns OBJ text into an indexed triangle mesh in one pass over the lines. Positions, uvs and
 * normals pile up in their own lists, and each face looks its corners up in what has been read so
 * far, so data must come before the faces that use it. Mirroring z on reading goes together with
 * the reversed triangle order and the negated face normal; change one and surfaces turn inside
 * out. The first bad line is logged with its number and ends the parse with an empty result, so no
 * partial mesh gets out.
 */
#include "engine/render/gl/ObjLoader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    // Dropping a trailing '\r' as well lets files with Windows line ends read the same.
    return s;
}

// The next whitespace-separated word, taken off the front of `s`.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    // Empty once the line is used up, which is what ends the corner loop in Parse and makes
    // ReadFloat report a missing number.
    return word;
}

bool ReadFloat(std::string_view word, float& out) {
    if (word.empty()) return false;
    // strtof accepts what OBJ writers produce ("1e-05", "-.5"); from_chars for floats is not
    // everywhere yet.
    const std::string copy(word);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    // The whole word must be used, so "1.5x" fails; "nan", "inf" and numbers too large for a float
    // parse but are turned down here.
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

bool ReadInt(std::string_view word, long& out) {
    if (word.empty()) return false;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size();
}

// A 1-based index, or a negative one counting back from the latest; -1 on failure.
long Resolve(long index, size_t count) {
    // With 8 entries, 3 gives 2 and -1 gives 7, while 0, 9 and -9 all give -1.
    if (index > 0 && static_cast<size_t>(index) <= count) return index - 1;
    if (index < 0 && static_cast<size_t>(-index) <= count) return static_cast<long>(count) + index;
    return -1;
}

}  // namespace

std::optional<MeshData> ObjLoader::Parse(std::string_view text, const std::string& fileName) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    MeshData mesh;
    // One vertex per distinct (position, uv, normal) corner; faces without normals get their
    // own flat-shaded corners, marked by normal index -2 and the face number.
    std::map<std::tuple<long, long, long, size_t>, uint32_t> corners;
    // Counted from 1 up, leaving 0 in the corner key for faces that bring their own normals.
    size_t faceNumber = 0;
    int lineNumber = 0;

    auto fail = [&](const std::string& what) {
        Log::Error("model " + fileName + ":" + std::to_string(lineNumber) + ": " + what);
        return std::nullopt;
    };

    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line without a newline takes all the remaining text, so the loop still ends.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const std::string_view keyword = NextWord(line);

        if (keyword == "v" || keyword == "vn" || keyword == "vt") {
            const int wanted = keyword == "vt" ? 2 : 3;
            float values[3] = {0.0f, 0.0f, 0.0f};
            // Further numbers on the line, such as a fourth one after a position, are ignored.
            for (int i = 0; i < wanted; ++i)
                if (!ReadFloat(NextWord(line), values[i]))
                    return fail("\"" + std::string(keyword) + "\" needs " + std::to_string(wanted) +
                                " numbers");
            // Mirror z into the left-handed world; texture rows run down.
            if (keyword == "v") positions.emplace_back(values[0], values[1], -values[2]);
            if (keyword == "vn") normals.emplace_back(values[0], values[1], -values[2]);
            // A file value of 0.25, counted from the bottom, becomes 0.75 from the top, matching
            // textures whose first row is v = 0.
            if (keyword == "vt") uvs.emplace_back(values[0], 1.0f - values[1]);
        } else if (keyword == "f") {
            ++faceNumber;
            struct Corner {
                long p, t, n;
            };
            std::vector<Corner> face;
            for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
                long index[3] = {0, 0, 0};
                // An empty piece leaves its index at 0, meaning not given: "5//2" ends as 5, 0, 2
                // and "5" as 5, 0, 0.
                for (int part = 0; part < 3 && !word.empty(); ++part) {
                    const size_t slash = word.find('/');
                    const std::string_view piece = word.substr(0, slash);
                    if (!piece.empty() && !ReadInt(piece, index[part]))
                        return fail("bad face index \"" + std::string(piece) + "\"");
                    if (slash == std::string_view::npos) break;
                    word.remove_prefix(slash + 1);
                }
                Corner c{Resolve(index[0], positions.size()), -1, -1};
                if (c.p < 0)
                    return fail("face refers to vertex " + std::to_string(index[0]) +
                                ", which does not exist");
                // Only an index that was given can fail here; one left out keeps the -1 that later
                // means no uv or no normal.
                if (index[1] != 0 && (c.t = Resolve(index[1], uvs.size())) < 0)
                    return fail("face refers to texture coordinate " + std::to_string(index[1]) +
                                ", which does not exist");
                if (index[2] != 0 && (c.n = Resolve(index[2], normals.size())) < 0)
                    return fail("face refers to normal " + std::to_string(index[2]) +
                                ", which does not exist");
                face.push_back(c);
            }
            if (face.size() < 3) return fail("a face needs at least three corners");

            bool flat = false;
            // One corner without a normal makes the whole face flat, and the normals its other
            // corners name are not used.
            for (const Corner& c : face) flat = flat || c.n < 0;
            glm::vec3 faceNormal(0.0f, 1.0f, 0.0f);
            if (flat) {
                // Newell's method: sound for any planar polygon. The mirrored z reversed the
                // corners' turn, so the sum points inwards.
                glm::vec3 sum(0.0f);
                for (size_t i = 0; i < face.size(); ++i) {
                    const glm::vec3& a = positions[static_cast<size_t>(face[i].p)];
                    const glm::vec3& b = positions[static_cast<size_t>(face[(i + 1) % face.size()].p)];
                    sum += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                                     (a.x - b.x) * (a.y + b.y));
                }
                // The file's triangle (0,0,0), (1,0,0), (0,1,0) faces +z there; its sum here is
                // (0,0,1), and negating it gives -z, outwards after the mirror. A face with almost
                // no area keeps the upward default, since normalizing a zero vector would give
                // NaN.
                if (glm::dot(sum, sum) > 1e-20f) faceNormal = -glm::normalize(sum);
            }
            std::vector<uint32_t> ids;
            for (const Corner& c : face) {
                // Corners with normals are shared between faces, flat ones only within their face:
                // a cube of six quads without normals turns 8 positions into 24 vertices.
                const auto key = std::make_tuple(c.p, c.t, flat ? -2L : c.n, flat ? faceNumber : 0);
                auto it = corners.find(key);
                if (it == corners.end()) {
                    MeshVertex v;
                    v.position = positions[static_cast<size_t>(c.p)];
                    v.normal = flat ? faceNormal : normals[static_cast<size_t>(c.n)];
                    if (c.t >= 0) v.uv = uvs[static_cast<size_t>(c.t)];
                    mesh.vertices.push_back(v);
                    it = corners.emplace(key, static_cast<uint32_t>(mesh.vertices.size() - 1)).first;
                }
                // Kept in file order for the fan below: a quad with ids 0, 1, 2, 3 becomes the
                // triangles (0, 2, 1) and (0, 3, 2).
                ids.push_back(it->second);
            }
            // The mirror turned the file's counter-clockwise corners around; fanning them in
            // reverse keeps every triangle wound outwards.
            for (size_t i = 1; i + 1 < ids.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {ids[0], ids[i + 1], ids[i]});
        }
        // Everything else (o, g, s, usemtl, mtllib, l, p) does not change the shape.
    }
    // Text that holds only points, or nothing at all, gets through the loop without an error and
    // is caught here.
    if (mesh.indices.empty()) {
        Log::Error("model " + fileName + ": no faces");
        return std::nullopt;
    }
    return mesh;
}

}  // namespace engine
