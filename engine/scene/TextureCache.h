#pragma once
// Image files loaded by name through FileUtils (the device-class variant first), kept for reuse by full
// path. Files hold PNG data whatever their extension (the data pack's ".jpg" backdrops are PNG too).

#include "engine/scene/Texture2D.h"

#include <map>
#include <string>

namespace engine {

class TextureCache {
  public:
    static TextureCache& instance();

    // Null when the file is missing or unreadable (one log line).
    Texture2D* addImage(const std::string& path);
    // A visible placeholder texture, the same one for every missing image.
    Texture2D* getPlaceholder();
    void removeAll();

  private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
    RefPtr<Texture2D> placeholder_;
};

} // namespace engine
