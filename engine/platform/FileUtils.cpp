/*
 * Finds files by name under a list of roots and search paths, reads or maps them, and parses XML
 * property lists into Value trees. Name lookups go through fullPathForFilename, which returns an
 * empty string for a miss; the readers that take a name build on it, log a failure and return an
 * empty result. useMappedFile and readWholeFile take a ready path, skip the lookup and report
 * failure by returning false. Roots and search paths are shared state, so they must be set before
 * the lookups that depend on them.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// stat follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An empty part is dropped without adding a slash; otherwise an empty first part would turn a
// relative name into an absolute one.
std::string join(const std::string& a, const std::string& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a.back() == '/' ? a + b : a + "/" + b;
}

// Gathers six bits per character and emits a byte whenever eight are held: "TWFu" carries 24 bits
// and gives the three bytes "Man". Fewer than eight bits left at the end are dropped.
std::string decodeBase64(const char* text) {
    auto digit = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (const char* p = text; *p; ++p) {
        int d = digit(*p);
        if (d < 0)
            continue; // white space, padding
        // bits is never cleared: bytes already emitted move up and out of the 32-bit word, and the
        // mask below removes what is left of them.
        bits = (bits << 6) | uint32_t(d);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(char((bits >> count) & 0xFF));
        }
    }
    return out;
}

// Returns false when the element is not a property-list value.
bool readNode(const pugi::xml_node& node, Value& out, std::string& error, int depth = 0) {
    const std::string_view tag = node.name();
    // Bounds the recursion, so a deeply nested file gives an error instead of using up the stack.
    // The outermost value has depth 0, so depth 200 is still read and 201 fails.
    if (depth > 200) {
        error = "nested too deeply";
        return false;
    }
    if (tag == "dict") {
        ValueMap map;
        // A dict is a flat run of key, value, key, value. Each pass takes one pair: the key
        // element, then the next element after it as the value.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) != "key") {
                error = "expected <key> in <dict>, found <" + std::string(child.name()) + ">";
                return false;
            }
            std::string key = child.text().get();
            pugi::xml_node value = child.next_sibling();
            // Steps over text and comments between the key and its value.
            while (value && value.type() != pugi::node_element)
                value = value.next_sibling();
            if (!value) {
                error = "key '" + key + "' has no value";
                return false;
            }
            Value v;
            if (!readNode(value, v, error, depth + 1))
                return false;
            // When a key is repeated, the last value wins.
            map[key] = std::move(v);
            // Moves on to the value, so the loop step lands on the next key. Without this the
            // value itself would be taken for a key and rejected.
            child = value;
        }
        // Assigned only once the whole dict has been read, so an error inside it leaves out
        // untouched. The array branch does the same.
        out = Value(std::move(map));
    } else if (tag == "array") {
        ValueVector vec;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            Value v;
            if (!readNode(child, v, error, depth + 1))
                return false;
            vec.push_back(std::move(v));
        }
        out = Value(std::move(vec));
    } else if (tag == "string" || tag == "date") {
        out = Value(std::string(node.text().get()));
    } else if (tag == "integer") {
        out = Value(int64_t(parseLeadingInt(node.text().get())));
    } else if (tag == "real") {
        out = Value(parseLeadingDouble(node.text().get()));
    } else if (tag == "true") {
        out = Value(true);
    } else if (tag == "false") {
        out = Value(false);
    } else if (tag == "data") {
        // The decoded bytes are held in a std::string, which may contain zero bytes.
        out = Value(decodeBase64(node.text().get()));
    } else {
        error = "unknown element <" + std::string(tag) + ">";
        return false;
    }
    return true;
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
    reset();
}

// Picks the first folder that contains a "res" folder: the program's own, then the one reached
// from it through fromProgram. Empty when neither has one or the program's folder is unknown.
std::string FileUtils::findDataPack(const std::string& programFolder, const std::string& fromProgram) {
    if (programFolder.empty())
        return {};
    for (const std::string& candidate : {programFolder, join(programFolder, fromProgram)})
        if (isFolder(join(candidate, "res")))
            return candidate;
    return {};
}

std::string FileUtils::programFolder() {
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error, so a result that fills the buffer may be
    // incomplete and is refused.
    if (n <= 0 || size_t(n) >= path.size())
        return {};
    path.resize(size_t(n));
    size_t slash = path.find_last_of('/');
    // A program directly under the root keeps the slash: "/app" gives "/", while "/opt/app" gives
    // "/opt".
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

const std::string& FileUtils::defaultDataPack() {
    // Worked out on the first call and kept, so each later reset gets the same folder without
    // searching again.
    static const std::string pack = findDataPack(programFolder(), dataPackFromProgram());
    return pack;
}

void FileUtils::reset() {
    roots_.clear();
    if (!defaultDataPack().empty())
        roots_.push_back(defaultDataPack());
    searchPaths_.clear();
}

void FileUtils::setRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
}

void FileUtils::addSearchPath(const std::string& path) {
    // A path already in the list keeps its place, so adding it again does not change the search
    // order.
    for (const std::string& p : searchPaths_)
        if (p == path)
            return;
    searchPaths_.push_back(path);
}

// Tries the roots in order, and in each root the search paths before the root itself. With root
// "/d" and search path "hd", "a.png" is tried as "/d/hd/a.png", then "/d/a.png", then as given,
// relative to the working folder. An absolute name goes straight to that last check.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return {};
    if (name.front() != '/') {
        for (const std::string& root : roots_) {
            // join drops an empty part, so an empty root would make these lookups relative to the
            // working folder.
            if (root.empty())
                continue;
            for (const std::string& search : searchPaths_) {
                std::string path = join(join(root, search), name);
                if (isRegularFile(path))
                    return path;
            }
            std::string path = join(root, name);
            if (isRegularFile(path))
                return path;
        }
    }
    return isRegularFile(name) ? name : std::string();
}

// A missing, an unreadable and an empty file all give an empty vector; only the first two are
// logged.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log(LogLevel::Warning, "FileUtils", "file not found: '" + name + "'");
        return {};
    }
    std::vector<uint8_t> data;
    if (readWholeFile(path, data))
        return data;
    log(LogLevel::Warning, "FileUtils", "cannot read '" + path + "'");
    return {};
}

// The bytes are valid only while use runs, since the mapping is removed right after it; a caller
// that needs them longer must copy them.
bool FileUtils::useMappedFile(const std::string& path,
                              const std::function<void(const uint8_t*, size_t)>& use) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = size_t(info.st_size);
    // mmap refuses a length of zero, so an empty file skips it and use receives a null pointer
    // with size 0. A mapping outlives its descriptor, which can therefore be closed at once.
    void* map = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    ::close(fd);
    if (map == MAP_FAILED) {
        // Not mappable (a special file system): read it instead.
        std::vector<uint8_t> bytes;
        if (!readWholeFile(path, bytes))
            return false;
        use(bytes.data(), bytes.size());
        return true;
    }
    use(static_cast<const uint8_t*>(map), size);
    if (map)
        ::munmap(map, size);
    return true;
}

bool FileUtils::readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // The size is a hint (the file may change while read): read to the end whatever it says.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        out.resize(size_t(info.st_size));
    size_t have = 0;
    bool ok = true;
    uint8_t more[65536];
    for (;;) {
        // While the buffer sized from fstat has space, data is read straight into it. Once it is
        // full, reads go through the side buffer and are appended, which keeps the size equal to
        // have. For an unchanged file that first extra read returns 0 and ends the loop.
        const bool room = have < out.size();
        ssize_t n = room ? ::read(fd, out.data() + have, out.size() - have) : ::read(fd, more, sizeof more);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!room)
            out.insert(out.end(), more, more + n);
        have += size_t(n);
    }
    ::close(fd);
    // Cuts off the unused end if the file turned out shorter than fstat said. After a read error
    // nothing partial is handed back.
    out.resize(ok ? have : 0);
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<uint8_t> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

std::string FileUtils::insertSuffix(const std::string& name, const std::string& suffix) {
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder name: with suffix "-x", "a.b/c" becomes
    // "a.b/c-x", while "a/c.png" becomes "a/c-x.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

std::string FileUtils::deviceSuffix() {
    const Device& device = Device::instance();
    switch (device.getDeviceClass()) {
    case DeviceClass::Tablet:
        return "-ipad";
    case DeviceClass::Phone:
        // Both phone options set the same device class, so the frame width tells them apart: 960
        // gets a suffix, 800 gets none.
        return device.getFrameSize().width == 960 ? "-4s" : "";
    case DeviceClass::Other:
        return "";
    }
    return "";
}

std::string FileUtils::deviceVariantName(const std::string& name) {
    std::string suffix = deviceSuffix();
    return suffix.empty() ? name : insertSuffix(name, suffix);
}

std::string FileUtils::fullPathForImage(const std::string& name) const {
    std::string variant = deviceVariantName(name);
    // Equal names mean the device has no suffix, and one lookup is enough. Otherwise a variant
    // that does not exist falls back to the plain name without a warning.
    if (variant != name) {
        std::string path = fullPathForFilename(variant);
        if (!path.empty())
            return path;
    }
    return fullPathForFilename(name);
}

// Returns a reference to one of the arguments, so a result made from temporaries must be copied
// before the full expression ends.
const std::string& FileUtils::byLanguage(const std::string& chineseName, const std::string& otherName) {
    return Device::instance().getLanguage() == DeviceLanguage::Chinese ? chineseName : otherName;
}

// The reason for a failure goes to error when the caller passes one, and to the log otherwise. On
// success error is left as it was, so a caller should start with an empty string to tell the two
// apart.
Value FileUtils::parsePropertyList(const std::string& xml, const std::string& source, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        else
            log(LogLevel::Warning, "FileUtils", "malformed property list '" + source + "': " + why);
        return Value();
    };
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return fail(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
    pugi::xml_node root = doc.document_element();
    // The <plist> wrapper is optional: with it, the value is its first child element; without it,
    // the document element itself is the value.
    if (std::string_view(root.name()) == "plist") {
        root = root.first_child();
        while (root && root.type() != pugi::node_element)
            root = root.next_sibling();
    }
    if (!root)
        return fail("no value in <plist>");
    Value value;
    std::string why;
    if (!readNode(root, value, why))
        return fail(why);
    return value;
}

Value FileUtils::getValueFromFile(const std::string& name) const {
    // Checked first, so a missing file gets this message instead of a parse error about empty
    // data.
    if (!isFileExist(name)) {
        log(LogLevel::Warning, "FileUtils", "property list not found: '" + name + "'");
        return {};
    }
    std::vector<uint8_t> data = getDataFromFile(name);
    return parsePropertyList(std::string(data.begin(), data.end()), name);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    Value value = getValueFromFile(name);
    if (value.getType() == Value::Type::Map)
        return std::move(value.asMap());
    // A null value comes from a lookup or parse failure that has already been logged, so only a
    // value of the wrong type is reported here.
    if (!value.isNull())
        log(LogLevel::Warning, "FileUtils", "property list '" + name + "' is not a dictionary");
    return {};
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    Value value = getValueFromFile(name);
    // The value is a local about to be destroyed, so its vector is moved out rather than copied
    // with everything in it.
    if (value.getType() == Value::Type::Vector)
        return std::move(value.asVector());
    if (!value.isNull())
        log(LogLevel::Warning, "FileUtils", "property list '" + name + "' is not an array");
    return {};
}

} // namespace engine
