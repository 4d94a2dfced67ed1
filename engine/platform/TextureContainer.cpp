/*
 * Packs RGBA8 pixels into a keyed, checksummed container and unpacks them again. encode() deflates
 * the pixels, scrambles the result and then fills in the header; decode() lets inspect() check
 * header, key and checksum before inflatePixels() undoes the other two steps. inflatePixels() does
 * not look at the header, so a direct caller must have passed the same bytes through inspect()
 * first. The functions share no state and work only on their arguments.
 */
#include "engine/platform/TextureContainer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[4] = {'A', 'Q', 'T', 'X'};

// Writes in place and does not grow the vector, so `out` must already hold at least `at` + 4
// bytes. Shifting makes the low byte come first whatever the host's byte order.
void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(v >> (8 * i));
}

uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// XORs the bytes with the key's stream; applying it twice restores them.
void scramble(uint8_t* data, size_t size, const TextureKey& key) {
    uint32_t s[4] = {key[0], key[1], key[2], key[3]};
    if ((s[0] | s[1] | s[2] | s[3]) == 0)
        s[0] = 0x9E3779B9u; // xorshift needs a state that is not all zero
    size_t i = 0;
    while (i < size) {
        uint32_t t = s[3];
        uint32_t x = s[0];
        s[3] = s[2];
        s[2] = s[1];
        s[1] = x;
        t ^= t << 11;
        t ^= t >> 8;
        s[0] = t ^ x ^ (x >> 19);
        // Each generator step gives four stream bytes, low byte first, and what a short tail
        // leaves over is dropped: 6 bytes take two steps.
        for (int b = 0; b < 4 && i < size; ++b, ++i)
            data[i] ^= uint8_t(s[0] >> (8 * b));
    }
}

DecodedTexture failure(std::string why) {
    DecodedTexture d;
    d.error = std::move(why);
    return d;
}

} // namespace

uint32_t TextureContainer::crc32(const uint8_t* data, size_t size) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib counts input in a uInt, which can be narrower than size_t, so large buffers go
        // through in pieces of at most 1 GiB that continue one running checksum.
        uInt chunk = size > (1u << 30) ? (1u << 30) : uInt(size);
        crc = ::crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return uint32_t(crc);
}

uint32_t TextureContainer::keyCheck(const TextureKey& key) {
    // FNV-1a over the key bytes and a salt, so that the check word is not the key itself.
    uint32_t h = 2166136261u;
    auto mix = [&h](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= uint8_t(v >> (8 * i));
            h *= 16777619u;
        }
    };
    // The check word is stored in each container, so a change to this salt or to the mixing makes
    // inspect() refuse existing files as "wrong key".
    mix(0x41515458u);
    for (uint32_t part : key)
        mix(part);
    return h;
}

std::vector<uint8_t> TextureContainer::encode(int width, int height, const std::vector<uint8_t>& rgba,
                                              const TextureKey& key, int compressionLevel) {
    // The product is formed in size_t, not int. The largest picture, 8192 x 8192 x 4, is 268435456
    // bytes, which still fits the uInt that zlib takes below.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != size_t(width) * size_t(height) * 4)
        return {};
    z_stream z{};
    // Negative window bits select a raw deflate stream without the zlib wrapper; inflatePixels()
    // has to pass the same -15.
    if (deflateInit2(&z, compressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size, so a single Z_FINISH call has room to reach the end
    // of the stream.
    std::vector<uint8_t> out(kHeaderSize + deflateBound(&z, uLong(rgba.size())));
    z.next_in = const_cast<Bytef*>(rgba.data());
    z.avail_in = uInt(rgba.size());
    z.next_out = out.data() + kHeaderSize;
    z.avail_out = uInt(out.size() - kHeaderSize);
    int rc = deflate(&z, Z_FINISH);
    size_t length = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        return {};
    out.resize(kHeaderSize + length);
    // Scrambling comes before the checksum below, because inspect() checks the payload as stored,
    // without unscrambling it.
    scramble(out.data() + kHeaderSize, length, key);
    std::memcpy(out.data(), kMagic, 4);
    put32(out, 4, kVersion);
    put32(out, 8, uint32_t(width));
    put32(out, 12, uint32_t(height));
    put32(out, 16, uint32_t(length));
    put32(out, 20, keyCheck(key));
    put32(out, 24, crc32(out.data() + kHeaderSize, length));
    return out;
}

DecodedTexture TextureContainer::inspect(const std::vector<uint8_t>& bytes, const TextureKey& key) {
    return inspect(bytes.data(), bytes.size(), key);
}

// The length test comes before the first read of `p`, so the fixed header offsets below stay
// within the input.
DecodedTexture TextureContainer::inspect(const uint8_t* p, size_t size, const TextureKey& key) {
    if (size < kHeaderSize)
        return failure(size == 0 ? "empty file" : "truncated header");
    if (std::memcmp(p, kMagic, 4) != 0)
        return failure("not a texture container (bad magic)");
    if (get32(p + 4) != kVersion)
        return failure("unsupported version " + std::to_string(get32(p + 4)));
    uint32_t width = get32(p + 8), height = get32(p + 12), length = get32(p + 16);
    if (width < 1 || height < 1 || width > uint32_t(kMaxSide) || height > uint32_t(kMaxSide))
        return failure("bad size " + std::to_string(width) + "x" + std::to_string(height));
    // The match is exact, so extra bytes at the end are refused as well as missing ones: a
    // 100-byte file must state a payload of 72.
    if (length != size - kHeaderSize)
        return failure("damaged: payload is " + std::to_string(size - kHeaderSize) + " bytes, header says " +
                       std::to_string(length));
    // The checksum covers the scrambled bytes and would match under a wrong key, so only this test
    // can tell.
    if (get32(p + 20) != keyCheck(key))
        return failure("wrong key");
    if (crc32(p + kHeaderSize, length) != get32(p + 24))
        return failure("damaged: payload checksum mismatch");
    DecodedTexture d;
    d.ok = true;
    d.width = int(width);
    d.height = int(height);
    return d;
}

bool TextureContainer::inflatePixels(const std::vector<uint8_t>& bytes, const TextureKey& key, uint8_t* out,
                                     size_t size, std::string& error, const std::atomic<bool>* cancelled) {
    constexpr size_t kSlice = 256 * 1024;
    // Unscrambling works in place and `bytes` is const, hence the copy.
    std::vector<uint8_t> payload(bytes.begin() + ptrdiff_t(kHeaderSize), bytes.end());
    scramble(payload.data(), payload.size(), key);
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        error = "cannot start decompression";
        return false;
    }
    z.next_in = payload.data();
    z.avail_in = uInt(payload.size());
    int rc = Z_OK;
    size_t done = 0;
    while (rc == Z_OK && done < size) {
        if (cancelled && cancelled->load(std::memory_order_relaxed)) {
            inflateEnd(&z);
            error = "cancelled";
            return false;
        }
        // The slice bounds the work done between two looks at `cancelled`: a 2048 x 2048 texture
        // is 16 MiB, so 64 slices.
        size_t slice = std::min(kSlice, size - done);
        z.next_out = out + done;
        z.avail_out = uInt(slice);
        rc = inflate(&z, Z_NO_FLUSH);
        done = z.total_out;
    }
    // The stream must end exactly at the last pixel, with nothing after it.
    if (rc == Z_OK && done == size) {
        // The spare byte lets inflate read the end marker without touching memory past `out`. A
        // surplus pixel byte lands here instead, makes total_out larger than `size` and so fails
        // the test below.
        uint8_t extra = 0;
        z.next_out = &extra;
        z.avail_out = 1;
        rc = inflate(&z, Z_FINISH);
    }
    bool complete = rc == Z_STREAM_END && z.total_out == size && z.avail_in == 0;
    inflateEnd(&z);
    if (!complete)
        error = "damaged: payload does not decompress to the pixels";
    return complete;
}

DecodedTexture TextureContainer::decode(const std::vector<uint8_t>& bytes, const TextureKey& key) {
    DecodedTexture d = inspect(bytes, key);
    if (!d.ok)
        return d;
    d.pixels.resize(size_t(d.width) * size_t(d.height) * 4);
    std::string why;
    // A fresh failure result is returned instead of `d`, so partly filled pixels never reach the
    // caller.
    if (!inflatePixels(bytes, key, d.pixels.data(), d.pixels.size(), why))
        return failure(why);
    return d;
}

} // namespace engine
