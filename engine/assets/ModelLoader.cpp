/*
 * Turns a glTF 2.0 or OBJ file into one Model: a shared vertex and index list, cut into parts by
 * material, with nodes that name their parts. ModelLoader::Load finds the file, picks a reader by
 * extension and computes the bounds once the reader succeeds. The glTF side lets tinygltf parse
 * through guarded file callbacks, then walks the node tree and bakes each node's matrix into its
 * vertices; the OBJ side takes tinyobj's flat arrays and groups faces by material. Both mirror z
 * and set the winding to match, so vertices end up in left-handed model space. A fatal problem
 * travels up as false plus an error text, which Load logs before dropping the half-filled model;
 * lesser problems become warnings.
 */
#include "engine/assets/ModelLoader.h"

#include <tiny_gltf.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Both formats are right-handed; the world is left-handed.
glm::vec3 Mirror(const glm::vec3& v) { return {v.x, v.y, -v.z}; }
// The mirror is its own inverse, so kMirror * M * kMirror restates a right-handed transform M in
// left-handed coordinates: a move by (1, 2, 3) becomes a move by (1, 2, -3), and a rotation stays
// a proper rotation.
const glm::mat4 kMirror = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

// Nodes nested deeper than this are a broken or hostile file, not a model.
constexpr int kMaxNodeDepth = 64;

// Ignores case in `text` only, so `end` must be given in lower case: "Car.GLB" ends with ".glb".
// The length test comes first because the subtraction below it would wrap around for a shorter
// text.
bool EndsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    std::string tail = text.substr(text.size() - end.size());
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == end;
}

// Gives "models/car" for "models/car/car.obj", and an empty text for a bare file name, in which
// case BesidePath's join is just the name itself.
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// A file a model names (texture, material library) as a resource path beside the model;
// empty, with a warning, when it would leave the resource folder.
std::string BesidePath(const std::string& modelPath, std::string name, const std::string& what) {
    // No name means the model asks for no file, for example a material without a texture, so this
    // is not worth a warning.
    if (name.empty()) return {};
    // Outside Windows a backslash is an ordinary character in a file name; unless it is turned,
    // "tex\wood.png" would count as one name and its folders would not be seen by the normalising
    // below.
    std::replace(name.begin(), name.end(), '\\', '/');
    // Normalised before the check, so that the path judged is the path returned: "../shared/a.png"
    // beside "models/car/car.obj" becomes "models/shared/a.png".
    const std::string joined = (fs::path(FolderOf(modelPath)) / name).lexically_normal().generic_string();
    if (!Resources::IsSafePath(joined)) {
        Log::Warning("model " + modelPath + ": " + what + " \"" + name +
                     "\" lies outside the resource folder and is left out");
        return {};
    }
    return joined;
}

// Works on finished vertices, which both readers leave in model space, so no node matrix is
// applied here. The size is the full extent, not half of it: x from -1 to 3 gives centre 1 and
// size 4. A model without vertices keeps its default bounds.
void FinishBounds(Model& model) {
    if (model.vertices.empty()) return;
    glm::vec3 low = model.vertices.front().position, high = low;
    for (const ModelVertex& v : model.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    model.bounds.center = (low + high) * 0.5f;
    model.bounds.size = high - low;
}

// A reader's warnings, one line each, as one log line.
void LogWarnings(const std::string& modelPath, std::string text) {
    // Line ends become semicolons first, so the one closing the last warning is trimmed with the
    // rest: "a\nb\n" is logged as "a;b", and a text of nothing but line ends logs nothing.
    std::replace(text.begin(), text.end(), '\n', ';');
    while (!text.empty() && (text.back() == ';' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (!text.empty()) Log::Warning("model " + modelPath + ": " + text);
}

// The corner order decides which way the normal points; swapping two corners flips it. Corners on
// one line or on one point give a cross product near zero, and dividing by its length would
// produce NaN, so such a triangle gets an upward normal instead.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    return length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Appends triangles (three mirrored vertices each, already wound outwards) as flat-shaded
// corners of their own.
void AddFlatTriangle(Model& model, ModelVertex a, ModelVertex b, ModelVertex c) {
    // Mirroring positions negates their cross product, so the callers swap two corners beforehand
    // to keep this normal pointing outwards. The normal replaces any the corners already had,
    // which is why the three vertices cannot be shared with neighbouring faces.
    const glm::vec3 n = FaceNormal(a.position, b.position, c.position);
    a.normal = b.normal = c.normal = n;
    const auto first = static_cast<uint32_t>(model.vertices.size());
    model.vertices.insert(model.vertices.end(), {a, b, c});
    model.indices.insert(model.indices.end(), {first, first + 1, first + 2});
}

// ---- glTF ----------------------------------------------------------------------------

// The model's folder on disk, which every buffer and picture it loads must stay inside.
struct GltfFolder {
    // Holds the canonical resource root, set in ReadGltf, so a buffer in a folder beside the
    // model's own is still allowed. tinygltf hands the address of this struct back to
    // ReadInsideRoot, so it must live until loading ends.
    fs::path root;
};

// Resolves links and ".." before comparing, so a link is judged by where it leads. With root
// "/res", "/res/m/a.bin" is "m/a.bin" and passes, while "/other/a.bin" is "../other/a.bin" and
// fails. An empty result means the two paths have no relation, such as different drives; that and
// a failed lookup both count as outside. `root` must already be canonical, as the comparison is
// purely textual.
bool InsideRoot(const fs::path& root, const std::string& file) {
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(fs::path(file), ec);
    if (ec) return false;
    const fs::path relative = full.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// tinygltf reads through this callback, with `user` being the GltfFolder that ReadGltf registered.
// A refusal adds its reason to `err`; if loading then fails, that text becomes the error Load
// logs.
bool ReadInsideRoot(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* user) {
    const auto* folder = static_cast<const GltfFolder*>(user);
    if (!InsideRoot(folder->root, file)) {
        if (err) *err += "\"" + file + "\" lies outside the resource folder\n";
        return false;
    }
    return tinygltf::ReadWholeFile(out, err, file, nullptr);
}

// Names stay as written: a "~" or an environment variable in one is plain text, so InsideRoot
// judges the name the file really gave.
std::string KeepPath(const std::string& file, void*) { return file; }

// Fills the write slot of the callback table, so that an attempt to write ends in an error and not
// in a file.
bool RefuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "models are never written\n";
    return false;
}

// Pictures are read later, by path, by whoever draws the texture.
bool LeavePictureUnread(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                        const unsigned char*, int, void*) {
    // Reports success so that parsing goes on. TextureOf needs just the image's uri, so no pixels
    // have to be decoded here.
    return true;
}

// One accessor's elements, checked to lie inside their buffer.
struct AccessorView {
    // Points into a buffer owned by the parsed tinygltf model, so a view must not outlive that
    // model. Float and Index do no range checks of their own: callers keep the element below
    // `count` and the component below `components`.
    const unsigned char* data = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int components = 0;
    int componentType = 0;
    bool normalized = false;

    // Reads one component as a float whatever its stored type, scaling integers marked normalized
    // to 0..1 or -1..1. Values are copied out with memcpy because a buffer offset need not be
    // aligned for the type.
    float Float(size_t element, int component) const {
        const unsigned char* p = data + element * stride;
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float v;
                std::memcpy(&v, p + component * 4, 4);
                // A NaN or infinity in the file becomes 0, so that one bad number cannot spread
                // into matrices' results, normals and the model's bounds.
                return std::isfinite(v) ? v : 0.0f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                const float v = p[component];
                return normalized ? v / 255.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p + component * 2, 2);
                return normalized ? static_cast<float>(v) / 65535.0f : static_cast<float>(v);
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto v = static_cast<float>(static_cast<int8_t>(p[component]));
                // A signed byte reaches -128, and -128 / 127 is about -1.008, so the result is
                // held at -1; the 16-bit case below does the same with 32767.
                return normalized ? std::max(v / 127.0f, -1.0f) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p + component * 2, 2);
                return normalized ? std::max(static_cast<float>(v) / 32767.0f, -1.0f) : static_cast<float>(v);
            }
            default:
                return 0.0f;
        }
    }

    // Reads one vertex index. The default branch takes four bytes, so the component type must be
    // known to be one of the three unsigned kinds before this is called; AddPrimitive checks that.
    uint32_t Index(size_t element) const {
        const unsigned char* p = data + element * stride;
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return p[0];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return v;
            }
            default: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
        }
    }
};

// Follows accessor, buffer view and buffer in turn, checking each index before using it, then
// proves that the last element ends inside the view. On failure it returns nothing and sets
// `error`, which callers pass on unchanged. A returned view can be read up to its count without
// further checks.
std::optional<AccessorView> ViewOf(const tinygltf::Model& file, int index, std::string& error) {
    if (index < 0 || static_cast<size_t>(index) >= file.accessors.size()) {
        error = "accessor " + std::to_string(index) + " does not exist";
        return std::nullopt;
    }
    const tinygltf::Accessor& accessor = file.accessors[static_cast<size_t>(index)];
    const std::string name = "accessor " + std::to_string(index);
    // A sparse accessor keeps replacement values in separate arrays; reading its base data alone
    // would give wrong geometry without a word, so the model is refused.
    if (accessor.sparse.isSparse) {
        error = name + " is sparse, which is not read";
        return std::nullopt;
    }
    if (accessor.bufferView < 0 || static_cast<size_t>(accessor.bufferView) >= file.bufferViews.size()) {
        error = name + " has no buffer view";
        return std::nullopt;
    }
    const tinygltf::BufferView& view = file.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= file.buffers.size()) {
        error = name + ": its buffer view names no buffer";
        return std::nullopt;
    }
    const std::vector<unsigned char>& buffer = file.buffers[static_cast<size_t>(view.buffer)].data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    // The view's own stride, or the packed element size when the view gives none. tinygltf reports
    // an unknown type or a bad stride as -1, which the next test catches before the values are
    // cast to unsigned.
    const int stride = accessor.ByteStride(view);
    if (components <= 0 || componentSize <= 0 || stride <= 0) {
        error = name + " has an unknown element type";
        return std::nullopt;
    }
    const size_t elementSize = static_cast<size_t>(components) * static_cast<size_t>(componentSize);
    // Written as subtractions from a size already known to be the larger, not as sums, because a
    // huge offset plus a length could wrap around and seem to fit.
    const bool viewFits =
        view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
    bool elementsFit = viewFits && accessor.byteOffset <= view.byteLength;
    // An empty accessor needs no room, and count - 1 would wrap around for it.
    if (elementsFit && accessor.count > 0) {
        const size_t room = view.byteLength - accessor.byteOffset;
        const size_t stepCount = accessor.count - 1;
        // The last element needs its own size, not a whole stride. Three 12-byte elements at
        // stride 16 take 2 * 16 + 12 = 44 bytes: with room 44, (44 - 12) / 16 = 2 steps fit; with
        // room 43, 31 / 16 = 1 and the accessor is refused.
        elementsFit = room >= elementSize && stepCount <= (room - elementSize) / static_cast<size_t>(stride);
    }
    if (!elementsFit) {
        error = name + " runs past the end of its buffer";
        return std::nullopt;
    }
    AccessorView out;
    out.data = buffer.data() + view.byteOffset + accessor.byteOffset;
    out.stride = static_cast<size_t>(stride);
    out.count = accessor.count;
    out.components = components;
    out.componentType = accessor.componentType;
    out.normalized = accessor.normalized;
    return out;
}

// A glTF node gives either a whole matrix or separate translation, rotation and scale. A list of
// the wrong length is ignored and leaves that share of the transform as identity.
glm::mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        glm::mat4 m(1.0f);
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        // The sixteen numbers were copied straight across because glTF and glm both store matrices
        // column by column.
        return m;
    }
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4) {
        // glTF lists a quaternion as x, y, z, w, but glm's constructor takes w first. It is
        // normalised before use because mat4_cast would turn any other length into distortion.
        const glm::quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                          static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        m *= glm::mat4_cast(glm::normalize(q));
    }
    // Each step multiplies on the right, so a vertex is scaled first, then rotated, then moved, as
    // glTF defines it.
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// Fills a Model from one parsed file. Materials and nodes keep the file's own indices, so a
// primitive's material number and a node's child numbers can be used in the Model without
// translation.
class GltfReader {
public:
    GltfReader(const tinygltf::Model& file, Model& model) : file(file), model(model) {}

    bool Read(std::string& error) {
        ReadMaterials();
        // All nodes exist before the first Visit, which writes to them by file index. Nodes the
        // chosen scene does not reach stay in the list with their name and links but with default
        // transforms and no parts.
        model.nodes.resize(file.nodes.size());
        for (size_t i = 0; i < file.nodes.size(); ++i) {
            model.nodes[i].name = file.nodes[i].name;
            for (int child : file.nodes[i].children) {
                // A bad child number is just skipped while linking; if the parent is reached from
                // the scene, Visit meets the same number again and fails the model there.
                if (child < 0 || static_cast<size_t>(child) >= file.nodes.size()) continue;
                model.nodes[i].children.push_back(child);
                model.nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
            }
        }
        std::vector<int> roots;
        // The file's default scene, else its first. If neither gives a valid index, the nodes
        // without a parent serve as roots, which is why the parent links are set before this
        // point.
        int scene = file.defaultScene >= 0 ? file.defaultScene : (file.scenes.empty() ? -1 : 0);
        if (scene >= 0 && static_cast<size_t>(scene) < file.scenes.size()) {
            roots = file.scenes[static_cast<size_t>(scene)].nodes;
        } else {
            for (size_t i = 0; i < model.nodes.size(); ++i)
                if (model.nodes[i].parent < 0) roots.push_back(static_cast<int>(i));
        }
        // Cleared once for all roots, not per root, so the whole walk enters a node at most once.
        visited.assign(file.nodes.size(), false);
        for (int root : roots)
            if (!Visit(root, glm::mat4(1.0f), 0, error)) return false;
        if (model.indices.empty()) {
            error = "no triangles";
            return false;
        }
        return true;
    }

private:
    void ReadMaterials() {
        // Exactly one entry is added per file material, even when its texture is missing, so that
        // positions in the two lists stay equal. A colour list of unexpected length leaves the
        // default colour.
        for (size_t i = 0; i < file.materials.size(); ++i) {
            const tinygltf::Material& m = file.materials[i];
            ModelMaterial out;
            out.name = m.name;
            const std::vector<double>& base = m.pbrMetallicRoughness.baseColorFactor;
            if (base.size() == 4) out.material.color = glm::vec4(base[0], base[1], base[2], base[3]);
            if (m.emissiveFactor.size() == 3)
                out.material.emission =
                    glm::vec4(m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2], 1.0);
            out.material.texture = TextureOf(m.pbrMetallicRoughness.baseColorTexture.index);
            model.materials.push_back(std::move(out));
        }
    }

    // Goes from texture to image to file name. A broken link on the way means no texture; it does
    // not fail the model.
    std::string TextureOf(int texture) {
        if (texture < 0 || static_cast<size_t>(texture) >= file.textures.size()) return {};
        const int source = file.textures[static_cast<size_t>(texture)].source;
        if (source < 0 || static_cast<size_t>(source) >= file.images.size()) return {};
        const tinygltf::Image& image = file.images[static_cast<size_t>(source)];
        if (image.uri.empty()) {
            Log::WarnOnce("model picture:" + model.path + ":" + std::to_string(source),
                          "model " + model.path + ": picture " + std::to_string(source) +
                              " is stored inside the file; give textures as image files beside the model");
            return {};
        }
        return BesidePath(model.path, Decode(image.uri), "texture");
    }

    // Undoes percent escapes: "wood%20oak.png" becomes "wood oak.png". An escape without two hex
    // digits is kept as it stands. It runs before BesidePath so that an escaped ".." is seen as
    // one when the path is checked.
    static std::string Decode(const std::string& uri) {
        std::string out;
        for (size_t i = 0; i < uri.size(); ++i) {
            if (uri[i] == '%' && i + 2 < uri.size() &&
                std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
                out += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
                // Together with the loop's own step this passes the percent sign and both digits.
                i += 2;
            } else {
                out += uri[i];
            }
        }
        return out;
    }

    // Walks the tree depth first, carrying the parent's matrix in the file's right-handed space.
    // Mirroring is left to the point where results are stored, so matrices here multiply in plain
    // glTF terms.
    bool Visit(int index, const glm::mat4& parentMatrix, int depth, std::string& error) {
        if (index < 0 || static_cast<size_t>(index) >= file.nodes.size()) {
            error = "node " + std::to_string(index) + " does not exist";
            return false;
        }
        const auto slot = static_cast<size_t>(index);
        // The mark is never taken back, so a loop of nodes ends here, and so does a node reached
        // by two parents. Roots have depth 0, so depth 64 is still read and 65 is refused, which
        // bounds the recursion.
        if (visited[slot] || depth > kMaxNodeDepth) {
            error = "node " + std::to_string(index) + " is its own ancestor or nested too deep";
            return false;
        }
        visited[slot] = true;
        const tinygltf::Node& node = file.nodes[slot];
        const glm::mat4 local = LocalMatrix(node);
        const glm::mat4 world = parentMatrix * local;

        ModelNode& out = model.nodes[slot];
        glm::vec3 skew;
        glm::vec4 perspective;
        // Position, rotation and scale are relative to the parent, whereas localToModel holds the
        // whole chain. The two agree because the inner mirrors cancel: mirrored parent times
        // mirrored local equals the mirrored product. Skew and perspective are dropped, so a
        // sheared matrix survives in localToModel alone.
        glm::decompose(kMirror * local * kMirror, out.scale, out.rotation, out.position, skew, perspective);
        out.localToModel = kMirror * world * kMirror;

        if (node.mesh >= 0) {
            if (static_cast<size_t>(node.mesh) >= file.meshes.size()) {
                error = "node " + std::to_string(index) + " names mesh " + std::to_string(node.mesh) +
                        ", which does not exist";
                return false;
            }
            // A mesh named by several nodes is read once per node, since each bakes its own matrix
            // into the vertices.
            for (const tinygltf::Primitive& primitive :
                 file.meshes[static_cast<size_t>(node.mesh)].primitives)
                if (!AddPrimitive(primitive, world, index, error)) return false;
        }
        for (int child : node.children)
            if (!Visit(child, world, depth + 1, error)) return false;
        return true;
    }

    // Checks all accessors and indices first and touches the Model after that. The vertices it
    // adds are in model space, already moved by `world`; code that wants them relative to the node
    // must apply the inverse of the node's localToModel. Returns true without adding anything for
    // points and lines, so the rest of the model still loads.
    bool AddPrimitive(const tinygltf::Primitive& primitive, const glm::mat4& world, int node,
                      std::string& error) {
        // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is
        // triangles.
        const int mode = primitive.mode < 0 ? TINYGLTF_MODE_TRIANGLES : primitive.mode;
        if (mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
            mode != TINYGLTF_MODE_TRIANGLE_FAN) {
            Log::WarnOnce("model lines:" + model.path,
                          "model " + model.path + ": points and lines are left out; only triangles are read");
            return true;
        }
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) {
            error = "a primitive has no POSITION";
            return false;
        }
        const std::optional<AccessorView> positions = ViewOf(file, position->second, error);
        if (!positions) return false;
        if (positions->components != 3 || positions->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            error = "POSITION must be three floats";
            return false;
        }
        std::optional<AccessorView> normals, uvs;
        if (auto it = primitive.attributes.find("NORMAL"); it != primitive.attributes.end()) {
            if (!(normals = ViewOf(file, it->second, error))) return false;
            // The counts must match because one index picks the position, normal and texture
            // coordinate together. The stored type is left open here, as Float converts it.
            if (normals->components != 3 || normals->count != positions->count) {
                error = "NORMAL must be three numbers for every position";
                return false;
            }
        }
        if (auto it = primitive.attributes.find("TEXCOORD_0"); it != primitive.attributes.end()) {
            if (!(uvs = ViewOf(file, it->second, error))) return false;
            if (uvs->components != 2 || uvs->count != positions->count) {
                error = "TEXCOORD_0 must be two numbers for every position";
                return false;
            }
        }

        // The corners in drawing order, as the primitive's mode lists them.
        std::vector<uint32_t> order;
        if (primitive.indices >= 0) {
            const std::optional<AccessorView> indices = ViewOf(file, primitive.indices, error);
            if (!indices) return false;
            // Checked before the first Index call, which would read four bytes from any type it
            // does not know.
            if (indices->components != 1 ||
                (indices->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                 indices->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                 indices->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
                error = "indices must be unsigned integers";
                return false;
            }
            order.reserve(indices->count);
            for (size_t i = 0; i < indices->count; ++i) {
                const uint32_t corner = indices->Index(i);
                // With this check done here, everything built from `order` can index the vertices
                // without looking again.
                if (corner >= positions->count) {
                    error = "index " + std::to_string(corner) + " is past the last of " +
                            std::to_string(positions->count) + " positions";
                    return false;
                }
                order.push_back(corner);
            }
        } else {
            for (size_t i = 0; i < positions->count; ++i) order.push_back(static_cast<uint32_t>(i));
        }
        std::vector<uint32_t> triangles;
        if (mode == TINYGLTF_MODE_TRIANGLES) {
            // Corners left over after the last full triangle are dropped: 8 corners give 8 / 3 * 3
            // = 6, two triangles.
            triangles.assign(order.begin(), order.begin() + static_cast<long>(order.size() / 3 * 3));
        } else {
            // From the third corner on, each one closes a triangle, so fewer than three give none.
            // A fan always starts at corner 0. In a strip each second triangle comes out reversed,
            // so its first two corners are swapped: corners 0, 1, 2, 3 give (0, 1, 2) and (2, 1,
            // 3), both wound the same way.
            for (size_t i = 2; i < order.size(); ++i) {
                if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
                    triangles.insert(triangles.end(), {order[0], order[i - 1], order[i]});
                else if (i % 2 == 0)
                    triangles.insert(triangles.end(), {order[i - 2], order[i - 1], order[i]});
                else
                    triangles.insert(triangles.end(), {order[i - 1], order[i - 2], order[i]});
            }
        }

        // Normals need the inverse transpose to stay at right angles to the surface under uneven
        // scaling. Doubling x turns the surface direction (1, -1, 0) into (2, -1, 0); the normal
        // (1, 1, 0) becomes (0.5, 1, 0), and their dot product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
        auto corner = [&](uint32_t i) {
            ModelVertex v;
            v.position = Mirror(glm::vec3(world * glm::vec4(positions->Float(i, 0), positions->Float(i, 1),
                                                            positions->Float(i, 2), 1.0f)));
            if (normals) {
                const glm::vec3 n = normalMatrix * glm::vec3(normals->Float(i, 0), normals->Float(i, 1),
                                                             normals->Float(i, 2));
                // Scaling changes the length, so it is restored here. A zero normal, or a NaN,
                // fails the comparison and becomes the upward one.
                const float length = glm::length(n);
                v.normal = Mirror(length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f));
            }
            if (uvs) v.uv = glm::vec2(uvs->Float(i, 0), uvs->Float(i, 1));  // rows already run down
            return v;
        };

        ModelPart part;
        // Taken before any index is added; the count further down is the growth since then, so
        // nothing else may append indices in between.
        part.firstIndex = static_cast<uint32_t>(model.indices.size());
        part.material =
            primitive.material >= 0 && static_cast<size_t>(primitive.material) < file.materials.size()
                ? primitive.material
                : -1;
        part.node = node;
        // Counter-clockwise faces turn clockwise in the mirror; a mirroring node turns them back.
        const bool turn = glm::determinant(glm::mat3(world)) > 0.0f;
        // With normals, each position becomes one vertex that triangles share through their
        // indices. Without them, every corner gets a vertex of its own so that each face can carry
        // its flat normal.
        if (normals) {
            // The primitive numbers its corners from 0, but all primitives share one vertex list,
            // so its indices are shifted by what is already there: corner 2 after 100 earlier
            // vertices is 102.
            const auto base = static_cast<uint32_t>(model.vertices.size());
            for (size_t i = 0; i < positions->count; ++i)
                model.vertices.push_back(corner(static_cast<uint32_t>(i)));
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const uint32_t a = base + triangles[i], b = base + triangles[i + 1],
                               c = base + triangles[i + 2];
                if (turn)
                    model.indices.insert(model.indices.end(), {a, c, b});
                else
                    model.indices.insert(model.indices.end(), {a, b, c});
            }
        } else {
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const ModelVertex a = corner(triangles[i]), b = corner(triangles[i + 1]),
                                  c = corner(triangles[i + 2]);
                if (turn)
                    AddFlatTriangle(model, a, c, b);
                else
                    AddFlatTriangle(model, a, b, c);
            }
        }
        part.indexCount = static_cast<uint32_t>(model.indices.size()) - part.firstIndex;
        // A primitive with no full triangle leaves no part behind, so a recorded glTF part has at
        // least one triangle.
        if (part.indexCount == 0) return true;
        // The list's size is the index the part is about to get, so this must come before the push
        // below.
        model.nodes[static_cast<size_t>(node)].parts.push_back(static_cast<int>(model.parts.size()));
        model.parts.push_back(part);
        return true;
    }

    const tinygltf::Model& file;
    Model& model;
    // One mark per file node, by the same index; sized in Read before the walk starts.
    std::vector<bool> visited;
};

// Parses with tinygltf, then lets GltfReader fill the Model while `parsed` is still alive, since
// the reader and its accessor views point into it. The callbacks must be set before loading, as
// the external buffers are read during the parse.
bool ReadGltf(const Resources& resources, const std::string& file, Model& model, std::string& error) {
    GltfFolder folder;
    std::error_code ec;
    // Made canonical here because InsideRoot compares against it as text; a root reached through a
    // link would otherwise not match the resolved file paths.
    folder.root = fs::weakly_canonical(fs::path(resources.root()), ec);
    tinygltf::TinyGLTF loader;
    tinygltf::FsCallbacks callbacks;
    // Found anywhere, read only inside: a file outside is refused by name.
    callbacks.FileExists = &tinygltf::FileExists;
    callbacks.ExpandFilePath = &KeepPath;
    callbacks.ReadWholeFile = &ReadInsideRoot;
    callbacks.WriteWholeFile = &RefuseWrite;
    callbacks.user_data = &folder;
    loader.SetFsCallbacks(callbacks);
    loader.SetImageLoader(&LeavePictureUnread, nullptr);

    tinygltf::Model parsed;
    std::string err, warn;
    const bool ok = EndsWith(file, ".glb") ? loader.LoadBinaryFromFile(&parsed, &err, &warn, file)
                                           : loader.LoadASCIIFromFile(&parsed, &err, &warn, file);
    if (!ok) {
        while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
        // The library's message may be blank, and Load's log line should still give a reason.
        error = err.empty() ? "not a glTF 2.0 file" : err;
        return false;
    }
    LogWarnings(model.path, warn);
    return GltfReader(parsed, model).Read(error);
}

// ---- OBJ ------------------------------------------------------------------------------

// Material libraries are looked up beside the model, through the resource folder.
class MtlBeside : public tinyobj::MaterialReader {
public:
    // Keeps a reference to the resources, so it must not outlive them; ReadObj uses it just for
    // the one LoadObj call.
    MtlBeside(const Resources& resources, const std::string& modelPath)
        : resources(resources), modelPath(modelPath) {}

    // tinyobj calls this with a library name from the OBJ file. A missing library is a warning and
    // not an error: the shapes still load, and faces without a known material end up with material
    // -1.
    bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* names, std::string* warn, std::string* err) override {
        const std::string path = BesidePath(modelPath, name, "material library");
        const std::optional<std::string> file = path.empty() ? std::nullopt : resources.Locate(path, {});
        if (!file) {
            if (warn) *warn += "material library \"" + name + "\" not found\n";
            return false;
        }
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            if (warn) *warn += "material library \"" + name + "\" could not be read\n";
            return false;
        }
        tinyobj::LoadMtl(names, materials, &in, warn, err);
        return true;
    }

private:
    const Resources& resources;
    std::string modelPath;
};

// Reads the whole file into tinyobj's flat arrays, then builds one node per shape and one part per
// material within it. OBJ has no node transforms, so positions are only mirrored and the nodes
// keep their default placement.
bool ReadObj(const Resources& resources, const std::string& file, Model& model, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "could not be read";
        return false;
    }
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    MtlBeside mtl(resources, model.path);
    // The two flags ask tinyobj to split polygons into triangles and not to invent vertex colours
    // the file lacks.
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &in, &mtl, true, false)) {
        while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
        error = err.empty() ? "not an OBJ file" : err;
        return false;
    }
    LogWarnings(model.path, warn);

    // One entry per library material, in the same order, so the faces' material numbers can be
    // used as they are. The dissolve value is the opacity and goes into alpha.
    for (const tinyobj::material_t& m : materials) {
        ModelMaterial out;
        out.name = m.name;
        out.material.color = glm::vec4(m.diffuse[0], m.diffuse[1], m.diffuse[2], m.dissolve);
        out.material.emission = glm::vec4(m.emission[0], m.emission[1], m.emission[2], 1.0f);
        out.material.texture = BesidePath(model.path, m.diffuse_texname, "texture");
        model.materials.push_back(std::move(out));
    }

    const size_t positionCount = attrib.vertices.size() / 3;
    const size_t normalCount = attrib.normals.size() / 3;
    const size_t uvCount = attrib.texcoords.size() / 2;
    // Does no range check; the face loop tests each corner's indices before anything calls this.
    auto position = [&](int i) {
        const auto k = static_cast<size_t>(i) * 3;
        return Mirror(glm::vec3(attrib.vertices[k], attrib.vertices[k + 1], attrib.vertices[k + 2]));
    };
    // One vertex per distinct (position, texture coordinate, normal) corner of smooth faces.
    std::map<std::tuple<int, int, int>, uint32_t> corners;

    for (const tinyobj::shape_t& shape : shapes) {
        ModelNode node;
        node.name = shape.name;
        const int nodeIndex = static_cast<int>(model.nodes.size());

        // The shape's faces grouped by material, each group one part.
        std::map<int, std::vector<uint32_t>> byMaterial;
        // Remembers the order in which materials first appear, as the map would order them by
        // number and put -1 in front.
        std::vector<int> materialOrder;
        // The shape stores all corners in one list, with a count per face; this is where the
        // current face starts. Counts 3, 4, 3 start at 0, 3 and 7.
        size_t offset = 0;
        for (size_t face = 0; face < shape.mesh.num_face_vertices.size(); ++face) {
            const size_t cornerCount = shape.mesh.num_face_vertices[face];
            if (offset + cornerCount > shape.mesh.indices.size()) {
                error = "a face runs past the end of the shape \"" + shape.name + "\"";
                return false;
            }
            const tinyobj::index_t* face0 = &shape.mesh.indices[offset];
            offset += cornerCount;
            // The offset has already moved past this face, so skipping a point or a line keeps the
            // following faces lined up.
            if (cornerCount < 3) continue;
            // A face is smooth when all its corners name a normal; if one does not, the whole face
            // is shaded flat.
            bool smooth = true;
            for (size_t c = 0; c < cornerCount; ++c) {
                const tinyobj::index_t& idx = face0[c];
                // A position is required, while a normal or texture index of -1 means the corner
                // has none and passes the tests below. Messages add 1 because OBJ files count from
                // 1, so index 7 is reported as vertex 8.
                if (idx.vertex_index < 0 || static_cast<size_t>(idx.vertex_index) >= positionCount) {
                    error = "a face of \"" + shape.name + "\" refers to vertex " +
                            std::to_string(idx.vertex_index + 1) + ", which does not exist";
                    return false;
                }
                if (idx.normal_index >= 0 && static_cast<size_t>(idx.normal_index) >= normalCount) {
                    error = "a face of \"" + shape.name + "\" refers to normal " +
                            std::to_string(idx.normal_index + 1) + ", which does not exist";
                    return false;
                }
                if (idx.texcoord_index >= 0 && static_cast<size_t>(idx.texcoord_index) >= uvCount) {
                    error = "a face of \"" + shape.name + "\" refers to texture coordinate " +
                            std::to_string(idx.texcoord_index + 1) + ", which does not exist";
                    return false;
                }
                smooth = smooth && idx.normal_index >= 0;
            }
            int material = face < shape.mesh.material_ids.size() ? shape.mesh.material_ids[face] : -1;
            if (material < 0 || static_cast<size_t>(material) >= materials.size()) material = -1;
            // Must run before the lookup on the next line, which creates the entry; after that the
            // material would look known and never reach the order list.
            if (!byMaterial.count(material)) materialOrder.push_back(material);
            std::vector<uint32_t>& out = byMaterial[material];

            auto vertexOf = [&](const tinyobj::index_t& idx) {
                ModelVertex v;
                v.position = position(idx.vertex_index);
                if (idx.normal_index >= 0) {
                    const auto k = static_cast<size_t>(idx.normal_index) * 3;
                    v.normal =
                        Mirror(glm::vec3(attrib.normals[k], attrib.normals[k + 1], attrib.normals[k + 2]));
                }
                if (idx.texcoord_index >= 0) {
                    const auto k = static_cast<size_t>(idx.texcoord_index) * 2;
                    // OBJ measures v from the bottom of the picture, but rows here run down from
                    // the top, so 0.25 becomes 0.75.
                    v.uv = glm::vec2(attrib.texcoords[k], 1.0f - attrib.texcoords[k + 1]);
                }
                return v;
            };
            // The mirror turned the file's counter-clockwise corners around; fanning them in
            // reverse keeps every triangle wound outwards.
            for (size_t c = 1; c + 1 < cornerCount; ++c) {
                // A face of corners 0, 1, 2, 3 gives (0, 2, 1) and (0, 3, 2).
                const tinyobj::index_t& a = face0[0];
                const tinyobj::index_t& b = face0[c + 1];
                const tinyobj::index_t& d = face0[c];
                if (smooth) {
                    for (const tinyobj::index_t* idx : {&a, &b, &d}) {
                        // All three indices take part: a corner at the same position but with
                        // another normal or texture coordinate, as along a texture seam, needs its
                        // own vertex. The map spans all shapes, so they can share vertices too.
                        const auto key =
                            std::make_tuple(idx->vertex_index, idx->texcoord_index, idx->normal_index);
                        auto it = corners.find(key);
                        if (it == corners.end()) {
                            model.vertices.push_back(vertexOf(*idx));
                            it = corners.emplace(key, static_cast<uint32_t>(model.vertices.size() - 1)).first;
                        }
                        out.push_back(it->second);
                    }
                } else {
                    // Built in a scratch model because AddFlatTriangle also appends indices. Here
                    // those must wait in the material's list, so the vertices are copied over and
                    // numbered from their new start.
                    Model flat;
                    AddFlatTriangle(flat, vertexOf(a), vertexOf(b), vertexOf(d));
                    const auto first = static_cast<uint32_t>(model.vertices.size());
                    model.vertices.insert(model.vertices.end(), flat.vertices.begin(), flat.vertices.end());
                    out.insert(out.end(), {first, first + 1, first + 2});
                }
            }
        }
        for (int material : materialOrder) {
            const std::vector<uint32_t>& list = byMaterial[material];
            if (list.empty()) continue;
            ModelPart part;
            // Indices are written one material at a time, which makes each part a single unbroken
            // range even if the file mixes materials from face to face.
            part.firstIndex = static_cast<uint32_t>(model.indices.size());
            part.indexCount = static_cast<uint32_t>(list.size());
            part.material = material;
            part.node = nodeIndex;
            model.indices.insert(model.indices.end(), list.begin(), list.end());
            node.parts.push_back(static_cast<int>(model.parts.size()));
            model.parts.push_back(part);
        }
        // Exactly one node is added per shape, which keeps the nodeIndex taken above correct. A
        // shape without faces still gets its node, with no parts.
        model.nodes.push_back(std::move(node));
    }
    if (model.indices.empty()) {
        error = "no faces";
        return false;
    }
    return true;
}

}  // namespace

// Lower case and with the dot. A format added here also needs a branch in Load. The list lives as
// long as the program, so callers may keep the reference.
const std::vector<std::string>& ModelLoader::Extensions() {
    static const std::vector<std::string> extensions = {".gltf", ".glb", ".obj"};
    return extensions;
}

// Returns null after logging when the file is missing, has another extension or cannot be read; a
// returned model has at least one triangle, since both readers refuse an empty one.
std::shared_ptr<Model> ModelLoader::Load(const Resources& resources, const std::string& path) {
    const std::optional<std::string> file = resources.Locate(path, {});
    if (!file) {
        Log::Error("model " + path + ": not found");
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    // Set before reading, because both readers use it to find textures and material libraries
    // beside the model and to name the model in warnings.
    model->path = path;
    std::string error;
    bool ok = false;
    if (EndsWith(path, ".gltf") || EndsWith(path, ".glb")) {
        ok = ReadGltf(resources, *file, *model, error);
    } else if (EndsWith(path, ".obj")) {
        ok = ReadObj(resources, *file, *model, error);
    } else {
        error = "not a model file (glTF 2.0 \".gltf\" or \".glb\", or \".obj\")";
    }
    if (!ok) {
        Log::Error("model " + path + ": " + error);
        return nullptr;
    }
    // Comes last, as it needs the final vertices.
    FinishBounds(*model);
    return model;
}

}  // namespace engine
