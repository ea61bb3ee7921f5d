/*
 * Converts between strips and triangle lists through templates that the exported 16-bit and 32-bit
 * functions instantiate. Counting and expanding skip the same windows, so three times the count is
 * exactly the number of indices an expansion writes. The way back hands the list to a
 * TriangleStripper and copies out its joined strip.
 */
#include "Runtime/Graphics/TriangleStrips.h"

#include "Runtime/Graphics/TriangleStripper.h"

namespace { namespace ORVEX_FILE_ID {

template <class T>
bool Degenerate(const T* window) {
    return window[0] == window[1] || window[1] == window[2] || window[0] == window[2];
}

template <class T>
size_t CountTriangles(const T* strip, size_t count) {
    size_t triangles = 0;
    // Written as i + 2 < count because count - 2 would wrap around for an unsigned count below
    // two; such strips give no triangles.
    for (size_t i = 0; i + 2 < count; ++i) triangles += !Degenerate(strip + i);
    return triangles;
}

template <class In, class Out>
Out* Expand(const In* strip, size_t count, Out* out) {
    for (size_t i = 0; i + 2 < count; ++i) {
        const In* w = strip + i;
        if (Degenerate(w)) continue;
        // Parity comes from the position in the strip, not from the triangles kept, so a skipped
        // window still flips it: 0 1 2 3 gives 0 1 2 and then 2 1 3.
        const bool odd = (i & 1) != 0;
        *out++ = Out(odd ? w[1] : w[0]);
        *out++ = Out(odd ? w[0] : w[1]);
        *out++ = Out(w[2]);
    }
    return out;
}

template <class In>
void Append(const In* strip, size_t count, dynamic_array<uint32_t>& triangles) {
    const size_t added = CountTriangles(strip, count) * 3;
    if (added == 0) return;
    const size_t start = triangles.size();
    triangles.resize(start + added, 0);
    Expand(strip, count, triangles.data() + start);
}

}}  // namespace ::ORVEX_FILE_ID

size_t CountStripTriangles16(const uint16_t* strip, size_t count) { return ORVEX_FILE_ID::CountTriangles(strip, count); }
size_t CountStripTriangles32(const uint32_t* strip, size_t count) { return ORVEX_FILE_ID::CountTriangles(strip, count); }

uint32_t* ExpandStrip32(const uint32_t* strip, size_t count, uint32_t* out) { return ORVEX_FILE_ID::Expand(strip, count, out); }
uint32_t* ExpandStrip16To32(const uint16_t* strip, size_t count, uint32_t* out) {
    return ORVEX_FILE_ID::Expand(strip, count, out);
}
uint16_t* ExpandStrip16(const uint16_t* strip, size_t count, uint16_t* out) { return ORVEX_FILE_ID::Expand(strip, count, out); }

void AppendTrianglesFromStrip16(const uint16_t* strip, size_t count, dynamic_array<uint32_t>& triangles) {
    ORVEX_FILE_ID::Append(strip, count, triangles);
}
void AppendTrianglesFromStrip32(const uint32_t* strip, size_t count, dynamic_array<uint32_t>& triangles) {
    ORVEX_FILE_ID::Append(strip, count, triangles);
}

int BuildSingleStrip(const uint32_t* triangles, size_t count, dynamic_array<uint32_t>& strip) {
    strip.clear();
    // The stripper takes its triangle count in 32 bits. One or two indices left over after the
    // last full triple are ignored.
    if (count == 0 || count / 3 > 0xFFFFFFFFu) return 0;
    TriangleStripper stripper;
    StripResult result;
    if (!stripper.Init(uint32_t(count / 3), nullptr, triangles) || !stripper.Compute(result) || result.stripCount != 1)
        return 0;
    // The result points into buffers of the local stripper, so the strip is copied before that
    // goes away, under the caller's memory label.
    dynamic_array<uint32_t> exact(strip.get_memory_label());
    exact.reserve(result.lengths[0]);
    exact.assign(result.indices, result.indices + result.lengths[0]);
    strip.swap(exact);
    return 1;
}
