/*
 * Turns script text into input events sorted by frame, then plays them into the engine as the
 * frames go by. Parsing goes line by line: a bad line adds an error and is dropped, and the rest
 * are still read. The player walks the sorted list once with an index and remembers whether a
 * touch is down, so its deliver method has to be called with rising frame numbers, before each
 * frame runs.
 */
#include "app/InputScript.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace app {
namespace {

// The number must fill the whole word. from_chars stops at the first character that is no digit,
// so "12x" leaves the end pointer short and is refused, and a value too large for 64 bits comes
// back as an error.
bool parseFrame(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+')
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Negative and fractional values pass. The finite check is needed because from_chars also reads
// "inf" and "nan" as floats.
bool parseCoordinate(const std::string& s, float& out) {
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

} // namespace

InputScript parseInputScript(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // getline strips only the newline, so a file with CRLF line ends would otherwise leave a
        // carriage return at the end of typed text.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto error = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(lineNo) + ": " + why + " in " +
                                    engine::quoteForLog(raw));
        };
        InputEvent e;
        e.line = lineNo;
        // Typing is handled before the check for four words, because the text may hold any number
        // of words.
        if (w.size() >= 2 && (w[1] == "text" || w[1] == "backspace")) {
            if (!parseFrame(w[0], e.frame)) {
                error("bad frame number");
                continue;
            }
            if (w[1] == "backspace") {
                if (w.size() != 2) {
                    error("expected FRAME backspace");
                    continue;
                }
                e.kind = InputKind::Backspace;
            } else {
                // The text starts after the one space that follows the word.
                const std::size_t word = raw.find("text", raw.find(w[0]) + w[0].size());
                // For "12 text hi" the search starts behind the frame number at 2 and finds the
                // word at 3, so start is 7, the space, and the text begins at 8. "12 text" alone
                // has start equal to the length and is refused, while one trailing space gives an
                // empty text. Further spaces belong to the text.
                const std::size_t start = word + 4;
                if (start >= raw.size() || raw[start] != ' ') {
                    error("expected FRAME text STRING");
                    continue;
                }
                e.kind = InputKind::Text;
                e.text = raw.substr(start + 1);
            }
            script.events.push_back(e);
            continue;
        }
        if (w.size() != 4) {
            error("expected FRAME down|move|up|tap X Y, FRAME text STRING or FRAME backspace");
            continue;
        }
        if (!parseFrame(w[0], e.frame)) {
            error("bad frame number");
            continue;
        }
        if (w[1] == "down")
            e.kind = InputKind::Down;
        else if (w[1] == "move")
            e.kind = InputKind::Move;
        else if (w[1] == "up")
            e.kind = InputKind::Up;
        else if (w[1] == "tap")
            e.kind = InputKind::Tap;
        else {
            error("unknown action");
            continue;
        }
        if (!parseCoordinate(w[2], e.x) || !parseCoordinate(w[3], e.y)) {
            error("bad coordinate");
            continue;
        }
        script.events.push_back(e);
    }
    // The sort must be stable: a down and an up written for the same frame would otherwise be free
    // to change places.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

void InputPlayer::deliver(uint64_t frame) {
    engine::EventDispatcher* d = engine::Director::getInstance()->getEventDispatcher();
    // The index moves on for skipped events too, so an event that cannot be delivered is dropped
    // and not tried again in a later frame.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const InputEvent& e = events_[next_];
        if (e.kind == InputKind::Text || e.kind == InputKind::Backspace) {
            engine::IMEDispatcher& keyboard = engine::IMEDispatcher::instance();
            if (!keyboard.isKeyboardOpen()) {
                engine::log(engine::LogLevel::Warning, "Input",
                            "line " + std::to_string(e.line) + ": no text field holds the keyboard, skipped");
                continue;
            }
            if (e.kind == InputKind::Text)
                keyboard.dispatchInsertText(e.text);
            else
                keyboard.dispatchDeleteBackward();
            continue;
        }
        engine::Vec2 p{e.x, e.y};
        // Down and tap need the touch to be up, move and up need it to be down. An event therefore
        // does not fit when the two flags are equal: a move with no touch gives false and false,
        // and a second down gives true and true.
        bool wantDown = e.kind == InputKind::Down || e.kind == InputKind::Tap;
        if (wantDown == down_) {
            engine::log(engine::LogLevel::Warning, "Input",
                        "line " + std::to_string(e.line) +
                            (down_ ? ": a touch is already down" : ": no touch is down") + ", skipped");
            continue;
        }
        switch (e.kind) {
        case InputKind::Down:
            d->touchBegan(0, p);
            down_ = true;
            break;
        case InputKind::Move:
            d->touchMoved(0, p);
            break;
        case InputKind::Up:
            d->touchEnded(0, p);
            down_ = false;
            break;
        // A tap begins and ends here, so the down flag stays false and another tap may follow in
        // the same frame.
        case InputKind::Tap:
            d->touchBegan(0, p);
            d->touchEnded(0, p);
            break;
        case InputKind::Text:
        case InputKind::Backspace:
            break;
        }
    }
}

} // namespace app
