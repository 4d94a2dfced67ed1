// datapack_gen: draws the data pack. Reads the animation list (res/config/SpriteFramesConfig.plist), the
// list of images and fonts the code loads by name (res/config/DataPackList.txt), the language files
// (res/Language/*.xml, for the characters of the bitmap fonts) and the atlas key
// (res/config/GameConfig.plist) from the source tree, and writes under the output root:
// res/Texture/images1..15.{plist,pvr.ccz}, the loose images, the fonts the tree lacks and a stamp file.
// The output depends only on the inputs. With --gallery DIR it writes contact sheets there instead.
//
//   datapack_gen --source SRC --out OUT [--latin-font TTF] [--cjk-font TTC] [--gallery DIR]

#include "Art.h"
#include "BitmapFont.h"
#include "Gallery.h"
#include "Painter.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PngImage.h"
#include "engine/platform/TextureContainer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace datapack;

namespace {

// The last atlas is set aside for sharp pictures, which leaves 14 for the rest.
constexpr int kAtlasCount = 15;
// Bounds both sides of an atlas, and also the sizes that the image list may ask for.
constexpr int kMaxAtlasSide = 2048;
// An empty pixel between neighbours keeps smoothed sampling at a picture's edge from picking up
// the next picture's colours.
constexpr int kPadding = 1;

// Colour variants registered at start-up: the prefixed names have their own colours and markings.
const std::vector<std::string> kGuppyVariantBases = {"small-gubiFish-normal-swimming",
                                                     "large-gubiFish-normal-swimming",
                                                     "medium-gubiFish-normal-swimming",
                                                     "small-gubiFish-normal-open-mouth-before-eat",
                                                     "medium-gubiFish-normal-open-mouth-before-eat",
                                                     "large-gubiFish-normal-open-mouth-before-eat",
                                                     "small-gubiFish-normal-close-mouth-after-eat",
                                                     "medium-gubiFish-normal-close-mouth-after-eat",
                                                     "large-gubiFish-normal-close-mouth-after-eat",
                                                     "small-gubiFish-normal-turnAround",
                                                     "medium-gubiFish-normal-turnAround",
                                                     "large-gubiFish-normal-turnAround"};
// Each prefix adds a full set of frames for every base animation above, so one more entry here
// costs atlas space across all of those.
const std::vector<std::string> kGuppyPrefixes = {
    "CFT1-",  "CFT2-",  "CFT3-",  "CFT5-",  "CFT6-",  "CFT8-",  "CFT10-", "CFT11-", "CFT13-",
    "CFT14-", "CFT15-", "CFT17-", "CFT19-", "CFT20-", "CFT22-", "CFT23-", "CFT24-", "CFT25-",
    "CFT26-", "CFT27-", "CFT28-", "CFT29-", "CFT30-", "Rocky-", "Santa-"};
// Entries are compared whole with the animation list's "filename", so the spelling has to agree
// with it, "trunaround" included. A name that does not match gets no variants, and nothing reports
// it.
const std::vector<std::string> kCarnivoreVariantBases = {
    "carnivoreFish-normal-swimming", "carnivoreFish-normal-open-mouth-before-eating",
    "carnivoreFish-normal-close-mouth-after-eating", "carnivoreFish-normal-trunaround"};
const std::vector<std::string> kCarnivorePrefixes = {"CFT2-",  "CFT3-",  "CFT4-",    "CFT5-",
                                                     "CFT6-",  "CFT8-",  "CFT9-",    "CFT10-",
                                                     "CFT11-", "CFT12-", "JohnnyV-", "Ludwig-"};

// One drawing in an atlas and every frame name that shows it. Creatures and items are stored trimmed to
// their visible pixels; the frame keeps its full size.
struct Picture {
    Drawing drawing;
    std::vector<std::string> names;
    // Empty until the parallel drawing step fills it; everything after that step relies on it
    // being set.
    std::optional<Canvas> canvas;
    // The part of the canvas that goes into the atlas, in canvas pixels. pack sets x and y, the
    // place of its top-left corner in the atlas.
    PixelRect stored;
    int x = 0, y = 0;
    bool sharp = false; // drawn without smoothing: kept in the last atlas, away from the smoothed ones
};

bool trimmed(Kind kind) {
    // These kinds keep their empty margins and are stored at full size.
    return kind != Kind::Button && kind != Kind::Panel && kind != Kind::Backdrop;
}

struct ImageEntry {
    std::string name;
    PixelSize size;
    // Both may be set. readList always sets at least one of them.
    bool atlas = false, file = false;
    bool sharp = false;
};
struct FontEntry {
    std::string name;
    std::string style; // "latin", "cjk" or "bitmap"
};

[[noreturn]] void die(const std::string& text) {
    // Ends the whole program with status 1; files written before that stay on disk.
    std::fprintf(stderr, "datapack_gen: %s\n", text.c_str());
    std::exit(1);
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool hasFolder(const std::string& path) {
    return path.find('/') != std::string::npos;
}

// Covers text between tags, the one place it is used. Quotes are left as they are, so the result
// does not suit an attribute value.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ignored;
    // A failure here needs no report of its own: the file then cannot be opened, the stream stays
    // failed through the write, and the test at the end stops the program.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        die("cannot write " + path.string());
}
void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

// Lines "image NAME [WxH] [atlas|file|both] [sharp]", "font NAME latin|cjk|bitmap"; '#' starts a comment.
void readList(const fs::path& path, std::vector<ImageEntry>& images, std::vector<FontEntry>& fonts) {
    std::ifstream in(path);
    if (!in)
        die("cannot read " + path.string());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error message is the line's
        // place in the file.
        ++number;
        // The comment may start anywhere in the line, so a name cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string directive, name, word;
        if (!(words >> directive))
            continue;
        if (!(words >> name))
            die(path.string() + ":" + std::to_string(number) + ": a name is missing");
        if (directive == "font") {
            // The style keeps "latin" when the line ends after the name, because a read that finds
            // no word leaves the string untouched.
            FontEntry f{name, "latin"};
            words >> f.style;
            fonts.push_back(f);
            continue;
        }
        if (directive != "image")
            die(path.string() + ":" + std::to_string(number) + ": unknown directive '" + directive + "'");
        // The size comes from the name first; a size word later in the line replaces it.
        ImageEntry e{name, defaultSize(classify(name), name)};
        std::string placement;
        while (words >> word) {
            int w = 0, h = 0;
            char x = 0;
            // Each word is tried as a size before the keywords. A size out of range fails the test
            // and matches no keyword either, so "4096x100" stops the program rather than being cut
            // down.
            std::istringstream size(word);
            if (size >> w >> x >> h && x == 'x' && w > 0 && h > 0 && w <= kMaxAtlasSide && h <= kMaxAtlasSide)
                e.size = {w, h};
            else if (word == "atlas" || word == "file" || word == "both")
                placement = word;
            else if (word == "sharp")
                e.sharp = true;
            else
                die(path.string() + ":" + std::to_string(number) + ": cannot read '" + word + "'");
        }
        // The limit is an area of 90000 pixels: a 300x300 picture without a folder becomes a frame
        // and a file, an 800x450 one just a file.
        if (placement.empty()) // names with a folder are files; small pictures are both frames and files
            placement =
                hasFolder(name) ? "file" : (e.size.width * e.size.height <= 300 * 300 ? "both" : "file");
        // Each flag is ruled out by the opposite word, so "both" sets the two.
        e.atlas = placement != "file";
        e.file = placement != "atlas";
        images.push_back(e);
    }
}

// Shelf packing, tallest first, at the power-of-two width that gives the smallest texture. False when the
// pictures do not fit a 2048-pixel square.
bool pack(std::vector<Picture*>& pictures, int& width, int& height) {
    // The stable sort keeps pictures of equal height in the order they came, so the same inputs
    // give the same layout.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Picture* a, const Picture* b) { return a->stored.height > b->stored.height; });
    // Runs in two ways with the same steps: without `place` it just measures the height for a
    // width, with it the positions are stored too. Sharing the code guarantees that the measured
    // height is the one obtained.
    auto shelves = [&pictures](int w, bool place) {
        int x = 0, y = 0, shelf = 0;
        for (Picture* p : pictures) {
            // A picture wider than the texture rules this width out; the result is one more than
            // the limit, so the caller's height test rejects it.
            if (p->stored.width > w)
                return kMaxAtlasSide + 1;
            // The padding after the previous picture is already in x, so a picture may end exactly
            // at the right edge.
            if (x + p->stored.width > w) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            if (place) {
                p->x = x;
                p->y = y;
            }
            x += p->stored.width + kPadding;
            shelf = std::max(shelf, p->stored.height + kPadding);
        }
        // At least one row, so an atlas without pictures still becomes a valid texture, 64x1.
        return std::max(1, y + shelf);
    };
    // If no width fits, this one stands, and the height measured for it then makes the function
    // return false.
    width = kMaxAtlasSide;
    long long best = -1;
    for (int w = 64; w <= kMaxAtlasSide; w *= 2) {
        int h = shelves(w, false);
        // The strict comparison keeps the narrower of two widths with equal area. The height is
        // used as measured; just the width is a power of two.
        if (h <= kMaxAtlasSide && (best < 0 || (long long)w * h < best)) {
            best = (long long)w * h;
            width = w;
        }
    }
    height = shelves(width, true);
    return height <= kMaxAtlasSide;
}

std::string frameList(const std::vector<Picture*>& pictures, const std::string& textureName, int width,
                      int height) {
    // Sorted by name so that the text does not depend on the packing order. Names that share a
    // picture get entries with the same rectangle.
    std::map<std::string, const Picture*> byName;
    for (const Picture* p : pictures)
        for (const std::string& n : p->names)
            byName[n] = p;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                      "    <key>frames</key>\n    <dict>\n";
    // Holds the numeric part of an entry. The name is added outside it, so a long name cannot cut
    // the entry short.
    char buffer[320];
    for (const auto& [name, p] : byName) {
        // Offset of the stored part's centre from the full frame's centre, y up.
        double ox = p->stored.x + p->stored.width / 2.0 - p->drawing.size.width / 2.0;
        // For a 48x48 frame whose stored part is 20x30 at (10, 4): ox = 10 + 10 - 24 = -4 and oy =
        // 24 - (4 + 15) = 5, so the part sits left of and above the centre.
        double oy = p->drawing.size.height / 2.0 - (p->stored.y + p->stored.height / 2.0);
        std::snprintf(buffer, sizeof buffer,
                      "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
                      "            <key>rotated</key><false/>\n"
                      "            <key>offset</key><string>{%g,%g}</string>\n"
                      "            <key>sourceSize</key><string>{%d,%d}</string>\n",
                      p->x, p->y, p->stored.width, p->stored.height, ox, oy, p->drawing.size.width,
                      p->drawing.size.height);
        out += "        <key>" + xmlEscape(name) + "</key>\n        <dict>\n" + buffer + "        </dict>\n";
    }
    std::snprintf(buffer, sizeof buffer, "{%d,%d}", width, height);
    out += "    </dict>\n    <key>metadata</key>\n    <dict>\n"
           "        <key>format</key><integer>1</integer>\n"
           "        <key>size</key><string>" +
           std::string(buffer) +
           "</string>\n"
           "        <key>textureFileName</key><string>" +
           xmlEscape(textureName) +
           "</string>\n"
           "    </dict>\n</dict>\n</plist>\n";
    return out;
}

// Runs job(i) for i in [0, n) on a few threads.
template <typename Job> void parallelFor(size_t n, Job job) {
    // The shared counter hands each index to exactly one thread, in no fixed order between
    // threads. Jobs must therefore not depend on each other, and an exception leaving one would
    // end the program.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown; one thread is then used.
    for (unsigned t = 0; t < std::max(1u, std::min(12u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < n;)
                job(i);
        });
    // All jobs are done when this returns, so they may refer to the caller's local variables and
    // their results can be read without a lock.
    for (std::thread& t : workers)
        t.join();
}

// Every character of the language files' texts.
std::u32string languageCharacters(const fs::path& source) {
    // Removes duplicates and sorts, so the character list does not depend on the order of the
    // texts.
    std::set<char32_t> set;
    for (const char* file : {"English.xml", "Korean.xml", "TradictionalChinese.xml"}) {
        engine::Value v =
            engine::FileUtils::instance().getValueFromFile((source / "res/Language" / file).string());
        // A stack of pointers replaces recursion. They point into v, which lives and stays
        // unchanged until the walk of its file ends. Map keys are not collected, just the values.
        std::vector<const engine::Value*> stack{&v};
        while (!stack.empty()) {
            const engine::Value* x = stack.back();
            stack.pop_back();
            if (x->getType() == engine::Value::Type::String)
                for (char32_t c : decodeUtf8(x->asString()))
                    set.insert(c);
            else if (x->getType() == engine::Value::Type::Vector)
                for (const engine::Value& e : x->asVector())
                    stack.push_back(&e);
            else if (x->getType() == engine::Value::Type::Map)
                for (const auto& [k, e] : x->asMap())
                    stack.push_back(&e);
        }
    }
    return std::u32string(set.begin(), set.end());
}

} // namespace

int main(int argc, char** argv) {
    fs::path source, out, gallery;
    std::string latinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Arguments are read in pairs, a flag and its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--source")
            source = argv[i + 1];
        else if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--latin-font")
            latinFont = argv[i + 1];
        else if (flag == "--cjk-font")
            cjkFont = argv[i + 1];
        else if (flag == "--gallery")
            gallery = argv[i + 1];
        else
            die("unknown option " + flag);
    }
    // A gallery run needs no --out, since it ends before anything is written there.
    if (source.empty() || (out.empty() && gallery.empty()))
        die("usage: datapack_gen --source SRC --out OUT [--latin-font TTF] [--cjk-font TTC] [--gallery DIR]");
    // Set before any drawing thread starts. The bold font has no option: --latin-font changes the
    // font file copied at the end, not the one passed here.
    setFontFiles(boldFont, cjkFont);

    engine::FileUtils& files = engine::FileUtils::instance();
    engine::ValueMap config = files.getValueMapFromFile((source / "res/config/GameConfig.plist").string());
    // A reference into config, which must outlive its use below.
    const engine::ValueVector& keyParts = config["AtlasKey"].asVector();
    if (keyParts.size() != 4)
        die("res/config/GameConfig.plist has no \"AtlasKey\" of four parts");
    engine::TextureKey key;
    // Read as 64 bits because an unsigned 32-bit part can exceed the range of int; 4000000000
    // would not fit there.
    for (size_t i = 0; i < 4; ++i)
        key[i] = uint32_t(keyParts[i].asInt64());

    engine::ValueVector animations =
        files.getValueVectorFromFile((source / "res/config/SpriteFramesConfig.plist").string());
    if (animations.empty())
        die("res/config/SpriteFramesConfig.plist is missing or empty");
    std::vector<ImageEntry> images;
    std::vector<FontEntry> fonts;
    readList(source / "res/config/DataPackList.txt", images, fonts);

    // Every frame name once (the first mention decides its drawing); equal drawings share a picture.
    std::set<std::string> taken;
    // A deque, because byDrawing and the atlases hold pointers to the elements and appending to a
    // deque does not move them. A vector would invalidate them as it grows.
    std::deque<Picture> pictures;
    std::map<std::string, Picture*> byDrawing;
    std::vector<GalleryRow> rows;
    auto addFrame = [&](const std::string& frameName, const Drawing& drawing) -> Picture* {
        // A name already taken keeps its first drawing, and the null result tells the caller to
        // add nothing to the gallery for it.
        if (!taken.insert(frameName).second)
            return nullptr;
        // A reference to the map's slot: it is null for a new key, and the assignment below fills
        // the map itself.
        Picture*& p = byDrawing[drawing.key()];
        if (!p)
            p = &pictures.emplace_back(Picture{drawing, {}, std::nullopt, {}});
        p->names.push_back(frameName);
        return p;
    };
    for (const engine::Value& entry : animations) {
        std::string name = entry["filename"].asString();
        int count = entry["count"].asInt();
        if (name.empty() || count <= 0)
            continue;
        std::vector<std::string> prefixes;
        if (std::find(kGuppyVariantBases.begin(), kGuppyVariantBases.end(), name) != kGuppyVariantBases.end())
            prefixes = kGuppyPrefixes;
        else if (std::find(kCarnivoreVariantBases.begin(), kCarnivoreVariantBases.end(), name) !=
                 kCarnivoreVariantBases.end())
            prefixes = kCarnivorePrefixes;
        // Taken from the bare name and shared by all variants. With its prefix,
        // "CFT1-small-gubiFish-normal-swimming" would no longer start with "small-" and would get
        // 80x60 instead of 60x44.
        Kind kind = classify(name);
        PixelSize size = defaultSize(kind, name);
        // The empty prefix adds the plain animation itself, ahead of its variants.
        prefixes.insert(prefixes.begin(), "");
        // A fish that roars after a bite shows the frame after its mouth's opening, not played with it:
        // the mouth held open at its widest.
        const bool roars = name.find("open-mouth") != std::string::npos;
        for (const std::string& prefix : prefixes) {
            GalleryRow row{prefix + name, {}};
            // Frame numbers start at 1, in the file names as well as in the drawing. The prefix
            // goes to describe separately, as the variant.
            for (int k = 1; k <= count; ++k)
                if (Picture* p = addFrame(prefix + name + "-" + std::to_string(k) + ".png",
                                          describe(name, kind, size, k, count, prefix)))
                    row.keys.push_back(p->drawing.key());
            // With 10 frames this adds the name ending in "-11.png", drawn as frame 10 of 10. Its
            // key equals that of frame 10, so it takes no extra room in the atlas.
            if (roars)
                addFrame(prefix + name + "-" + std::to_string(count + 1) + ".png",
                         describe(name, kind, size, count, count, prefix));
            if (!row.keys.empty())
                rows.push_back(row);
        }
    }
    // Runs after the animations, so an animation's frame wins over a listed image of the same
    // name. Folders are dropped from frame names, so two images that differ just in folder also
    // compete for one name.
    for (const ImageEntry& e : images)
        if (e.atlas)
            if (Picture* p = addFrame(baseName(e.name), describe(e.name, classify(e.name), e.size, 0, 0))) {
                // One sharp name is enough to make a shared picture sharp for all its names.
                p->sharp = p->sharp || e.sharp;
                rows.push_back({baseName(e.name), {p->drawing.key()}});
            }

    // Each job changes its own picture alone. draw runs on several threads at once, so anything it
    // shares between calls must stand that.
    parallelFor(pictures.size(), [&](size_t i) {
        Picture& p = pictures[i];
        p.canvas = draw(p.drawing);
        p.stored = trimmed(p.drawing.kind) ? p.canvas->opaqueBounds() : PixelRect{};
        // Zero width stands for no trimming, as with the kinds that are stored whole; the full
        // canvas is used then.
        if (p.stored.width == 0)
            p.stored = {0, 0, p.canvas->width(), p.canvas->height()};
    });
    if (!gallery.empty()) {
        // The canvases stay inside `pictures`; this map just points at them, and every one has
        // been drawn by now.
        std::map<std::string, const Canvas*> byKey;
        for (const Picture& p : pictures)
            byKey[p.drawing.key()] = &*p.canvas;
        std::vector<std::pair<std::string, Canvas>> loose;
        for (const ImageEntry& e : images)
            if (e.file && !e.atlas)
                loose.emplace_back(e.name, draw(describe(e.name, classify(e.name), e.size, 0, 0)));
        writeGallery(gallery, rows, byKey, loose);
        return 0;
    }

    // Fill the atlases in turn, a family after another (the interface first), so that a screen draws from
    // few atlases and only those are inflated.
    std::vector<Picture*> order;
    for (Picture& p : pictures)
        order.push_back(&p);
    auto rank = [](Kind k) {
        constexpr Kind kOrder[] = {Kind::Button, Kind::Panel, Kind::Backdrop, Kind::Effect, Kind::Coin,
                                   Kind::Shell,  Kind::Food,  Kind::Fish,     Kind::Pet,    Kind::Monster};
        // The position in the list is the rank. A kind missing from it would get the end position
        // and come last.
        return int(std::find(std::begin(kOrder), std::end(kOrder), k) - std::begin(kOrder));
    };
    // Within a kind the order of first mention is kept, so the frames of one animation stay
    // together and mostly land in the same atlas.
    std::stable_sort(order.begin(), order.end(), [&](const Picture* a, const Picture* b) {
        return rank(a->drawing.kind) < rank(b->drawing.kind);
    });
    auto areaOf = [](const Picture* p) {
        // Counts the padding as pack does, so the shares reflect the space really taken.
        return (long long)(p->stored.width + kPadding) * (p->stored.height + kPadding);
    };
    // A texture is smoothed or not as a whole: the pictures drawn without smoothing have the last atlas to
    // themselves, and the others share the rest.
    const size_t smoothAtlases = size_t(kAtlasCount) - 1;
    // Sharp pictures are left out, as they do not take part in the sharing.
    long long total = 0;
    for (const Picture* p : order)
        if (!p->sharp)
            total += areaOf(p);
    std::vector<std::vector<Picture*>> atlases(kAtlasCount);
    std::vector<long long> used(kAtlasCount, 0);
    size_t current = 0;
    // The total is tested before a picture is added, so the one that crosses a boundary still goes
    // into the current atlas. With a total of 14 million, the first atlas closes once it has
    // reached 1 million; the 14th takes whatever is left.
    long long filled = 0;
    for (Picture* p : order) {
        if (p->sharp) {
            // smoothAtlases is the count of the other atlases and also the index of the sharp one.
            used[smoothAtlases] += areaOf(p);
            atlases[smoothAtlases].push_back(p);
            continue;
        }
        // Atlas n takes pictures until the running total passes n/14 of the whole.
        while (current + 1 < smoothAtlases &&
               filled >= total * (long long)(current + 1) / (long long)smoothAtlases)
            ++current;
        used[current] += areaOf(p);
        filled += areaOf(p);
        atlases[current].push_back(p);
    }

    std::error_code ignored;
    fs::create_directories(out / "res/Texture", ignored);
    // One slot per atlas here and in texturePixels, so the threads write without a lock.
    std::vector<std::string> errors(kAtlasCount);
    std::vector<long long> texturePixels(kAtlasCount, 0);
    std::vector<std::thread> workers;
    for (int n = 0; n < kAtlasCount; ++n) {
        // n is captured by value because the loop changes it while the threads run; the rest is
        // captured by reference and outlives them.
        workers.emplace_back([&, n] {
            int width = 0, height = 0;
            std::vector<Picture*>& pictures = atlases[size_t(n)];
            if (!pack(pictures, width, height)) {
                // Recorded rather than ended here: the other atlases still finish, and the main
                // thread reports the first error after joining them.
                errors[size_t(n)] = "atlas " + std::to_string(n + 1) + " overflows " +
                                    std::to_string(kMaxAtlasSide) + " pixels (" +
                                    std::to_string(used[size_t(n)] / 1000) + " kilopixels of frames)";
                return;
            }
            texturePixels[size_t(n)] = (long long)width * height;
            // Starts fully transparent, so the padding and the unused room stay empty.
            std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
            // Copies just the stored part to the position pack gave it; frameList must receive the
            // same list, width and height for its rectangles to match.
            for (const Picture* p : pictures)
                p->canvas->blitTo(rgba, width, p->x, p->y, p->stored);
            std::string stem = "images" + std::to_string(n + 1);
            writeFile(out / "res/Texture" / (stem + ".pvr.ccz"),
                      engine::TextureContainer::encode(width, height, rgba, key));
            writeFile(out / "res/Texture" / (stem + ".plist"),
                      frameList(pictures, stem + ".pvr.ccz", width, height));
        });
    }
    // The errors and the pixel counts may be read only after this.
    for (std::thread& t : workers)
        t.join();
    for (const std::string& e : errors)
        if (!e.empty())
            die(e);

    // Loose images (PNG data whatever the extension); backdrops also get their device-class variants.
    std::set<std::string> written;
    std::vector<std::pair<std::string, PixelSize>> jobs;
    auto addImage = [&](const std::string& path, PixelSize size) {
        // The first request for a path fixes its size, and later ones are dropped. That also keeps
        // two threads from writing the same file.
        if (written.insert(path).second) {
            jobs.emplace_back(path, size);
            fs::create_directories((out / "res" / path).parent_path(), ignored);
        }
    };
    for (const ImageEntry& e : images) {
        if (!e.file)
            continue;
        std::string path = hasFolder(e.name) ? e.name : "images/" + e.name;
        addImage(path, e.size);
        // An image that already is a device variant must not get variants of its own.
        bool variant = path.find("-ipad") != std::string::npos || path.find("-iPad") != std::string::npos ||
                       path.find("-4s") != std::string::npos;
        if (classify(path) == Kind::Backdrop && !variant) {
            // A screen's backdrop grows with the taller screens; a thumbnail keeps its size on every one.
            bool screen = e.size.height >= 450;
            // Multiplied before dividing, since 600 / 450 is 1 in whole numbers. A height of 450
            // becomes 600 here and 533 below; one of 200 stays 200.
            addImage(engine::FileUtils::insertSuffix(path, "-ipad"),
                     {e.size.width, screen ? e.size.height * 600 / 450 : e.size.height});
            addImage(engine::FileUtils::insertSuffix(path, "-4s"),
                     {e.size.width, screen ? e.size.height * 533 / 450 : e.size.height});
        }
    }
    std::atomic<size_t> next{0};
    // The joined threads must go first: the joins below run over the whole vector, and joining a
    // thread twice throws.
    workers.clear();
    for (unsigned t = 0; t < std::max(1u, std::min(8u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();) {
                const auto& [path, size] = jobs[i];
                // Drawn again from the name and written whole, so an image that is also an atlas
                // frame keeps its margins here. The job list no longer changes, so the threads
                // read it without a lock.
                Canvas c = draw(describe(path, classify(path), size, 0, 0));
                writeFile(out / "res" / path, engine::encodePng(c.width(), c.height(), c.pixels()));
            }
        });
    for (std::thread& t : workers)
        t.join();

    // Fonts the source tree lacks.
    const std::u32string characters = languageCharacters(source);
    for (const FontEntry& f : fonts) {
        // A font present in the source tree is left alone, and no copy of it is written to the
        // output.
        if (fs::exists(source / "res" / f.name))
            continue;
        fs::path target = out / "res" / f.name;
        fs::create_directories(target.parent_path());
        if (f.style == "bitmap") {
            // A name with "numberled" is given an empty character list instead of the characters
            // of the language files.
            writeBitmapFont(target,
                            f.name.find("numberled") != std::string::npos ? std::u32string() : characters,
                            f.name.find("numberled") == std::string::npos);
        } else {
            // Any style other than "cjk" and "bitmap" falls back to the Latin font.
            const std::string& from = f.style == "cjk" ? cjkFont : latinFont;
            // A font that cannot be copied causes a warning and the run goes on, whereas a failed
            // image or atlas ends it.
            if (!fs::copy_file(from, target, fs::copy_options::overwrite_existing, ignored))
                std::fprintf(stderr, "datapack_gen: warning: cannot copy %s for %s\n", from.c_str(),
                             f.name.c_str());
        }
    }

    size_t frameCount = 0, pictureCount = 0;
    long long pictureArea = 0, textureArea = 0;
    for (const auto& a : atlases)
        for (const Picture* p : a) {
            ++pictureCount;
            frameCount += p->names.size();
            // Uses the full frame size, not the trimmed one, so this sum can exceed the area of
            // the atlases.
            pictureArea += (long long)p->drawing.size.width * p->drawing.size.height;
        }
    for (long long t : texturePixels)
        textureArea += t;
    std::string stamp = std::to_string(frameCount) + " frames in " + std::to_string(pictureCount) +
                        " pictures (" + std::to_string(pictureArea / 1000) + " of " +
                        std::to_string(textureArea / 1000) + " kilopixels of atlas), " +
                        std::to_string(written.size()) + " images\n";
    // Written last, so a run that stopped early leaves no new stamp. It holds counts and no time,
    // so equal inputs give an equal stamp.
    writeFile(out / "res/.datapack-stamp", stamp);
    std::printf("datapack_gen: %s", stamp.c_str());
    return 0;
}
