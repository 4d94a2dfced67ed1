#include "engine/scene/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <cassert>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// The numbers of a text such as "{{1,2},{3,4}}", in order; at most `max`.
int readNumbers(const std::string& text, float* out, int max) {
    int n = 0;
    const char* p = text.c_str();
    while (*p && n < max) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            out[n++] = float(v);
            p = end;
        } else {
            ++p;
        }
    }
    return n;
}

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

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    FileUtils& files = FileUtils::instance();
    auto error = [&](const std::string& text) {
        log(LogLevel::Error, "SpriteFrameCache", "atlas '" + plistPath + "': " + text);
    };

    std::string listPath = files.fullPathForFilename(plistPath);
    if (listPath.empty()) {
        error("frame list not found");
        return false;
    }
    std::vector<uint8_t> listBytes = files.getDataFromFile(listPath);
    std::string why;
    Value list =
        FileUtils::parsePropertyList(std::string(listBytes.begin(), listBytes.end()), plistPath, &why);
    const Value& frames = list["frames"];
    if (frames.getType() != Value::Type::Map) {
        error(why.empty() ? "frame list has no \"frames\" dictionary" : "malformed frame list: " + why);
        return false;
    }

    std::string texName = texturePath;
    if (texName.empty())
        texName = directoryOf(plistPath) + list["metadata"]["textureFileName"].asString();
    std::string problem;
    RefPtr<Texture2D> texture;
    std::string texPath = files.fullPathForFilename(texName);
    if (texPath.empty()) {
        problem = "texture '" + texName + "' not found";
    } else {
        // Everything but the inflating is checked here; the pixels inflate on a thread of their own
        // while start-up goes on, and the first draw from the atlas waits for them.
        auto bytes = std::make_shared<const std::vector<uint8_t>>(files.getDataFromFile(texPath));
        DecodedTexture header = TextureContainer::inspect(*bytes, key_);
        if (!header.ok) {
            problem = "texture '" + texName + "': " + header.error;
        } else {
            TextureKey key = key_;
            size_t size = size_t(header.width) * size_t(header.height) * 4;
            texture = Texture2D::createPending(
                header.width, header.height,
                [bytes, key, size](std::vector<uint8_t>& rgba, std::string& why,
                                   const std::atomic<bool>& cancelled) {
                    rgba.resize(size);
                    return TextureContainer::inflatePixels(*bytes, key, rgba.data(), size, why, &cancelled);
                },
                texName);
        }
    }

    int placeholders = 0;
    for (const auto& [name, entry] : frames.asMap()) {
        float r[4] = {0, 0, 0, 0}, off[2] = {0, 0}, src[2] = {0, 0};
        bool rectOk = readNumbers(entry["frame"].asString(), r, 4) == 4 && r[2] > 0 && r[3] > 0;
        readNumbers(entry["offset"].asString(), off, 2);
        readNumbers(entry["sourceSize"].asString(), src, 2);
        bool rotated = entry["rotated"].asBool();
        Size original(src[0], src[1]);
        if (original.isZero())
            original = rotated ? Size(r[3], r[2]) : Size(r[2], r[3]);
        if (texture && rectOk && r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= float(texture->getPixelsWide()) &&
            r[1] + r[3] <= float(texture->getPixelsHigh())) {
            SpriteFrame* frame = SpriteFrame::createWithTexture(texture.get(), Rect(r[0], r[1], r[2], r[3]),
                                                                rotated, {off[0], off[1]}, original);
            frame->setName(name);
            frames_[name] = frame;
        } else {
            frames_[name] = makePlaceholder(name, original);
            ++placeholders;
        }
    }
    if (!problem.empty()) {
        error(problem + "; its " + std::to_string(placeholders) + " frames are placeholders");
        return false;
    }
    if (placeholders > 0) {
        error(std::to_string(placeholders) + " frames lie outside the texture and are placeholders");
        return false;
    }
    return true;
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
