#include "engine/scene/FrameList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// The numbers of a text such as "{{1,2},{3,4}}", in order; at most `max`.
int readNumbers(std::string_view text, float* out, int max) {
    // strtod needs an end: numbers are short, so a copy on the stack does.
    char buffer[128];
    std::string copy;
    const char* p = nullptr;
    if (text.size() < sizeof buffer) {
        if (!text.empty())
            std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        p = buffer;
    } else {
        copy.assign(text);
        p = copy.c_str();
    }
    int n = 0;
    while (*p && n < max) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            out[n++] = float(v);
            p = end;
        } else {
            ++p;
        }
    }
    return n;
}

void setRect(FrameListEntry& e, std::string_view text) {
    e.rectOk = readNumbers(text, e.rect, 4) == 4 && e.rect[2] > 0 && e.rect[3] > 0;
}

// A cursor over the list's text that knows the few pieces of the data pack's layout. Every call
// returns false on anything else, and the reader then declines.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n'))
            ++at_;
    }
    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }
    // The literal `token` (after white space).
    bool take(std::string_view token) {
        skipSpace();
        if (text_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }
    // A key's text: a name the parser keeps as it stands (it drops text that is only white space).
    bool keyText(std::string_view& out) {
        if (!take("<key>") || !textUntil("</key>", out))
            return false;
        return out.empty() || out.find_first_not_of(" \t\n") != std::string_view::npos;
    }
    // Plain text up to "</tag>": no markup, no entity, no carriage return (which the parser would
    // change).
    bool textUntil(std::string_view close, std::string_view& out) {
        size_t end = text_.find('<', at_);
        if (end == std::string_view::npos)
            return false;
        std::string_view text = text_.substr(at_, end - at_);
        if (text.find_first_of(std::string_view("&\r\0", 3)) != std::string_view::npos)
            return false;
        at_ = end;
        if (!take(close))
            return false;
        out = text;
        return true;
    }
    // `<tag>text</tag>` for the simple value tags; `tag` gets the name.
    bool simpleValue(std::string_view& tag, std::string_view& text) {
        static constexpr std::string_view kTags[] = {"string", "integer", "real", "date", "data"};
        text = {};
        if (take("<true/>")) {
            tag = "true";
            return true;
        }
        if (take("<false/>")) {
            tag = "false";
            return true;
        }
        for (std::string_view t : kTags) {
            if (text_.substr(at_, t.size() + 2) == "<" + std::string(t) + ">") {
                at_ += t.size() + 2;
                tag = t;
                return textUntil("</" + std::string(t) + ">", text);
            }
        }
        return false;
    }
    // Any value but a frame's: simple ones, and dictionaries and arrays of them.
    bool skipValue(int depth = 0) {
        if (depth > 20)
            return false;
        std::string_view tag, text;
        if (take("<dict>")) {
            while (!take("</dict>")) {
                if (!keyText(text) || !skipValue(depth + 1))
                    return false;
            }
            return true;
        }
        if (take("<array>")) {
            while (!take("</array>"))
                if (!skipValue(depth + 1))
                    return false;
            return true;
        }
        return simpleValue(tag, text);
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

bool readFrame(Cursor& c, FrameListEntry& e) {
    if (!c.take("<dict>"))
        return false;
    // Missing keys read as an empty text, as the value's lookups give.
    setRect(e, {});
    while (!c.take("</dict>")) {
        std::string_view key, tag, text;
        if (!c.keyText(key))
            return false;
        if (key == "frame" || key == "offset" || key == "sourceSize") {
            if (!c.simpleValue(tag, text) || tag != "string")
                return false;
            if (key == "frame") {
                setRect(e, text);
            } else {
                float* to = key == "offset" ? e.offset : e.sourceSize;
                to[0] = to[1] = 0;
                readNumbers(text, to, 2);
            }
        } else if (key == "rotated") {
            if (!c.simpleValue(tag, text) || (tag != "true" && tag != "false"))
                return false;
            e.rotated = tag == "true";
        } else if (!c.skipValue()) {
            return false;
        }
    }
    return true;
}

} // namespace

bool FrameListEntry::operator==(const FrameListEntry& o) const {
    return name == o.name && std::equal(rect, rect + 4, o.rect) && std::equal(offset, offset + 2, o.offset) &&
           std::equal(sourceSize, sourceSize + 2, o.sourceSize) && rectOk == o.rectOk && rotated == o.rotated;
}

std::vector<FrameListEntry> frameListFromValue(const Value& frames) {
    std::vector<FrameListEntry> out;
    if (frames.getType() != Value::Type::Map)
        return out;
    out.reserve(frames.asMap().size());
    for (const auto& [name, entry] : frames.asMap()) {
        FrameListEntry& e = out.emplace_back();
        e.name = name;
        setRect(e, entry["frame"].asString());
        readNumbers(entry["offset"].asString(), e.offset, 2);
        readNumbers(entry["sourceSize"].asString(), e.sourceSize, 2);
        e.rotated = entry["rotated"].asBool();
    }
    return out;
}

bool readFrameListText(std::string_view xml, std::vector<FrameListEntry>& out) {
    out.clear();
    Cursor c(xml);
    c.take("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const bool wrapped = c.take("<plist version=\"1.0\">") || c.take("<plist>");
    if (!c.take("<dict>"))
        return false;
    bool haveFrames = false;
    while (!c.take("</dict>")) {
        std::string_view key;
        if (!c.keyText(key))
            return false;
        if (key != "frames") {
            if (!c.skipValue())
                return false;
            continue;
        }
        if (haveFrames || !c.take("<dict>"))
            return false;
        haveFrames = true;
        while (!c.take("</dict>")) {
            std::string_view name;
            if (!c.keyText(name))
                return false;
            FrameListEntry& e = out.emplace_back();
            e.name.assign(name);
            if (!readFrame(c, e))
                return false;
        }
    }
    if ((wrapped && !c.take("</plist>")) || !c.atEnd() || !haveFrames)
        return false;
    // The value keeps one entry per name, the last, in name order.
    std::stable_sort(out.begin(), out.end(),
                     [](const FrameListEntry& a, const FrameListEntry& b) { return a.name < b.name; });
    size_t w = 0;
    for (size_t r = 0; r < out.size(); ++r) {
        if (w > 0 && out[w - 1].name == out[r].name)
            out[w - 1] = std::move(out[r]);
        else if (w++ != r)
            out[w - 1] = std::move(out[r]);
    }
    out.resize(w);
    return true;
}

} // namespace engine
