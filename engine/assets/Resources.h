#pragma once
// The game's authored files by resource path ("Language/English", "scenes/Level16.json",
// "Level13/Screwdriver14"), all under one root folder. Tests and the harness point the root
// at their own fixtures. A path may leave out its extension; paths that would leave the
// root (".." segments, absolute paths) are refused.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ModelSource.h"

namespace engine {

// Decoded pixels, rows from the top, four bytes (RGBA) a pixel.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Resources : public ModelSource {
public:
    Resources();
    explicit Resources(std::string root);

    // The one the world offers as a service, if any.
    static Resources* Current();

    const std::string& root() const { return rootFolder; }
    void SetRoot(std::string root);

    // The file a resource path names (trying the given extensions when the path has none
    // that exists); nullopt when there is none or the path is refused.
    std::optional<std::string> Locate(const std::string& path,
                                      const std::vector<std::string>& extensions) const;
    bool Exists(const std::string& path) const;

    // Whole text file; ".txt" is tried when the path has no extension.
    std::optional<std::string> ReadText(const std::string& path) const;
    // Parsed JSON; ".json" is tried when the path has no extension. A parse error is logged
    // with the file, the line and the column.
    std::optional<nlohmann::json> ReadJson(const std::string& path) const;

    // Resource paths of the files directly in a folder, sorted by name. `extension`
    // (".json" or "json") keeps only those files; empty keeps all.
    std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension = "") const;

    // PNG, JPEG, BMP or TGA, decoded once and cached by path. A missing or broken image is
    // warned about once and answers null.
    std::shared_ptr<const ImageData> LoadImage(const std::string& path);
    void ClearImageCache() { images.clear(); }

    // ModelSource: a glTF 2.0 or OBJ model (".gltf", ".glb" and ".obj" are tried when the path
    // has no extension), read once and cached by path. A missing or broken model is logged
    // once and answers null.
    std::shared_ptr<const Model> LoadModel(const std::string& path) override;
    void ClearModelCache() { models.clear(); }

    // A path relative to the root that stays inside it: not empty, not absolute, no "..".
    static bool IsSafePath(const std::string& path);

private:
    std::string rootFolder;
    std::map<std::string, std::shared_ptr<const ImageData>> images;  // null entries remember failures
    std::map<std::string, std::shared_ptr<const Model>> models;      // likewise
};

}  // namespace engine
