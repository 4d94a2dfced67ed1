#pragma once
// One line per event: "[level] tag: text" to standard error. Tests may capture the lines.

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, const std::string& tag, const std::string& text);

// Replaces where lines go (null restores standard error). Returns the previous sink.
using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& text)>;
LogSink setLogSink(LogSink sink);

} // namespace engine
