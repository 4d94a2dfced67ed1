/*
 * Gives tests scoped access to things that outlive a single test: files on disk, the log sink and
 * the engine's singletons. The folder and the log capture clean up in their destructors, so a test
 * that returns early on a failed assertion still leaves nothing behind. The reset is a plain
 * function, which a fixture has to call itself.
 */
#pragma once
// Helpers for the data-pack tests: a temporary folder, log capture, and resetting the shared caches.

#include "engine/base/Ref.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A fresh folder, removed with its contents at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aq-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
        // The path stays empty if no folder could be made.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload does not throw filesystem_error, which would end the program if
        // it left a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are flushed
        // before the path is returned. Binary mode prevents newline translation.
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return p.string();
    }
    std::string write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        return write(relative, std::string(bytes.begin(), bytes.end()));
    }

  private:
    std::string path_;
};

// Collects log lines while alive.
class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string tag, text;
    };
    LogCapture() {
        // The sink holds this object's address, so the capture must stay where it was built.
        // Nested captures must end in reverse order, as each puts back the sink it replaced.
        previous_ = engine::setLogSink(
            [this](engine::LogLevel level, const std::string& tag, const std::string& text) {
                lines.push_back({level, tag, text});
            });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    std::vector<Line> lines;

  private:
    engine::LogSink previous_;
};

// Puts the shared file, frame and texture state back to its defaults.
inline void resetDataPackState() {
    engine::FileUtils::instance().reset();
    engine::SpriteFrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
    engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
    engine::Device::instance().setFrameSize({800, 450});
    engine::AutoreleasePool::instance().clear();
}

} // namespace testsupport
