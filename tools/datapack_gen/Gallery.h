#pragma once
// Contact sheets: every animation as a row of its frames and every loose image as a thumbnail, on water
// blue, a sheet per kind of thing.

#include "Canvas.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace datapack {

struct GalleryRow {
    std::string name;              // the animation or frame name
    std::vector<std::string> keys; // its frames' drawing keys, in order
};

void writeGallery(const std::filesystem::path& dir, const std::vector<GalleryRow>& rows,
                  const std::map<std::string, const Canvas*>& pictures,
                  const std::vector<std::pair<std::string, Canvas>>& images);

} // namespace datapack
