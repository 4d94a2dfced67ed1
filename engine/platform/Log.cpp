/*
 * Sends log lines to an installed sink or to standard error, and escapes outside text for use in
 * them. The sink and the threshold are process-wide, so a change to either takes effect from the
 * next log() call on.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// Built on first use, so log() also works from the constructors of other static objects.
LogSink& sink() {
    static LogSink s;
    return s;
}
LogLevel threshold = LogLevel::Debug;
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void log(LogLevel level, const std::string& tag, const std::string& text) {
    if (sink()) {
        sink()(level, tag, text);
        return;
    }
    if (level < threshold)
        return;
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag.c_str(), text.c_str());
}

std::string quoteForLog(const std::string& text, size_t limit) {
    std::string out = "\"";
    size_t shown = 0;
    bool cut = false;
    for (unsigned char c : text) {
        // The longest piece is four characters, as in \x7f, plus the terminating zero that strlen
        // needs below.
        char piece[5] = {char(c), 0, 0, 0, 0};
        if (c == '"' || c == '\\')
            piece[0] = '\\', piece[1] = char(c);
        else if (c == '\t')
            piece[0] = '\\', piece[1] = 't';
        else if (c == '\r')
            piece[0] = '\\', piece[1] = 'r';
        else if (c == '\n')
            piece[0] = '\\', piece[1] = 'n';
        else if (c < 0x20 || c > 0x7e)
            std::snprintf(piece, sizeof piece, "\\x%02x", c);
        size_t length = std::strlen(piece);
        // With a limit of 5, four letters and then a newline stop here: the two-character \n would
        // make 6, so only the letters are shown.
        if (shown + length > limit) {
            cut = true;
            break;
        }
        out += piece;
        shown += length;
    }
    out += '"';
    if (cut)
        out += "...";
    return out;
}

void setLogThreshold(LogLevel lowest) {
    threshold = lowest;
}

LogLevel getLogThreshold() {
    return threshold;
}

LogSink setLogSink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

} // namespace engine
