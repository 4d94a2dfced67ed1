/*
 * Encodes interleaved floats into an Ogg Vorbis stream held in memory. Samples go into the
 * analysis state in chunks; the blocks it yields become packets, packets are gathered into pages,
 * and pages are appended to the result. The three header packets come first, and an empty write at
 * the end tells the encoder to finish.
 */
#include "Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {

std::vector<uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                                  uint32_t serial) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Settings the encoder refuses give an empty result, which is how the caller learns of the
    // failure.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the serial number from turning negative as an int.
    ogg_stream_init(&stream, int(serial & 0x7fffffff));

    ogg_page page;
    auto writePage = [&out](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing closes the header pages, because the Vorbis format wants audio to begin on a fresh
    // page.
    while (ogg_stream_flush(&stream, &page))
        writePage(page);

    const size_t frames = samples.size() / size_t(channels);
    const size_t chunk = 4096;
    bool done = false;
    for (size_t at = 0; !done;) {
        size_t n = std::min(chunk, frames - at);
        // Writing 0 frames marks the end of the stream. The loop leaves only after the drain
        // below, which collects the last blocks.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t f = 0; f < n; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = samples[(at + f) * size_t(channels) + size_t(c)];
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // Only full pages come out here; the flush after the loop writes what remains.
                while (ogg_stream_pageout(&stream, &page))
                    writePage(page);
            }
        }
        if (n == 0)
            done = true;
    }
    while (ogg_stream_flush(&stream, &page))
        writePage(page);

    // The block and the analysis state go before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace soundgen
