/*
 * Checks the argument list from left to right and fills an options record, stopping at the first
 * argument that does not fit. Two small lambdas fetch what each option needs: one refuses a value
 * for switches, the other takes it from behind "=" or from the next argument. Rules that involve
 * several options or the finished value wait until the loop is over, so the order of the arguments
 * does not matter to them. The date check is a function of its own, which also gives the moment
 * the date stands for.
 */
#include "app/Options.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace app {
namespace {

// Accepts digits only, over the whole text. "10s" fails because parsing stops before the end, and
// a number beyond 64 bits fails through the error code.
bool parseCount(const std::string& text, uint64_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The case of the ending does not matter, so "shot.PNG" passes. The lambda takes an unsigned char
// because tolower is undefined for negative values, which a plain char can hold.
bool endsWithPng(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".png";
}

} // namespace

std::optional<std::time_t> noonOfDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    // With the two dashes checked above, these are the other eight positions. Once they are known
    // to be digits, the stoi calls below cannot throw.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9')
            return std::nullopt;
    const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(5, 2)),
              day = std::stoi(date.substr(8, 2));
    if (year < 1970 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 divides by 4 and not by 100, so it is a leap year; 2000 is one through the rule of 400,
    // and 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The bool counts as 0 or 1, so February 2024 allows 28 + 1 = 29 days and February 2023 allows
    // 28. This check has to come before mktime, which would quietly turn February 30 into a day in
    // March.
    if (day > kDays[month - 1] + (month == 2 && leap))
        return std::nullopt;
    std::tm t{};
    // A tm counts years from 1900 and months from 0: 2024-03-05 becomes year 124, month 2, day 5.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // A negative value lets mktime find out whether summer time applies on that day, so the result
    // is noon by the local clock in both halves of the year.
    t.tm_isdst = -1;
    const std::time_t noon = std::mktime(&t);
    if (noon == std::time_t(-1))
        return std::nullopt;
    return noon;
}

// This text is written by hand apart from the parser, so a new option or a changed value list has
// to be entered in both places.
std::string usageText() {
    return "usage: aquarium [options]\n"
           "  --headless            no window; frames run as fast as possible at a fixed 1/60 s step\n"
           "                        (needs --frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seed N              seed of the random source (default: a fresh one each run)\n"
           "  --input FILE          scripted touches, one per line, in design points (origin bottom left):\n"
           "                          FRAME down|move|up X Y   a touch phase before frame FRAME runs\n"
           "                          FRAME tap X Y            down and up before frame FRAME, no frame "
           "between\n"
           "                          FRAME text STRING        types the rest of the line (after one space)\n"
           "                                                   into the field holding the keyboard\n"
           "                          FRAME backspace          deletes its last character\n"
           "                        frames count from 0; blank lines and lines starting with # are skipped\n"
           "  --screenshot FILE     write a PNG of the last frame (works headless)\n"
           "  --dump-scene FILE     write the running scene tree as JSON at the end\n"
           "  --data-dir DIR        where the settings store lives (default $XDG_DATA_HOME/aquarium)\n"
           "  --date YYYY-MM-DD     take that day as today (the clock runs on from its noon)\n"
           "  --device CLASS        phone, phone960 or tablet\n"
           "  --language CODE       en, ko or zh (default: from the locale)\n"
           "  --demo                show the engine's demo scene instead of the game\n"
           "  --verbose             print debug and information lines too (default: warnings and errors)\n"
           "  --help                this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    // Sets the error and returns a copy of the result, so a branch can report and leave in one
    // statement. The options read up to then remain in it.
    auto fail = [&](const std::string& why) {
        result.ok = false;
        result.error = why;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--input=a=b" gives the value "a=b". An argument without
        // the leading dashes is not split.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A switch given with "=", even with nothing behind it, is refused and its target stays as
        // it was.
        auto flag = [&](bool& target) {
            if (inlineValue)
                return false;
            target = true;
            return true;
        };
        // Taking the next argument moves the loop index, so the loop does not read that argument
        // again as an option. An empty value counts as missing in both forms.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                return false;
            }
            return !out.empty();
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            if (!flag(o.help))
                return fail(name + " takes no value");
        } else if (name == "--headless") {
            if (!flag(o.headless))
                return fail(name + " takes no value");
        } else if (name == "--demo") {
            if (!flag(o.demo))
                return fail(name + " takes no value");
        } else if (name == "--verbose") {
            if (!flag(o.verbose))
                return fail(name + " takes no value");
        } else if (name == "--frames" || name == "--seed") {
            // Zero is a valid count. The targets are optionals, so "--frames 0" stays distinct
            // from no --frames at all.
            uint64_t n = 0;
            if (!value(v) || !parseCount(v, n))
                return fail(name + " needs a whole number of 0 or more, got " + engine::quoteForLog(v));
            (name == "--frames" ? o.frames : o.seed) = n;
        } else if (name == "--input" || name == "--screenshot" || name == "--dump-scene" ||
                   name == "--data-dir") {
            if (!value(v))
                return fail(name + " needs a path");
            (name == "--input"        ? o.inputFile
             : name == "--screenshot" ? o.screenshotFile
             : name == "--dump-scene" ? o.dumpSceneFile
                                      : o.dataDir) = v;
        } else if (name == "--date") {
            // The result can be ignored here: a missing value leaves the string empty, and the
            // date check refuses an empty string with its own message. The device and language
            // branches rely on the same thing.
            value(v);
            if (!noonOfDate(v))
                return fail("--date needs a day from 1970-01-01 on, written YYYY-MM-DD, got " +
                            engine::quoteForLog(v));
            o.date = v;
        } else if (name == "--device") {
            value(v);
            if (v == "phone")
                o.device = engine::DeviceOption::Phone;
            else if (v == "phone960")
                o.device = engine::DeviceOption::Phone960;
            else if (v == "tablet")
                o.device = engine::DeviceOption::Tablet;
            else
                return fail("--device needs phone, phone960 or tablet, got " + engine::quoteForLog(v));
        } else if (name == "--language") {
            value(v);
            if (v == "en")
                o.language = engine::LanguageOption::English;
            else if (v == "ko")
                o.language = engine::LanguageOption::Korean;
            else if (v == "zh")
                o.language = engine::LanguageOption::Chinese;
            else
                return fail("--language needs en, ko or zh, got " + engine::quoteForLog(v));
        } else {
            // No value was fetched on this path, so the index still points at the option itself,
            // and the message quotes the argument whole, with any "=" part.
            return fail("unknown option " + engine::quoteForLog(args[i]) + " (see --help)");
        }
    }
    // Asking for help lifts this requirement, so "--headless --help" is accepted.
    if (o.headless && !o.frames && !o.help)
        return fail("--headless needs --frames N");
    if (!o.screenshotFile.empty() && !endsWithPng(o.screenshotFile))
        return fail("--screenshot writes a PNG: its name must end in \".png\", got " +
                    engine::quoteForLog(o.screenshotFile));
    // Success is set only here. Any earlier return leaves the flag false.
    result.ok = true;
    return result;
}

} // namespace app
