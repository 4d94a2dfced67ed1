/*
 * Converts between PNG bytes and RGBA8 pixels through libpng's simplified interface, and can check
 * a PNG without decoding it. decodePng and inspectPng share the signature test and the size range
 * of 1 to 16384 a side, and report failure through the error text with ok left false. encodePng
 * reports failure as an empty vector.
 */
#include "engine/platform/PngImage.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace engine {

PngImage decodePng(const std::vector<uint8_t>& bytes) {
    PngImage out;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        out.error = "not a PNG file";
        return out;
    }
    png_image image;
    // libpng requires a zeroed struct with the version set before the first call on it.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    // Set between the two read calls: begin_read fills in the file's own format, and finish_read
    // converts to the one found here.
    image.format = PNG_FORMAT_RGBA;
    if (image.width < 1 || image.height < 1 || image.width > 16384 || image.height > 16384) {
        out.error = "image size out of range";
        png_image_free(&image);
        return out;
    }
    // The size range above keeps this within 32 bits: 16384 x 16384 x 4 bytes is 2^30.
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        out.error = image.message;
        out.pixels.clear();
        png_image_free(&image);
        return out;
    }
    out.ok = true;
    out.width = int(image.width);
    out.height = int(image.height);
    return out;
}

// Walks the chunks from offset 8 and returns success at the first position after the run of IDAT
// chunks.
PngImage inspectPng(const std::vector<uint8_t>& bytes) {
    PngImage out;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        out.error = "not a PNG file";
        return out;
    }
    auto get32 = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
               uint32_t(bytes[at + 3]);
    };
    bool header = false, palette = false, data = false;
    int colourType = 0;
    for (size_t at = 8;;) {
        // Past the image data the decoder reads no further: neither is anything checked there.
        const bool imageData = bytes.size() - at >= 8 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0;
        if (data && !imageData) {
            out.ok = true;
            return out;
        }
        // The first test makes the length readable, the second compares by subtraction so that a
        // huge length cannot wrap around. The 12 bytes are length, type and checksum, 4 each.
        if (bytes.size() - at < 12 || get32(at) > bytes.size() - at - 12) {
            out.error = "truncated";
            return out;
        }
        const uint32_t length = get32(at);
        const uint8_t* type = &bytes[at + 4];
        // The checksum covers type and body but not the length field, hence length + 4 bytes from
        // the type.
        if (uint32_t(crc32(0, type, uInt(length + 4))) != get32(at + 8 + length)) {
            out.error = "chunk checksum mismatch";
            return out;
        }
        const uint8_t* body = type + 4;
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                out.error = "no image header";
                return out;
            }
            const uint32_t w = get32(at + 8), h = get32(at + 12);
            const int depth = body[8];
            colourType = body[9];
            // A palette image (3) of depth 16 is refused, as is a colour image (2) of depth 4; an
            // unknown colour type matches no branch and gives false.
            const bool depthOk =
                colourType == 0 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                : colourType == 3
                    ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                    : (colourType == 2 || colourType == 4 || colourType == 6) && (depth == 8 || depth == 16);
            if (w < 1 || h < 1 || w > 16384 || h > 16384) {
                out.error = "image size out of range";
                return out;
            }
            if (!depthOk || body[10] != 0 || body[11] != 0 || body[12] > 1) {
                out.error = "bad image header";
                return out;
            }
            out.width = int(w);
            out.height = int(h);
            header = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette = true;
        } else if (imageData) {
            if (colourType == 3 && !palette) {
                out.error = "no palette";
                return out;
            }
            data = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            out.error = "no image data";
            return out;
        }
        // A 13-byte header chunk at 8 moves on to 8 + 12 + 13 = 33.
        at += 12 + length;
    }
}

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    // The sign test comes first because a negative side would turn huge in the size_t product.
    if (width < 1 || height < 1 || rgba.size() != size_t(width) * size_t(height) * 4)
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes the bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

} // namespace engine
