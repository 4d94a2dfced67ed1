#pragma once
// Every sprite frame of the loaded atlases, by name. An atlas is a frame list "<name>.plist" with its
// texture "<name>.pvr.ccz" (zlib-compressed RGBA scrambled with a 128-bit key, see TextureContainer.h).

#include "engine/scene/SpriteFrame.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // One of the four 32-bit parts (index 0..3) of the atlas texture key; set before the first load.
    void setTextureKeyPart(int index, uint32_t part);

    // Loads a frame list and its texture (paths through FileUtils). On a missing or damaged file or a
    // wrong key: one clear log line, the atlas's frames get placeholders, false.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);

    // Null when no atlas holds the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The frame, or a visible placeholder frame (logged once per name); never null.
    SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    size_t size() const { return frames_.size(); }
    void removeAll();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> placeholders_;
    uint32_t key_[4] = {0, 0, 0, 0};
};

} // namespace engine
