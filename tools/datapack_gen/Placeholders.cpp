#include "Placeholders.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace datapack {

namespace {

// Takes a copy, so the caller's name keeps its case. The cast matters because std::tolower is
// undefined for negative char values, which bytes above 127 can be.
std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name without folder and extension.
std::string stem(const std::string& name) {
    // The folder goes first, so a dot in a folder name is never taken for the extension. Only the
    // last dot cuts: "ui/reef.final.png" gives "reef.final".
    size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// Plain, case-sensitive substring search, so callers pass lowercased text, and a word also matches
// inside a longer one.
bool hasAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos)
            return true;
    return false;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: the subtraction is unsigned and would wrap for a name shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Look {
    Rgba body, accent;
};

Look lookOf(Kind kind) {
    switch (kind) {
    case Kind::Fish:
        return {{255, 150, 30}, {200, 80, 0}};
    case Kind::Coin:
        return {{250, 215, 40}, {170, 120, 0}};
    case Kind::Shell:
        return {{250, 170, 200}, {190, 90, 130}};
    case Kind::Pet:
        return {{60, 200, 90}, {20, 110, 40}};
    case Kind::Monster:
        return {{210, 30, 40}, {110, 0, 20}};
    case Kind::Food:
        return {{150, 90, 40}, {90, 50, 20}};
    case Kind::Button:
        return {{40, 110, 220}, {170, 210, 255}};
    case Kind::Panel:
        return {{40, 50, 90, 230}, {200, 200, 230}};
    case Kind::Backdrop:
        return {{20, 90, 150}, {10, 30, 70}};
    case Kind::Effect:
        return {{170, 60, 220, 220}, {250, 230, 255}};
    }
    // Reached only for a value outside the enumerators, since each case returns.
    return {};
}

} // namespace

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Fish:
        return "fish";
    case Kind::Coin:
        return "coin";
    case Kind::Shell:
        return "shell";
    case Kind::Pet:
        return "pet";
    case Kind::Monster:
        return "monster";
    case Kind::Food:
        return "food";
    case Kind::Button:
        return "button";
    case Kind::Panel:
        return "panel";
    case Kind::Backdrop:
        return "backdrop";
    case Kind::Effect:
        return "effect";
    }
    return "?";
}

// The first matching test wins, so the order of the tests is part of the rules. Specific words
// come before the short, common ones: "fish-food.png" is Food because that test precedes Fish, and
// "dialog-bg.png" is a Panel because "bg" is tried near the end.
Kind classify(const std::string& imageName) {
    const std::string n = lower(imageName);
    const std::string s = lower(stem(imageName));
    // These two tests need the full name, because stem drops both the extension and the folder.
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (endsWith(n, ".jpg") || n.rfind("bgv1/", 0) == 0)
        return Kind::Backdrop;
    if (hasAny(s, {"btn", "button", "menu_item"}))
        return Kind::Button;
    if (hasAny(s, {"monster", "boss-", "sylv", "ulysses", "psychosquid", "destructor", "balrog", "gus-"}))
        return Kind::Monster;
    if (s.rfind("pet-", 0) == 0 || hasAny(s, {"spring-fist"}))
        return Kind::Pet;
    // A name such as "beetlemuncher" contains a coin word but is excluded here, and then reaches
    // Fish through "muncher".
    if (hasAny(s, {"coin", "beetle"}) && !hasAny(s, {"muncher"}))
        return Kind::Coin;
    if (hasAny(s, {"shell", "conch", "pearl"}))
        return Kind::Shell;
    if (hasAny(s, {"food", "drug"}))
        return Kind::Food;
    if (hasAny(s, {"fish", "gubi", "guppy", "breeder", "cruncher", "muncher", "starcatcher", "ultravore",
                   "bilaterus"}))
        return Kind::Fish;
    // State suffixes mark a button only after the creature and item words have failed, so
    // "guppy-normal" stays a Fish while "play-normal" becomes a Button.
    if (hasAny(s, {"-normal", "-press", "-disable", "_normal", "_press", "normalbg", "pressbg"}))
        return Kind::Button;
    // Very short words such as "bar", "tip" and "line" turn up inside other words, so they have to
    // stay below the tests above.
    if (hasAny(s, {"dialog", "dailog", "panel", "picker", "menu", "box", "tip", "bar", "line", "item",
                   "limit", "border"}))
        return Kind::Panel;
    if (hasAny(s, {"bg", "background", "backdrop"}))
        return Kind::Backdrop;
    return Kind::Effect;
}

PixelSize defaultSize(Kind kind, const std::string& imageName) {
    const std::string s = lower(stem(imageName));
    auto starts = [&s](const char* p) { return s.rfind(p, 0) == 0; };
    switch (kind) {
    case Kind::Fish:
        // Must precede the "ultravore" test, which would match this name too and give the larger
        // size.
        if (hasAny(s, {"mini-ultravore"}))
            return {100, 70};
        if (hasAny(s, {"ultravore"}))
            return {200, 140};
        if (hasAny(s, {"carnivore", "bilaterus"}))
            return {120, 90};
        if (starts("small-") || hasAny(s, {"-small-small-"}))
            return {60, 44};
        if (starts("medium-") || starts("middle-"))
            return {80, 60};
        if (starts("large-"))
            return {100, 76};
        if (starts("king-"))
            return {110, 84};
        return {80, 60};
    case Kind::Monster:
        return hasAny(s, {"boss"}) ? PixelSize{220, 180} : PixelSize{150, 120};
    case Kind::Pet:
        return {80, 70};
    case Kind::Coin:
        return {36, 36};
    case Kind::Shell:
        return {40, 36};
    case Kind::Food:
        return hasAny(s, {"largest"}) ? PixelSize{30, 30} : PixelSize{22, 22};
    case Kind::Button: {
        // Width follows the caption: "PLAY" gives 4 * 12 + 40 = 88 pixels. An empty caption is
        // raised from 40 to 60, and from 17 characters on the width stays at 240.
        int chars = int(buttonCaption(imageName).size());
        return {std::clamp(chars * 12 + 40, 60, 240), 42};
    }
    case Kind::Panel:
        return {400, 300};
    // All backdrops are 800 wide; the name picks a 4:3, 3:2 or 16:9 shape.
    case Kind::Backdrop:
        if (hasAny(s, {"-ipad"}))
            return {800, 600};
        if (hasAny(s, {"-4s"}))
            return {800, 533};
        return {800, 450};
    case Kind::Effect:
        return {48, 48};
    }
    return {48, 48};
}

// Strips state, language and device markers, then turns separators into single spaces and
// uppercases the rest. "btn-play_normal.png" becomes "-play_normal", then "-play", then "PLAY". A
// name made only of markers gives an empty caption, which is drawn without text.
std::string buttonCaption(const std::string& imageName) {
    std::string s = lower(stem(imageName));
    for (const char* word : {"btn", "button", "-normal", "-press", "-disable", "_normal", "_press", "normal",
                             "press", "disable", "-chs", "-en", "chs", "bg", "-border", "-ipad", "-4s"}) {
        size_t at;
        // Searching again from the start after each erase also catches a word formed when the two
        // remaining halves join.
        while ((at = s.find(word)) != std::string::npos)
            s.erase(at, std::string(word).size());
    }
    std::string caption;
    for (char c : s) {
        if (c == '-' || c == '_') {
            if (!caption.empty() && caption.back() != ' ')
                caption.push_back(' ');
        } else {
            caption.push_back(char(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    // Separators never add a leading space, so one found here was a literal space in the name.
    while (!caption.empty() && caption.front() == ' ')
        caption.erase(caption.begin());
    return caption;
}

// Joins every field that drawPlaceholder reads, so Drawings with equal keys get the same picture.
// The free-text label comes last, where a "|" inside it cannot be mistaken for a field boundary.
std::string Drawing::key() const {
    return std::string(kindName(kind)) + "|" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "|" + std::to_string(frameNumber) + "|" +
           std::to_string(int(shade)) + "|" + label;
}

Drawing describe(const std::string& imageName, Kind kind, PixelSize size, int frameNumber) {
    Drawing d;
    d.kind = kind;
    d.size = size;
    d.frameNumber = frameNumber;
    const std::string s = lower(stem(imageName));
    // Buttons show the cleaned caption, panels and backdrops the bare stem in its original case.
    // Other kinds get no label from here.
    if (kind == Kind::Button)
        d.label = buttonCaption(imageName);
    else if (kind == Kind::Panel || kind == Kind::Backdrop)
        d.label = stem(imageName);
    // One shade is chosen, and death outranks hunger when a name has both. Dead and Hungry apply
    // to any kind, whereas the disabled and pressed words count only for buttons.
    if (hasAny(s, {"dead", "die"}))
        d.shade = Drawing::Shade::Dead;
    else if (hasAny(s, {"hungry"}))
        d.shade = Drawing::Shade::Hungry;
    else if (kind == Kind::Button && hasAny(s, {"disable"}))
        d.shade = Drawing::Shade::Disabled;
    else if (kind == Kind::Button && hasAny(s, {"press", "select"}))
        d.shade = Drawing::Shade::Pressed;
    return d;
}

Canvas drawPlaceholder(const Drawing& d) {
    const Kind kind = d.kind;
    Canvas c(d.size.width, d.size.height);
    const float w = float(c.width()), h = float(c.height());
    Look look = lookOf(kind);
    // The shade alters the colours before any shape is drawn, so the painting code below needs no
    // state checks. Only Dead replaces the accent as well.
    switch (d.shade) {
    case Drawing::Shade::Normal:
        break;
    case Drawing::Shade::Pressed:
        look.body = look.body.scaled(0.65f);
        break;
    case Drawing::Shade::Disabled:
        look.body = {120, 120, 120};
        break;
    case Drawing::Shade::Hungry:
        look.body = {150, 200, 90};
        break; // sickly green
    case Drawing::Shade::Dead:
        look.body = {150, 150, 150};
        look.accent = {90, 90, 90};
        break;
    }
    switch (kind) {
    case Kind::Fish:
        // Body facing left, tail on the right.
        c.fillTriangle(w * 0.70f, h * 0.5f, w * 0.98f, h * 0.12f, w * 0.98f, h * 0.88f, look.accent);
        // Painted after the tail to cover its tip: at width 80 the body reaches x = 62.4 and the
        // tail starts at 56. The eye radius has a floor of 1.5 so it survives on small images.
        c.fillEllipse(w * 0.40f, h * 0.5f, w * 0.38f, h * 0.40f, look.body);
        c.fillEllipse(w * 0.18f, h * 0.38f, std::max(1.5f, w * 0.05f), std::max(1.5f, w * 0.05f), {0, 0, 0});
        break;
    case Kind::Coin:
        c.fillEllipse(w / 2, h / 2, w / 2, h / 2, look.accent);
        c.fillEllipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, look.body);
        break;
    case Kind::Shell:
        c.fillEllipse(w / 2, h * 0.75f, w * 0.48f, h * 0.72f, look.body);
        c.fillRect(0, int(h * 0.80f), c.width(), c.height(), {0, 0, 0, 0});
        // Drawn last because it lies in the strip the transparent rectangle has just covered.
        c.fillTriangle(w * 0.35f, h * 0.8f, w * 0.65f, h * 0.8f, w * 0.5f, h * 0.98f, look.accent);
        break;
    case Kind::Pet:
        c.fillRect(2, 4, c.width() - 4, c.height() - 8, look.accent);
        c.fillRect(5, 7, c.width() - 10, c.height() - 14, look.body);
        c.fillEllipse(w * 0.33f, h * 0.35f, w * 0.08f, w * 0.08f, {255, 255, 255});
        c.fillEllipse(w * 0.67f, h * 0.35f, w * 0.08f, w * 0.08f, {255, 255, 255});
        break;
    case Kind::Monster:
        for (int i = 0; i < 5; ++i) {
            // Five spikes centred from 15% to 85% of the width. Their bases sit at 30% of the
            // height, below the body's top at 22%, so the body drawn next overlaps the middle
            // ones.
            float x = w * (0.15f + 0.175f * float(i));
            c.fillTriangle(x - w * 0.08f, h * 0.3f, x + w * 0.08f, h * 0.3f, x, 0, look.accent);
        }
        c.fillEllipse(w / 2, h * 0.6f, w * 0.48f, h * 0.38f, look.body);
        c.fillTriangle(w * 0.2f, h * 0.75f, w * 0.8f, h * 0.75f, w * 0.5f, h * 0.9f, {255, 255, 255});
        break;
    case Kind::Food:
        c.fillEllipse(w / 2, h / 2, w / 2, h / 2, look.accent);
        c.fillEllipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, look.body);
        break;
    case Kind::Button:
        c.fillRect(0, 0, c.width(), c.height(), look.accent);
        c.fillRect(2, 2, c.width() - 4, c.height() - 4, look.body);
        break;
    case Kind::Panel:
        c.fill(look.body);
        // The border is a fortieth of the shorter side, at least one pixel: 7 for a 400x300 panel.
        c.strokeRect(0, 0, c.width(), c.height(), std::max(1, std::min(c.width(), c.height()) / 40),
                     look.accent);
        break;
    case Kind::Backdrop:
        c.verticalGradient(look.body, look.accent);
        c.fillRect(0, c.height() - c.height() / 8, c.width(), c.height() / 8, {194, 170, 110});
        break;
    case Kind::Effect:
        // Two triangles sharing the horizontal middle line make a diamond.
        c.fillTriangle(w / 2, 0, w, h / 2, 0, h / 2, look.body);
        c.fillTriangle(w / 2, h, w, h / 2, 0, h / 2, look.body);
        break;
    }

    const std::string& label = d.label;
    if (!label.empty()) {
        int scale = Canvas::fitScale(label, c.width() - 6, kind == Kind::Backdrop ? 6 : 3);
        // Even the fitted scale can be too wide for a long label, which is then left out. Labels
        // other than a button's sit at a quarter of the height, clear of the frame number in the
        // middle.
        if (Canvas::textWidth(label, scale) <= c.width() - 2)
            c.drawTextCentred(label, c.width() / 2, kind == Kind::Button ? c.height() / 2 : c.height() / 4,
                              scale, {255, 255, 255});
    }
    // Frame numbers of zero or less are not printed. The starting scale grows with the shorter
    // side: 36 pixels gives 2, and 56 or more gives 4.
    if (d.frameNumber > 0) {
        std::string digits = std::to_string(d.frameNumber);
        int scale = std::clamp(std::min(c.width(), c.height()) / 14, 1, 4);
        scale = Canvas::fitScale(digits, c.width() - 2, scale);
        c.drawTextCentred(digits, c.width() / 2, c.height() / 2, scale, {255, 255, 255});
    }
    return c;
}

} // namespace datapack
