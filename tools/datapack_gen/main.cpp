// datapack_gen: draws the placeholder data pack. Reads the animation list
// (res/config/SpriteFramesConfig.plist), the list of images and fonts the code loads by name
// (res/config/DataPackList.txt) and the atlas key (res/config/GameConfig.plist) from the source tree, and
// writes under the output root: res/Texture/images1..15.{plist,pvr.ccz}, the loose images, the stand-in
// fonts and a stamp file. The output depends only on the inputs.
//
//   datapack_gen --source SRC --out OUT [--latin-font TTF] [--cjk-font TTC]

#include "Canvas.h"
#include "Placeholders.h"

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
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace datapack;

namespace {

constexpr int kAtlasCount = 15;
constexpr int kMaxAtlasSide = 2048;
constexpr int kPadding = 1;

// Colour variants registered at start-up: the prefixed names share their base animation's pictures.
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
const std::vector<std::string> kGuppyPrefixes = {
    "CFT1-",  "CFT2-",  "CFT3-",  "CFT5-",  "CFT6-",  "CFT8-",  "CFT10-", "CFT11-", "CFT13-",
    "CFT14-", "CFT15-", "CFT17-", "CFT19-", "CFT20-", "CFT22-", "CFT23-", "CFT24-", "CFT25-",
    "CFT26-", "CFT27-", "CFT28-", "CFT29-", "CFT30-", "Rocky-", "Santa-"};
const std::vector<std::string> kCarnivoreVariantBases = {
    "carnivoreFish-normal-swimming", "carnivoreFish-normal-open-mouth-before-eating",
    "carnivoreFish-normal-close-mouth-after-eating", "carnivoreFish-normal-trunaround"};
const std::vector<std::string> kCarnivorePrefixes = {"CFT2-",  "CFT3-",  "CFT4-",    "CFT5-",
                                                     "CFT6-",  "CFT8-",  "CFT9-",    "CFT10-",
                                                     "CFT11-", "CFT12-", "JohnnyV-", "Ludwig-"};

// One drawing in an atlas and every frame name that shows it.
struct Picture {
    Drawing drawing;
    std::vector<std::string> names;
    int x = 0, y = 0;
};

struct ImageEntry {
    std::string name;
    PixelSize size;
    bool atlas = false, file = false;
};
struct FontEntry {
    std::string name;
    std::string style; // "latin", "cjk" or "bitmap"
};

[[noreturn]] void die(const std::string& text) {
    std::fprintf(stderr, "datapack_gen: %s\n", text.c_str());
    std::exit(1);
}

int trailingNumber(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t end = dot == std::string::npos ? name.size() : dot;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    if (start == end || start == 0 || name[start - 1] != '-' || end - start > 6)
        return 0;
    return std::stoi(name.substr(start, end - start));
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool hasFolder(const std::string& path) {
    return path.find('/') != std::string::npos;
}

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
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        die("cannot write " + path.string());
}
void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

// Lines "image NAME [WxH] [atlas|file|both]", "font NAME latin|cjk|bitmap"; '#' starts a comment.
void readList(const fs::path& path, std::vector<ImageEntry>& images, std::vector<FontEntry>& fonts) {
    std::ifstream in(path);
    if (!in)
        die("cannot read " + path.string());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string directive, name, word;
        if (!(words >> directive))
            continue;
        if (!(words >> name))
            die(path.string() + ":" + std::to_string(number) + ": a name is missing");
        if (directive == "font") {
            FontEntry f{name, "latin"};
            words >> f.style;
            fonts.push_back(f);
            continue;
        }
        if (directive != "image")
            die(path.string() + ":" + std::to_string(number) + ": unknown directive '" + directive + "'");
        ImageEntry e{name, defaultSize(classify(name), name)};
        std::string placement;
        while (words >> word) {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream size(word);
            if (size >> w >> x >> h && x == 'x' && w > 0 && h > 0 && w <= kMaxAtlasSide && h <= kMaxAtlasSide)
                e.size = {w, h};
            else if (word == "atlas" || word == "file" || word == "both")
                placement = word;
            else
                die(path.string() + ":" + std::to_string(number) + ": cannot read '" + word + "'");
        }
        if (placement.empty()) // names with a folder are files; small pictures are both frames and files
            placement =
                hasFolder(name) ? "file" : (e.size.width * e.size.height <= 300 * 300 ? "both" : "file");
        e.atlas = placement != "file";
        e.file = placement != "atlas";
        images.push_back(e);
    }
}

// Shelf packing, tallest first, at the power-of-two width that gives the smallest texture. False when the
// pictures do not fit a 2048-pixel square.
bool pack(std::vector<Picture*>& pictures, int& width, int& height) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture* a, const Picture* b) {
        return a->drawing.size.height > b->drawing.size.height;
    });
    auto shelves = [&pictures](int w, bool place) {
        int x = 0, y = 0, shelf = 0;
        for (Picture* p : pictures) {
            if (p->drawing.size.width > w)
                return kMaxAtlasSide + 1;
            if (x + p->drawing.size.width > w) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            if (place) {
                p->x = x;
                p->y = y;
            }
            x += p->drawing.size.width + kPadding;
            shelf = std::max(shelf, p->drawing.size.height + kPadding);
        }
        return std::max(1, y + shelf);
    };
    width = kMaxAtlasSide;
    long long best = -1;
    for (int w = 64; w <= kMaxAtlasSide; w *= 2) {
        int h = shelves(w, false);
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
    std::map<std::string, const Picture*> byName;
    for (const Picture* p : pictures)
        for (const std::string& n : p->names)
            byName[n] = p;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                      "    <key>frames</key>\n    <dict>\n";
    char buffer[256];
    for (const auto& [name, p] : byName) {
        std::snprintf(buffer, sizeof buffer,
                      "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
                      "            <key>rotated</key><false/>\n"
                      "            <key>offset</key><string>{0,0}</string>\n"
                      "            <key>sourceSize</key><string>{%d,%d}</string>\n",
                      p->x, p->y, p->drawing.size.width, p->drawing.size.height, p->drawing.size.width,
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

// A bitmap font in the text ".fnt" layout, drawn from the built-in pixel font at four times its size.
void writeBitmapFont(const fs::path& fntPath) {
    const std::string chars = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-+.:!?/%#_";
    constexpr int kScale = 4, kCellW = 3 * kScale + 2, kCellH = 5 * kScale + 2, kPerRow = 16;
    int rows = (int(chars.size()) + kPerRow - 1) / kPerRow;
    Canvas sheet(kPerRow * kCellW, rows * kCellH);
    std::string stem = fntPath.stem().string();
    std::ostringstream fnt;
    fnt << "info face=\"" << stem << "\" size=" << kCellH
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
        << "smooth=0 aa=1 padding=0,0,0,0 spacing=1,1\n"
        << "common lineHeight=" << kCellH + 2 << " base=" << kCellH << " scaleW=" << sheet.width()
        << " scaleH=" << sheet.height() << " pages=1 packed=0\n"
        << "page id=0 file=\"" << stem << ".png\"\n"
        << "chars count=" << chars.size() << "\n";
    for (size_t i = 0; i < chars.size(); ++i) {
        int cx = int(i % kPerRow) * kCellW, cy = int(i / kPerRow) * kCellH;
        sheet.drawText(std::string(1, chars[i]), cx + 1, cy + 1, kScale, {255, 255, 255});
        fnt << "char id=" << int(static_cast<unsigned char>(chars[i])) << " x=" << cx << " y=" << cy
            << " width=" << kCellW << " height=" << kCellH << " xoffset=0 yoffset=0 xadvance=" << kCellW + 1
            << " page=0 chnl=15\n";
    }
    writeFile(fntPath, fnt.str());
    writeFile(fntPath.parent_path() / (stem + ".png"),
              engine::encodePng(sheet.width(), sheet.height(), sheet.pixels()));
}

} // namespace

int main(int argc, char** argv) {
    fs::path source, out;
    std::string latinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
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
        else
            die("unknown option " + flag);
    }
    if (source.empty() || out.empty())
        die("usage: datapack_gen --source SRC --out OUT [--latin-font TTF] [--cjk-font TTC]");

    engine::FileUtils& files = engine::FileUtils::instance();
    engine::ValueMap config = files.getValueMapFromFile((source / "res/config/GameConfig.plist").string());
    const engine::ValueVector& keyParts = config["AtlasKey"].asVector();
    if (keyParts.size() != 4)
        die("res/config/GameConfig.plist has no \"AtlasKey\" of four parts");
    engine::TextureKey key;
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
    std::deque<Picture> pictures;
    std::map<std::string, Picture*> byDrawing;
    auto addFrame = [&](const std::string& frameName, const Drawing& drawing) {
        if (!taken.insert(frameName).second)
            return;
        Picture*& p = byDrawing[drawing.key()];
        if (!p)
            p = &pictures.emplace_back(Picture{drawing, {}});
        p->names.push_back(frameName);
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
        Kind kind = classify(name);
        PixelSize size = defaultSize(kind, name);
        for (int k = 1; k <= count; ++k) {
            std::string frame = name + "-" + std::to_string(k) + ".png";
            Drawing drawing = describe(name, kind, size, k);
            addFrame(frame, drawing);
            for (const std::string& prefix : prefixes)
                addFrame(prefix + frame, drawing);
        }
    }
    for (const ImageEntry& e : images)
        if (e.atlas)
            addFrame(baseName(e.name), describe(e.name, classify(e.name), e.size, trailingNumber(e.name)));

    // Spread the pictures: each goes to the atlas with the least area so far.
    std::vector<std::vector<Picture*>> atlases(kAtlasCount);
    std::vector<long long> used(kAtlasCount, 0);
    for (Picture& p : pictures) {
        size_t best = size_t(std::min_element(used.begin(), used.end()) - used.begin());
        used[best] += (long long)(p.drawing.size.width + kPadding) * (p.drawing.size.height + kPadding);
        atlases[best].push_back(&p);
    }

    std::error_code ignored;
    fs::remove_all(out / "res", ignored);
    fs::create_directories(out / "res/Texture", ignored);
    std::vector<std::string> errors(kAtlasCount);
    std::vector<long long> texturePixels(kAtlasCount, 0);
    std::vector<std::thread> workers;
    for (int n = 0; n < kAtlasCount; ++n) {
        workers.emplace_back([&, n] {
            int width = 0, height = 0;
            std::vector<Picture*>& pictures = atlases[size_t(n)];
            if (!pack(pictures, width, height)) {
                errors[size_t(n)] = "atlas " + std::to_string(n + 1) + " overflows " +
                                    std::to_string(kMaxAtlasSide) + " pixels (" +
                                    std::to_string(used[size_t(n)] / 1000) + " kilopixels of frames)";
                return;
            }
            texturePixels[size_t(n)] = (long long)width * height;
            std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
            for (const Picture* p : pictures)
                drawPlaceholder(p->drawing).blitTo(rgba, width, p->x, p->y);
            std::string stem = "images" + std::to_string(n + 1);
            writeFile(out / "res/Texture" / (stem + ".pvr.ccz"),
                      engine::TextureContainer::encode(width, height, rgba, key));
            writeFile(out / "res/Texture" / (stem + ".plist"),
                      frameList(pictures, stem + ".pvr.ccz", width, height));
        });
    }
    for (std::thread& t : workers)
        t.join();
    for (const std::string& e : errors)
        if (!e.empty())
            die(e);

    // Loose images (PNG data whatever the extension); backdrops also get their device-class variants.
    std::set<std::string> written;
    std::vector<std::pair<std::string, PixelSize>> jobs;
    auto addImage = [&](const std::string& path, PixelSize size) {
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
        bool variant = path.find("-ipad") != std::string::npos || path.find("-iPad") != std::string::npos ||
                       path.find("-4s") != std::string::npos;
        if (classify(path) == Kind::Backdrop && !variant) {
            addImage(engine::FileUtils::insertSuffix(path, "-ipad"),
                     {e.size.width, e.size.height * 600 / 450});
            addImage(engine::FileUtils::insertSuffix(path, "-4s"), {e.size.width, e.size.height * 533 / 450});
        }
    }
    std::atomic<size_t> next{0};
    workers.clear();
    for (unsigned t = 0; t < std::max(1u, std::min(8u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();) {
                const auto& [path, size] = jobs[i];
                Canvas c = drawPlaceholder(describe(path, classify(path), size, trailingNumber(path)));
                writeFile(out / "res" / path, engine::encodePng(c.width(), c.height(), c.pixels()));
            }
        });
    for (std::thread& t : workers)
        t.join();

    // Fonts the source tree lacks.
    for (const FontEntry& f : fonts) {
        if (fs::exists(source / "res" / f.name))
            continue;
        fs::path target = out / "res" / f.name;
        fs::create_directories(target.parent_path());
        if (f.style == "bitmap") {
            writeBitmapFont(target);
        } else {
            const std::string& from = f.style == "cjk" ? cjkFont : latinFont;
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
            pictureArea += (long long)p->drawing.size.width * p->drawing.size.height;
        }
    for (long long t : texturePixels)
        textureArea += t;
    std::string stamp = std::to_string(frameCount) + " frames in " + std::to_string(pictureCount) +
                        " pictures (" + std::to_string(pictureArea / 1000) + " of " +
                        std::to_string(textureArea / 1000) + " kilopixels of atlas), " +
                        std::to_string(written.size()) + " images\n";
    writeFile(out / "res/.datapack-stamp", stamp);
    std::printf("datapack_gen: %s", stamp.c_str());
    return 0;
}
