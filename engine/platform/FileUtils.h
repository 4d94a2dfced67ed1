#pragma once
// Finds and reads the data pack's files by name. A name is looked up under each root joined with each
// search path in order, then under the root alone, then as given. The default root is the data pack
// found from the program's own folder (see findDataPack). Images come in device-class variants
// ("foo-ipad.png" on tablets, "foo-4s.png" on phones with a 960-pixel frame) and language variants (the
// caller names both). Property lists are XML ("plist" with dict, array, string, integer, real, true, false,
// date, data). A missing or malformed file reads as empty with one log line.

#include "engine/base/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& instance();

    // The data pack's folder (the one holding "res/"): the program's own folder when it holds one, else
    // `fromProgram` joined to the program's folder (the install layout, "../share/aquarium", which is
    // also where the build puts the pack). Empty when neither holds a pack.
    static std::string findDataPack(const std::string& programFolder, const std::string& fromProgram);
    // The folder of the running program; empty when it cannot be told.
    static std::string programFolder();
    // Where the installed data pack lies from the program's folder ("../share/aquarium").
    static std::string dataPackFromProgram() { return AQ_DATA_FROM_PROGRAM; }
    // findDataPack for the running program, found once.
    static const std::string& defaultDataPack();

    // Roots default to {defaultDataPack()} (none when it is empty). Empty roots are skipped.
    void setRoots(std::vector<std::string> roots);
    const std::vector<std::string>& getRoots() const { return roots_; }
    // Appends (a path already present is not added twice).
    void addSearchPath(const std::string& path);
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Default roots, no search paths.
    void reset();

    // The full path of the first match; empty when absent.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // Whole file contents; empty with one log line when absent or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // The bytes of the file at `path` (no lookup, no log line); false when it cannot be read. Safe on
    // any thread.
    static bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);
    // Calls `use` with the bytes of the file at `path` mapped read-only (read without a copy), then
    // unmaps them; false when the file cannot be opened. An empty file gives (nullptr, 0).
    static bool useMappedFile(const std::string& path,
                              const std::function<void(const uint8_t*, size_t)>& use);
    std::string getStringFromFile(const std::string& name) const;

    // "foo.png" with the suffix before the extension: ("foo.png", "-ipad") gives "foo-ipad.png".
    static std::string insertSuffix(const std::string& name, const std::string& suffix);
    // The device-class suffix of image names: "-ipad" on tablets, "-4s" on phones whose frame is 960
    // pixels wide, else empty.
    static std::string deviceSuffix();
    // The name with the device-class suffix (the name itself when the device has none).
    static std::string deviceVariantName(const std::string& name);
    // The full path of the device variant of an image when it exists, else of the name itself.
    std::string fullPathForImage(const std::string& name) const;
    // The Chinese name on a Chinese device, the other one elsewhere.
    static const std::string& byLanguage(const std::string& chineseName, const std::string& otherName);

    // A property list as a value; null with one log line when missing or malformed.
    Value getValueFromFile(const std::string& name) const;
    // The top-level dictionary or array; empty with one log line when the file holds something else.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    // Parses property-list text; `source` names it in the log line. Null on error; with `error` given the
    // reason goes there instead of the log.
    static Value parsePropertyList(const std::string& xml, const std::string& source,
                                   std::string* error = nullptr);

  private:
    FileUtils();

    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
};

} // namespace engine
