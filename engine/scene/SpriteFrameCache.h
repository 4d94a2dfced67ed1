#pragma once
// Every sprite frame of the loaded atlases, by name. An atlas is a frame list "<name>.plist" with its
// texture "<name>.pvr.ccz" (zlib-compressed RGBA scrambled with a 128-bit key, see TextureContainer.h).
//
// The frame list is a property list:
//   <dict>
//     <key>frames</key> <dict> name -> <dict>
//         "frame"      "{{x,y},{w,h}}"  rectangle in the texture, pixels, origin top left
//         "rotated"    <true/>|<false/> stored turned 90 degrees clockwise (w and h are the stored size)
//         "offset"     "{x,y}"          offset of the trimmed image's centre from the untrimmed centre
//         "sourceSize" "{w,h}"          untrimmed size
//     </dict>
//     <key>metadata</key> <dict> "textureFileName" (beside the list), "size" "{w,h}", "format" 1 </dict>
//   </dict>

#include "engine/platform/TextureContainer.h"
#include "engine/scene/SpriteFrame.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // One of the four 32-bit parts (index 0..3) of the atlas texture key; set before the first load.
    void setTextureKeyPart(int index, uint32_t part);
    const TextureKey& getTextureKey() const { return key_; }

    // Loads "<name>.plist" with "<name>.pvr.ccz" ("Texture/images3" gives both names).
    bool addSpriteFramesWithAtlas(const std::string& name);

    // Loads a frame list and its texture (paths through FileUtils; an empty texture path takes the
    // list's "textureFileName" beside it). On a missing or damaged file or a wrong key: one clear log
    // line, the atlas's frames (when the list was readable) get placeholders, false.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);

    // addSpriteFramesWithAtlas for each name, in that order, the files read side by side on threads.
    // How many loaded without an error.
    int addSpriteFramesWithAtlases(const std::vector<std::string>& names);

    // Null when no atlas holds the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The frame, or a visible placeholder frame (logged once per name); never null.
    SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    size_t size() const { return frames_.size(); }
    // Frames and placeholders dropped; the key stays.
    void removeAll();

  private:
    struct ReadAtlas;
    // Reads and checks an atlas's files; safe on any thread (no engine object made, nothing logged).
    ReadAtlas readAtlas(const std::string& plistPath, const std::string& texturePath) const;
    // Makes the atlas's texture and frames, logging what went wrong; on the main thread.
    bool install(ReadAtlas& atlas);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> placeholders_;
    TextureKey key_ = {0, 0, 0, 0};
};

} // namespace engine
