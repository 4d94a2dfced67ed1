/*
 * Turns an image's file name into a description of the picture to draw for it, by searching the
 * name for keywords. A caller first asks for the kind, then for a size that depends on that kind,
 * and hands both to describe, which adds the caption, the shade and the place in the animation.
 * The resulting Drawing yields a text key, and frames with equal keys can share one picture.
 * Nothing is kept between calls; the caption table is constant.
 */
#include "Subjects.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>

namespace datapack {

namespace {

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name without folder and extension.
std::string stem(const std::string& name) {
    // The folder is cut first, so that a dot in a folder's name is not taken for the start of the
    // extension. Just the last extension goes: "a/b.c.png" gives "b.c".
    size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

bool hasAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos)
            return true;
    return false;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size is tested first because the unsigned subtraction would wrap for a text shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is not searched again and the
    // loop ends even when `to` contains `from`. An empty `from` would never end.
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
}

// Captions of the pictures of words: English and Chinese, by the name's words without language tag,
// state and separators.
const std::map<std::string, std::pair<std::string, std::string>>& captions() {
    // Keys must have the form wordsKey returns, lower-case letters and digits alone; a key with a
    // hyphen or a capital would never be found.
    static const std::map<std::string, std::pair<std::string, std::string>> table = {
        {"yes", {"Yes", "是"}},
        {"no", {"No", "否"}},
        {"yesno", {"No", "否"}},
        {"next", {"Next", "下一頁"}},
        {"previous", {"Back", "上一頁"}},
        {"shortcancel", {"Cancel", "取消"}},
        {"sure", {"Sure", "確定"}},
        {"restart", {"Restart", "重新開始"}},
        {"tank1", {"Tank 1", "水族箱 1"}},
        {"tank2", {"Tank 2", "水族箱 2"}},
        {"tank3", {"Tank 3", "水族箱 3"}},
        {"tank4", {"Tank 4", "水族箱 4"}},
        {"clickforresult", {"Results", "查看結果"}},
        {"longercontinue", {"Continue", "繼續"}},
        {"backtomainmenu", {"Main menu", "主選單"}},
        {"taptocontinue", {"Tap to continue", "點擊繼續"}},
        {"feedme", {"Feed me!", "餵我！"}},
        {"fearme", {"Fear me!", "怕我吧！"}},
        {"findme", {"Find me!", "找到我！"}},
        {"clickheretoendlevel", {"Tap here to end the level", "點擊這裡結束關卡"}},
        {"clickheretobyfishtip", {"Tap here to buy a fish", "點擊這裡買魚"}},
        {"bonusroundtip", {"Bonus round!", "獎勵回合！"}},
        {"txtrechanging", {"Recharging", "充能中"}},
        {"txtprestolightgreen", {"Presto!", "Presto!"}},
        {"txtprestored", {"Presto!", "Presto!"}},
        {"buy4petlimiteggs", {"4 pets", "4只寵物"}},
        {"buy7petvirtualtanklimit", {"7 pets", "7只寵物"}},
    };
    return table;
}

// The name's words without language tag, button state and separators: "btn-yes-en-normal" gives "yes".
std::string wordsKey(const std::string& imageName) {
    // Tags are matched before lowering the case, since capitals mark the language tag inside
    // joined words. The order of the list counts, as each tag is removed from what the earlier
    // ones left.
    std::string s = stem(imageName);
    for (const char* tag : {"-chs", "Chs", "chs", "-en-", "En-", "EnBtn", "TipEn", "-normal", "-press",
                            "-disable", "-border", "Btn", "btn-", "Normal", "Press", "_normal", "_Press"}) {
        std::string t = tag;
        // A language tag between hyphens leaves one hyphen behind, so the state after it still
        // matches: "btn-yes-en-normal" becomes "btn-yes-normal", then "btn-yes", then "yes".
        std::string keep = t == "-en-"    ? "-"
                           : t == "En-"   ? "-"
                           : t == "EnBtn" ? ""
                           : t == "TipEn" ? "Tip"
                                          : "";
        replaceAll(s, t, keep);
    }
    // A language tag at the very end has no following hyphen and so escapes the list above. Three
    // characters go with a hyphen before the tag, two without.
    if (endsWith(s, "-en") || endsWith(s, "En"))
        s.erase(s.size() - (s.back() == 'n' && s[s.size() - 3] == '-' ? 3 : 2));
    std::string out;
    for (char c : lower(s))
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

} // namespace

// The returned words go into Drawing::key, so two kinds must not share one.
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

Kind classify(const std::string& imageName) {
    const std::string n = lower(imageName);
    const std::string s = lower(stem(imageName));
    // The first matching test decides, so the order of the tests is part of the rules. Folder and
    // extension count here alone; the later tests see the bare lower-case name.
    if (endsWith(n, ".jpg") || n.rfind("bgv1/", 0) == 0 || s.rfind("purchasedfishconfig", 0) == 0)
        return Kind::Backdrop;                               // the last: the owned-fish screen's backdrop
    if (s.rfind("vttopmenu", 0) == 0 && endsWith(s, "item")) // the sandbox top bar's icons
        return Kind::Effect;
    if (hasAny(s, {"btn", "button", "menu_item"}))
        return Kind::Button;
    if (hasAny(s, {"monster", "boss-", "sylv", "ulysses", "psychosquid", "destructor", "balrog", "gus-"}))
        return Kind::Monster;
    if (s.rfind("pet-", 0) == 0 || s.rfind("pethelp-", 0) == 0 || hasAny(s, {"spring-fist"}))
        return Kind::Pet;
    // A name with "muncher" is a fish even when it also names the beetle it eats, so it is let
    // through to the fish test.
    if (hasAny(s, {"coin", "beetle"}) && !hasAny(s, {"muncher"}))
        return Kind::Coin;
    if (hasAny(s, {"shell", "conch", "pearl"}))
        return Kind::Shell;
    if (hasAny(s, {"food", "drug", "icecream", "chicken", "pizza"}))
        return Kind::Food;
    if (hasAny(s, {"fish", "gubi", "guppy", "breeder", "cruncher", "muncher", "starcatcher", "ultravore",
                   "bilaterus"}))
        return Kind::Fish;
    // State words are tried after the creatures because fish names carry them too:
    // "small-gubiFish-normal-swimming" must be found a fish before "-normal" makes it a button.
    if (hasAny(s, {"-normal", "-press", "-disable", "_normal", "_press", "normalbg", "pressbg"}))
        return Kind::Button;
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
        // The narrower word comes first: "mini-ultravore" also contains "ultravore" and would
        // otherwise get 200x140.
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
        // Width follows the caption's length in bytes, 12 pixels each plus 40 for the margins:
        // "YES" gives 3 * 12 + 40 = 76. One letter gives 52 and is raised to 60; 17 letters give
        // 244 and are cut to 240.
        int chars = int(buttonCaption(imageName).size());
        return {std::clamp(chars * 12 + 40, 60, 240), 42};
    }
    case Kind::Panel:
        return {400, 300};
    case Kind::Backdrop:
        if (hasAny(s, {"-ipad"}))
            return {800, 600};
        if (hasAny(s, {"-4s"}))
            return {800, 533};
        return {800, 450};
    case Kind::Effect:
        if (hasAny(s, {"bounspet"}) && hasAny(s, {"eggshake"})) // the result screen's prize eggs
            return {80, 100};
        return {48, 48};
    }
    return {48, 48};
}

std::string buttonCaption(const std::string& imageName) {
    std::string s = lower(stem(imageName));
    for (const char* word : {"btn", "button", "-normal", "-press", "-disable", "_normal", "_press", "normal",
                             "press", "disable", "-chs", "-en", "chs", "bg", "-border", "-ipad", "-4s"}) {
        size_t at;
        // Every occurrence goes, and the search restarts from the front, so a word formed by
        // joining the two sides of a cut is removed as well.
        while ((at = s.find(word)) != std::string::npos)
            s.erase(at, std::string(word).size());
    }
    std::string caption;
    for (char c : s) {
        if (c == '-' || c == '_') {
            // Runs of separators become one space and leading ones vanish, since a space is added
            // only after a character that is not a space.
            if (!caption.empty() && caption.back() != ' ')
                caption.push_back(' ');
        } else {
            caption.push_back(char(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    while (!caption.empty() && caption.front() == ' ')
        caption.erase(caption.begin());
    return caption;
}

std::string nameLanguage(const std::string& imageName) {
    // Both spellings are needed: the lower-case one for plain tags, the original for the capital
    // that marks "En" inside joined words.
    std::string s = stem(imageName), l = lower(s);
    if (l.find("chs") != std::string::npos || l == "btn-yes-no-press")
        return "chs";
    if (l.find("-en-") != std::string::npos || endsWith(l, "-en"))
        return "en";
    // "En" counts as a tag only after a lower-case letter and before a capital, a hyphen or the
    // end: "tipEnBtn" is English, "tipEnter" is not. The loop bounds keep the neighbours on both
    // sides inside the text.
    for (size_t i = 1; i + 1 < s.size(); ++i)
        if (s[i] == 'E' && s[i + 1] == 'n' && std::islower(static_cast<unsigned char>(s[i - 1])) &&
            (i + 2 == s.size() || std::isupper(static_cast<unsigned char>(s[i + 2])) || s[i + 2] == '-'))
            return "en";
    return "";
}

std::string Drawing::key() const {
    // Every field that affects the pixels must appear here. One left out would make different
    // drawings share the picture of whichever came first.
    return std::string(kindName(kind)) + "|" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "|" + subject + "|" + variant + "|" + std::to_string(frame) + "/" +
           std::to_string(count) + "|" + std::to_string(int(shade)) + "|" + label;
}

Drawing describe(const std::string& imageName, Kind kind, PixelSize size, int frame, int count,
                 const std::string& variant) {
    Drawing d;
    d.kind = kind;
    d.size = size;
    d.subject = lower(stem(imageName));
    d.variant = variant;
    d.frame = frame;
    d.count = count;
    // A closing mouth is the opening mouth played backwards.
    for (auto [close, open] :
         {std::pair{"close-mouth-after-eat", "open-mouth-before-eat"}, std::pair{"close-mouth", "open-mouth"},
          std::pair{"closemouth", "openmouth"}}) {
        // The longest pair is tried first and the loop stops at a match; "close-mouth" alone would
        // turn "close-mouth-after-eat" into "open-mouth-after-eat", which is not the opening's
        // name. Still images have count 0 and are left alone.
        if (count > 0 && d.subject.find(close) != std::string::npos) {
            replaceAll(d.subject, close, open);
            // Frames count from 1, so of 10 frames the first closing one becomes 10 and the last
            // becomes 1. Pictures are shared only if both animations have the same count and size,
            // as both are in the key.
            d.frame = count + 1 - frame;
            break;
        }
    }
    std::string language = nameLanguage(imageName);
    // The label stays empty for a name missing from the table. A name without a language tag gets
    // the English words; "btn-yes-no-press" has the key "yesno" and counts as Chinese, so it gets
    // "否".
    auto caption = captions().find(wordsKey(imageName));
    if (caption != captions().end())
        d.label = language == "chs" ? caption->second.second : caption->second.first;
    // The subject is already lower case, so these words must be too. "disable" is tested before
    // "press", so a button name with both is drawn disabled.
    if (kind == Kind::Button && hasAny(d.subject, {"disable"}))
        d.shade = Drawing::Shade::Disabled;
    else if (kind == Kind::Button && hasAny(d.subject, {"press", "select"}))
        d.shade = Drawing::Shade::Pressed;
    else if (hasAny(d.subject, {"pressbg", "press-", "selected"}))
        d.shade = Drawing::Shade::Pressed;
    return d;
}

} // namespace datapack
