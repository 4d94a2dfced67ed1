#pragma once
// What every fuzz target shares: log lines dropped, and a scratch folder for the readers that go
// through the data pack's file lookup.

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

inline void quietLog() {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
}

// A folder of this process's own, made once, set as the only data-pack root (with "res" searched).
inline const std::string& scratchRoot() {
    static const std::string root = [] {
        std::string pattern =
            std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/aq-fuzz-XXXXXX";
        return ::mkdtemp(pattern.data()) ? pattern : std::string();
    }();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setRoots({root});
    files.setSearchPaths({"res"});
    return root;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace fuzzsupport
