/*
 * Paints labelled picture rows onto tall sheets and saves them as numbered PNG files. writeGallery
 * sorts the rows into families, each with its own SheetWriter, which hands out vertical space from
 * top to bottom and starts a new sheet when a block no longer fits. A sheet reaches the disk when
 * the next one begins or when its writer is destroyed, so the last sheets are written as
 * writeGallery returns.
 */
#include "Gallery.h"

#include "Painter.h"
#include "Subjects.h"

#include "engine/platform/PngImage.h"

#include <algorithm>
#include <fstream>

namespace datapack {

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1400;
constexpr int kLabel = 16;

// Copies the canvas into a temporary cairo surface and paints that with its top left corner at x,
// y. The save and restore pair keeps the shift and scale from leaking into later drawing on the
// same sheet.
void paintCanvas(cairo_t* cr, const Canvas& c, double x, double y, double scale) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width(), c.height());
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int py = 0; py < c.height(); ++py)
        for (int px = 0; px < c.width(); ++px) {
            const uint8_t* p = &c.pixels()[(size_t(py) * size_t(c.width()) + size_t(px)) * 4];
            uint32_t a = p[3];
            // Cairo's ARGB32 wants colour premultiplied by alpha in one native 32-bit word, while
            // the canvas holds separate r, g, b, a bytes. A red of 200 at alpha 128 becomes 200 *
            // 128 / 255 = 100.
            uint32_t v = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            *reinterpret_cast<uint32_t*>(data + size_t(py) * size_t(stride) + size_t(px) * 4) = v;
        }
    // Cairo must be told that the pixels were written behind its back before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

class SheetWriter {
  public:
    SheetWriter(std::filesystem::path dir, std::string family)
        : dir_(std::move(dir)), family_(std::move(family)) {}
    ~SheetWriter() { flush(); }

    // Room for a block of the given height; starts a new sheet when this one is full.
    cairo_t* place(int height, int& y) {
        // A block that would start at 1200 with height 300 ends beyond 1400, so the sheet is saved
        // and the block goes to the top of a new one. A block taller than a sheet still gets one
        // and is cut off at the bottom.
        if (painter_ && y_ + height > kSheetHeight && y_ > 0)
            flush();
        if (!painter_) {
            painter_ = std::make_unique<Painter>(kSheetWidth, kSheetHeight);
            painter_->set(rgb(0x2a6f9e));
            cairo_paint(painter_->cr());
            y_ = 4;
        }
        y = y_;
        y_ += height;
        // The context belongs to the current painter, so use it before the next place call, which
        // may flush and destroy that painter. The same holds for painter(), which also needs an
        // earlier place call.
        return painter_->cr();
    }
    const Painter& painter() const { return *painter_; }

  private:
    void flush() {
        if (!painter_)
            return;
        Canvas c = painter_->finish();
        std::vector<uint8_t> png = engine::encodePng(c.width(), c.height(), c.pixels());
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / (family_ + "-" + std::to_string(++sheets_) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        // Dropping the painter makes the next place call open a new sheet and keeps the destructor
        // from saving this one twice.
        painter_.reset();
    }

    std::filesystem::path dir_;
    std::string family_;
    std::unique_ptr<Painter> painter_;
    int y_ = 0, sheets_ = 0;
};

} // namespace

void writeGallery(const std::filesystem::path& dir, const std::vector<GalleryRow>& rows,
                  const std::map<std::string, const Canvas*>& pictures,
                  const std::vector<std::pair<std::string, Canvas>>& images) {
    std::map<std::string, std::unique_ptr<SheetWriter>> writers;
    auto writer = [&](const std::string& family) -> SheetWriter& {
        auto& w = writers[family];
        if (!w)
            w = std::make_unique<SheetWriter>(dir, family);
        return *w;
    };
    // Stills of one kind share rows; animations get a row each.
    for (const GalleryRow& row : rows) {
        std::vector<const Canvas*> frames;
        // Keys without a picture are passed over, and a row left with no frames takes no space.
        // The pointers found must not be null, as they are read below.
        for (const std::string& k : row.keys)
            if (auto it = pictures.find(k); it != pictures.end())
                frames.push_back(it->second);
        if (frames.empty())
            continue;
        int h = 0, w = 0;
        for (const Canvas* c : frames) {
            h = std::max(h, c->height());
            w += c->width() + 4;
        }
        // Wide rows shrink to fit, narrow ones keep their size. Twenty frames of 160 by 160 give w
        // = 3280 and a scale of 1592 / 3280 = 0.485, so the block is 77 + 16 + 8 = 101 high.
        double scale = std::min(1.0, double(kSheetWidth - 8) / w);
        SheetWriter& sheet = writer(kindName(classify(row.name)));
        int y = 0;
        cairo_t* cr = sheet.place(int(h * scale) + kLabel + 8, y);
        sheet.painter().textAt(row.name, 6, y + 12, 12, false, {1, 1, 1}, {0, 0, 0, 0.5});
        double x = 4;
        for (const Canvas* c : frames) {
            paintCanvas(cr, *c, x, y + kLabel, scale);
            x += (c->width() + 4) * scale;
        }
    }
    for (const auto& [name, canvas] : images) {
        // Loose images are held to 400 wide: one of 800 by 600 is halved and takes a block of 300
        // + 24 = 324.
        double scale = std::min(1.0, 400.0 / canvas.width());
        SheetWriter& sheet = writer("images");
        int y = 0;
        cairo_t* cr = sheet.place(int(canvas.height() * scale) + kLabel + 8, y);
        sheet.painter().textAt(name, 6, y + 12, 12, false, {1, 1, 1}, {0, 0, 0, 0.5});
        paintCanvas(cr, canvas, 4, y + kLabel, scale);
    }
}

} // namespace datapack
