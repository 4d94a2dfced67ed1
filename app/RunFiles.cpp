/*
 * Checks the files a run depends on and reports the first problem as one line. The input script is
 * read and parsed first, then each output path that was given is tried by opening it. An empty
 * path means the option was not used and is passed over.
 */
#include "app/RunFiles.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

std::string quotedPath(const std::string& path) {
    return engine::quoteForLog(path, 1024);
}

// The whole file, or the reason it cannot be read.
bool readWhole(const std::string& path, std::string& text, std::string& why) {
    // A folder can be opened this way too; it is the read below that then fails and supplies the
    // reason.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    // The loop ends with 0 at the end of the file or a negative count on failure. The reason is
    // taken before close, which may change errno.
    if (n < 0)
        why = std::strerror(errno);
    ::close(fd);
    return n == 0;
}

} // namespace

std::string whyNotWritable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return "it is a folder";
        // Without O_TRUNC the contents survive the check. O_NONBLOCK keeps the open from waiting
        // when the path is a pipe that nobody reads; it fails at once instead.
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return std::strerror(errno);
        ::close(fd);
        return {};
    }
    // O_EXCL makes the open fail if the name has appeared since the stat, so the unlink below
    // removes only a file made by this call.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());
    return {};
}

std::string prepareRunFiles(const Options& o, std::vector<InputEvent>& script) {
    script.clear();
    if (!o.inputFile.empty()) {
        std::string text, why;
        if (!readWhole(o.inputFile, text, why))
            return "cannot read the input script " + quotedPath(o.inputFile) + ": " + why;
        InputScript parsed = parseInputScript(text);
        // One bad line is enough to refuse the run, and only the first error is passed on.
        if (!parsed.errors.empty())
            return "the input script " + quotedPath(o.inputFile) + ", " + parsed.errors.front();
        script = std::move(parsed.events);
    }
    const std::pair<const std::string*, const char*> outputs[] = {{&o.screenshotFile, "the screenshot"},
                                                                  {&o.dumpSceneFile, "the scene dump"}};
    for (const auto& [path, what] : outputs)
        if (!path->empty())
            if (std::string why = whyNotWritable(*path); !why.empty())
                return std::string("cannot write ") + what + " " + quotedPath(*path) + ": " + why;
    return {};
}

} // namespace app
