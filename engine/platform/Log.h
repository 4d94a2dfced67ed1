#pragma once
// One line per event: "[level] tag: text" to standard error, for levels at or above the threshold (all by
// default). Tests may capture the lines: a sink gets every line, whatever the threshold.

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, const std::string& tag, const std::string& text);

// Replaces where lines go (null restores standard error). Returns the previous sink.
using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& text)>;
LogSink setLogSink(LogSink sink);

// Outside text made safe for a log line: in double quotes, with a backslash before '"' and '\\', bytes
// outside printable ASCII as \t, \r, \n or \xNN, and cut after `limit` characters of the escaped text
// (never inside an escape) with "..." after the closing quote.
std::string quoteForLog(const std::string& text, size_t limit = 80);

// The lowest level written to standard error.
void setLogThreshold(LogLevel lowest);
LogLevel getLogThreshold();

} // namespace engine
