/*
 * Writes a score as a MIDI file with a single track. Programs and notes become events at absolute
 * ticks, which are sorted and then stored as the gaps between them. The track is built before the
 * header because its chunk needs the size first.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Seven bits a byte, highest group first, with the top bit set on all but the last: 200 becomes
// 0x81 0x48.
void putVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = uint8_t(v & 0x7f);
        v >>= 7;
    } while (v);
    while (n-- > 0)
        out.push_back(uint8_t(bytes[n] | (n ? 0x80 : 0)));
}

void putBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(v >> (8 * i)));
}

struct Event {
    uint32_t tick;
    // Programs are 0, so instruments are set before the first note; an off before an on lets a key
    // restrike.
    int order; // offs before ons at the same tick
    std::vector<uint8_t> bytes;
};

} // namespace

std::vector<uint8_t> writeMidi(const Score& score) {
    std::vector<Event> events;
    for (const auto& [channel, program] : score.programs)
        events.push_back({0, 0, {uint8_t(0xc0 | channel), uint8_t(program)}});
    auto tick = [](double beat) { return uint32_t(std::lround(beat * kTicksPerBeat)); };
    for (const Note& n : score.notes) {
        // At least one tick long, or the sort would put the off before its own on.
        uint32_t on = tick(n.beat), off = std::max(on + 1, tick(n.beat + n.length));
        events.push_back({on, 2, {uint8_t(0x90 | n.channel), uint8_t(n.key), uint8_t(n.velocity)}});
        events.push_back({off, 1, {uint8_t(0x80 | n.channel), uint8_t(n.key), 0}});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<uint8_t> track;
    uint32_t microsPerBeat = uint32_t(std::lround(score.secondsPerBeat() * 1e6));
    putVarLen(track, 0);
    track.insert(track.end(), {0xff, 0x51, 0x03});
    putBig(track, microsPerBeat, 3);
    uint32_t now = 0, end = tick(score.beats);
    for (const Event& e : events) {
        // Cutting at the end keeps the last gap from going below zero.
        uint32_t at = std::min(e.tick, end);
        putVarLen(track, at - now);
        now = at;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    putVarLen(track, end - now);
    track.insert(track.end(), {0xff, 0x2f, 0x00});

    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    putBig(out, 6, 4);
    putBig(out, 0, 2);
    putBig(out, 1, 2);
    putBig(out, kTicksPerBeat, 2);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    putBig(out, uint32_t(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

} // namespace soundgen
