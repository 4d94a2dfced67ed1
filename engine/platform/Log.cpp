#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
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
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), tag.c_str(), text.c_str());
}

LogSink setLogSink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

} // namespace engine
