/*
 * Turns resource paths into files under one root folder and reads them as text, JSON, images or
 * models. Locate is the common step of the readers: it refuses unsafe paths, tries the exact name
 * and then the caller's extensions. Text and JSON are read anew on each call, while images and
 * models go through maps keyed by the path as asked, where a null entry records a failure.
 * Changing the root empties both maps.
 */
#include "engine/assets/Resources.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/JsonReader.h"
#include "engine/assets/ModelLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kTextExtensions = {".txt"};
const std::vector<std::string> kJsonExtensions = {".json"};
const std::vector<std::string> kImageExtensions = {".png", ".jpg", ".jpeg", ".bmp", ".tga"};

// The error_code overload makes a failed query count as "not a file" instead of throwing.
bool IsRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

// Binary mode keeps the bytes as stored, which images need. An empty file gives an empty string,
// not nullopt: inserting nothing sets the fail state on `text`, and only `in` is tested.
std::optional<std::string> ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

Resources::Resources() : rootFolder(HALVIK_ASSET_DIR) {}

Resources::Resources(std::string root) : rootFolder(std::move(root)) {}

Resources* Resources::Current() {
    World* world = World::Current();
    return world ? world->GetService<Resources>() : nullptr;
}

// The caches are keyed by path without the root, so entries kept from the old root would answer
// for the new one. Images and models already handed out live on through their shared pointers.
void Resources::SetRoot(std::string root) {
    rootFolder = std::move(root);
    images.clear();
    models.clear();
}

// Judges the text alone and never touches the disk. Whole segments are compared, so "a/..b"
// passes, while "a/../b" is refused although it would end up inside the root.
bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
    const fs::path p(path);
    if (p.has_root_path()) return false;
    for (const fs::path& segment : p)
        if (segment == "..") return false;
    return true;
}

std::optional<std::string> Resources::Locate(const std::string& path,
                                             const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) {
        Log::Warning("resource path \"" + path + "\" refused: it must stay inside the resource folder");
        return std::nullopt;
    }
    // The extension is appended, not substituted: "scenes/Level16" with {".json"} tries
    // "scenes/Level16" and then "scenes/Level16.json". An exact match wins, and a folder of that
    // name does not count.
    const std::string base = rootFolder + "/" + path;
    if (IsRegularFile(base)) return base;
    for (const std::string& extension : extensions)
        if (IsRegularFile(base + extension)) return base + extension;
    return std::nullopt;
}

// No extensions are tried here, so a path ReadText can open by adding ".txt" may still answer
// false.
bool Resources::Exists(const std::string& path) const { return Locate(path, {}).has_value(); }

std::optional<std::string> Resources::ReadText(const std::string& path) const {
    const std::optional<std::string> file = Locate(path, kTextExtensions);
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadWholeFile(*file);
    if (!text) Log::Error("resource \"" + path + "\" could not be read");
    return text;
}

std::optional<nlohmann::json> Resources::ReadJson(const std::string& path) const {
    const std::optional<std::string> file = Locate(path, kJsonExtensions);
    // A missing file gives nullopt without an error message; only a read or parse failure is
    // logged as one.
    if (!file) return std::nullopt;
    const std::optional<std::string> text = ReadWholeFile(*file);
    if (!text) {
        Log::Error("resource \"" + path + "\" could not be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::json> document = JsonReader::Parse(*text, path, error);
    if (!document) Log::Error(error);
    return document;
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::string& extension) const {
    std::vector<std::string> found;
    if (!folder.empty() && !IsSafePath(folder)) {
        Log::Warning("resource folder \"" + folder + "\" refused: it must stay inside the resource folder");
        return found;
    }
    std::string wanted = extension;
    if (!wanted.empty() && wanted.front() != '.') wanted = "." + wanted;
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(rootFolder) : fs::path(rootFolder) / folder;
    // A folder that can't be opened sets `ec`, so the loop ends at once and the list comes back
    // empty.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (!wanted.empty() && it->path().extension().string() != wanted) continue;
        // The folder is put back in front, so each result can be passed to the readers as it
        // stands.
        found.push_back(folder.empty() ? name : folder + "/" + name);
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::shared_ptr<const ImageData> Resources::LoadImage(const std::string& path) {
    // The test is for the entry, not for a non-null pointer, so a remembered failure answers null
    // without going to disk again.
    if (auto it = images.find(path); it != images.end()) return it->second;
    std::shared_ptr<const ImageData> image;
    const std::optional<std::string> file = Locate(path, kImageExtensions);
    if (!file) {
        Log::WarnOnce("image:" + rootFolder + ":" + path, "image \"" + path + "\" not found");
    } else if (const std::optional<std::string> bytes = ReadWholeFile(*file); !bytes) {
        Log::WarnOnce("image:" + rootFolder + ":" + path, "image \"" + path + "\" could not be read");
    } else {
        int width = 0, height = 0, channels = 0;
        // The final 4 makes stb_image deliver RGBA whatever the file holds; `channels` receives
        // the file's own count and is not used.
        stbi_uc* pixels =
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                  static_cast<int>(bytes->size()), &width, &height, &channels, 4);
        if (!pixels) {
            const char* reason = stbi_failure_reason();
            Log::WarnOnce(
                "image:" + rootFolder + ":" + path,
                "image \"" + path + "\" could not be decoded: " + (reason ? reason : "unknown format"));
        } else {
            auto decoded = std::make_shared<ImageData>();
            decoded->width = width;
            decoded->height = height;
            // The size is computed in size_t so the product can't overflow int; a 2 by 3 image
            // copies 24 bytes. The copy must come before the free below.
            decoded->pixels.assign(pixels,
                                   pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            stbi_image_free(pixels);
            image = std::move(decoded);
        }
    }
    images[path] = image;
    return image;
}

std::shared_ptr<const Model> Resources::LoadModel(const std::string& path) {
    if (auto it = models.find(path); it != models.end()) return it->second;
    std::shared_ptr<const Model> model;
    // Locate returns the root, a slash and the path, so dropping the root's length plus one turns
    // "assets/m/a.glb" under "assets" back into "m/a.glb".
    if (const std::optional<std::string> file = Locate(path, ModelLoader::Extensions()); !file) {
        Log::WarnOnce("model:" + rootFolder + ":" + path, "model \"" + path + "\" not found");
    } else {
        // The loader names the file as found, extension and all.
        const std::string found = file->substr(rootFolder.size() + 1);
        model = ModelLoader::Load(*this, found);
    }
    // Stored under the path as asked, null included, so "m/a" and "m/a.glb" hold separate entries
    // even when they name one file.
    models[path] = model;
    return model;
}

}  // namespace engine
