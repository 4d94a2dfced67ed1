#include "engine/scene/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/FrameList.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

SpriteFrame* makePlaceholder(const std::string& name, Size size) {
    Texture2D* texture = TextureCache::instance().getPlaceholder();
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, Rect({0, 0}, texture->getContentSize()), false, {},
                                       size.isZero() ? texture->getContentSize() : size);
    frame->setName(name);
    frame->setPlaceholder(true);
    return frame;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::setTextureKeyPart(int index, uint32_t part) {
    assert(index >= 0 && index < 4 && "setTextureKeyPart: the key has four parts, 0 to 3");
    if (index >= 0 && index < 4)
        key_[size_t(index)] = part;
}

bool SpriteFrameCache::addSpriteFramesWithAtlas(const std::string& name) {
    return addSpriteFramesWithFile(name + ".plist", name + ".pvr.ccz");
}

// What reading an atlas's two files gives, before anything is made of it: touches no engine object and
// logs nothing, so that atlases read side by side.
struct SpriteFrameCache::ReadAtlas {
    std::string plistPath, texName, texPath;
    std::string listError; // set when there are no frames to make
    std::string problem;   // the texture's, when the frames are placeholders
    std::vector<FrameListEntry> frames;
    int width = 0, height = 0;                         // of a texture that passed every check but inflating
    std::shared_ptr<const std::vector<uint8_t>> bytes; // its file, when it inflates at once
};

SpriteFrameCache::ReadAtlas SpriteFrameCache::readAtlas(const std::string& plistPath,
                                                        const std::string& texturePath) const {
    FileUtils& files = FileUtils::instance();
    ReadAtlas atlas;
    atlas.plistPath = plistPath;
    std::string listPath = files.fullPathForFilename(plistPath);
    std::vector<uint8_t> listBytes;
    if (listPath.empty() || !FileUtils::readWholeFile(listPath, listBytes)) {
        atlas.listError = listPath.empty() ? "frame list not found" : "frame list cannot be read";
        return atlas;
    }
    // The data pack's lists read straight from their text; any other list through its value.
    const std::string_view text(reinterpret_cast<const char*>(listBytes.data()), listBytes.size());
    atlas.texName = texturePath;
    if (texturePath.empty() || !readFrameListText(text, atlas.frames)) {
        std::string why;
        Value list = FileUtils::parsePropertyList(std::string(text), plistPath, &why);
        const Value& frames = list["frames"];
        if (frames.getType() != Value::Type::Map) {
            atlas.listError =
                why.empty() ? "frame list has no \"frames\" dictionary" : "malformed frame list: " + why;
            return atlas;
        }
        atlas.frames = frameListFromValue(frames);
        if (atlas.texName.empty())
            atlas.texName = directoryOf(plistPath) + list["metadata"]["textureFileName"].asString();
    }

    atlas.texPath = files.fullPathForFilename(atlas.texName);
    DecodedTexture header;
    bool readable = false;
    if (!atlas.texPath.empty() && Texture2D::pixelsOnFirstUse()) {
        // Checked without a copy: the file is read again if anything asks for the pixels.
        readable = FileUtils::useMappedFile(atlas.texPath, [&](const uint8_t* bytes, size_t size) {
            header = TextureContainer::inspect(bytes, size, key_);
        });
    } else if (!atlas.texPath.empty()) {
        // Kept for the thread that inflates it at once.
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        readable = FileUtils::readWholeFile(atlas.texPath, *bytes);
        if (readable)
            header = TextureContainer::inspect(*bytes, key_);
        if (header.ok)
            atlas.bytes = std::move(bytes);
    }
    if (!readable) {
        atlas.problem =
            "texture '" + atlas.texName + (atlas.texPath.empty() ? "' not found" : "' cannot be read");
    } else if (!header.ok) {
        atlas.problem = "texture '" + atlas.texName + "': " + header.error;
    } else {
        atlas.width = header.width;
        atlas.height = header.height;
    }

    return atlas;
}

bool SpriteFrameCache::install(ReadAtlas& atlas) {
    auto error = [&](const std::string& text) {
        log(LogLevel::Error, "SpriteFrameCache", "atlas '" + atlas.plistPath + "': " + text);
    };
    if (!atlas.listError.empty()) {
        error(atlas.listError);
        return false;
    }

    RefPtr<Texture2D> texture;
    if (atlas.width > 0) {
        // Everything but the inflating is checked by now; the pixels inflate on a thread of their own
        // (or on first use) while start-up goes on, and the first draw from the atlas waits for them.
        // On first use the file is read again, and checked again in case it changed.
        TextureKey key = key_;
        const int width = atlas.width, height = atlas.height;
        texture = Texture2D::createPending(
            width, height,
            [path = atlas.texPath, kept = std::move(atlas.bytes), key, width,
             height](std::vector<uint8_t>& rgba, std::string& why, const std::atomic<bool>& cancelled) {
                const size_t size = size_t(width) * size_t(height) * 4;
                if (kept) {
                    rgba.resize(size);
                    return TextureContainer::inflatePixels(*kept, key, rgba.data(), size, why, &cancelled);
                }
                std::vector<uint8_t> bytes;
                if (!FileUtils::readWholeFile(path, bytes)) {
                    why = "cannot be read";
                    return false;
                }
                DecodedTexture header = TextureContainer::inspect(bytes, key);
                if (!header.ok || header.width != width || header.height != height) {
                    why = header.ok ? "changed since it was loaded" : header.error;
                    return false;
                }
                rgba.resize(size);
                return TextureContainer::inflatePixels(bytes, key, rgba.data(), size, why, &cancelled);
            },
            atlas.texName);
    }

    int placeholders = 0;
    for (const FrameListEntry& f : atlas.frames) {
        const float* r = f.rect;
        Size original(f.sourceSize[0], f.sourceSize[1]);
        if (original.isZero())
            original = f.rotated ? Size(r[3], r[2]) : Size(r[2], r[3]);
        if (texture && f.rectOk && r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= float(texture->getPixelsWide()) &&
            r[1] + r[3] <= float(texture->getPixelsHigh())) {
            SpriteFrame* frame = SpriteFrame::createWithTexture(
                texture.get(), Rect(r[0], r[1], r[2], r[3]), f.rotated, {f.offset[0], f.offset[1]}, original);
            frame->setName(f.name);
            frames_[f.name] = frame;
        } else {
            frames_[f.name] = makePlaceholder(f.name, original);
            ++placeholders;
        }
    }
    if (!atlas.problem.empty()) {
        error(atlas.problem + "; its " + std::to_string(placeholders) + " frames are placeholders");
        return false;
    }
    if (placeholders > 0) {
        error(std::to_string(placeholders) + " frames lie outside the texture and are placeholders");
        return false;
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    ReadAtlas atlas = readAtlas(plistPath, texturePath);
    return install(atlas);
}

int SpriteFrameCache::addSpriteFramesWithAtlases(const std::vector<std::string>& names) {
    // Helpers read atlases in turn; this thread makes each one as soon as it and those before it are
    // read (so its pixels start inflating early), reading one itself rather than wait.
    std::vector<ReadAtlas> read(names.size());
    std::vector<char> done(names.size(), 0); // under mutex
    std::mutex mutex;
    std::condition_variable readOne;
    std::atomic<size_t> next{0};
    auto take = [&]() -> bool {
        const size_t i = next.fetch_add(1);
        if (i >= names.size())
            return false;
        read[i] = readAtlas(names[i] + ".plist", names[i] + ".pvr.ccz");
        {
            std::lock_guard<std::mutex> lock(mutex);
            done[i] = 1;
        }
        readOne.notify_all();
        return true;
    };
    // A few threads beside this one: on a busy machine more of them mostly wait for a core.
    constexpr size_t kMaxHelpers = 3;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = names.empty() ? 0 : std::min({names.size(), cores, kMaxHelpers + 1}) - 1;
    std::vector<std::thread> threads;
    try {
        for (size_t t = 0; t < helpers; ++t)
            threads.emplace_back([&] {
                while (take()) {
                }
            });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones there (this one at least) read the rest.
    }
    int loaded = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (done[i])
                    break;
            }
            if (take())
                continue;
            std::unique_lock<std::mutex> lock(mutex);
            readOne.wait(lock, [&] { return done[i] != 0; });
            break;
        }
        loaded += install(read[i]) ? 1 : 0;
    }
    for (std::thread& t : threads)
        t.join();
    return loaded;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name) {
    if (SpriteFrame* frame = getSpriteFrameByName(name))
        return frame;
    auto it = placeholders_.find(name);
    if (it != placeholders_.end())
        return it->second.get();
    log(LogLevel::Warning, "SpriteFrameCache", "no sprite frame '" + name + "'; drawing a placeholder");
    SpriteFrame* frame = makePlaceholder(name, {});
    placeholders_[name] = frame;
    return frame;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame)
        return;
    if (frame->getName().empty())
        frame->setName(name);
    frames_[name] = frame;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    placeholders_.clear();
}

} // namespace engine
