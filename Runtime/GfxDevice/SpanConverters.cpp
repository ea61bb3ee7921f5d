#include "Runtime/GfxDevice/SpanConverters.h"

#include <cstring>
#include <utility>

#include "Runtime/GfxDevice/PixelBlitterPlan.h"

namespace { namespace ORVEX_FILE_ID {

using namespace PixelBlitterPlan;

template <int Bytes>
inline uint32_t ReadPixel(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 0; i < Bytes; ++i) v |= (uint32_t)p[i] << (8 * i);
    return v;
}

template <int Bytes>
inline void WritePixel(uint8_t* p, uint32_t v) {
    for (int i = 0; i < Bytes; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

// The family's defining rule: every channel through its plan, grey destinations through the weights.
template <bool GreyDestination>
inline uint32_t ConvertPixel(const PixelBlitter& b, const GreyWeightTable& w, uint32_t p) {
    if constexpr (GreyDestination) {
        const uint32_t y = (uint32_t)w.red[Apply(p, b.channels[kChannelRed]) & 0xFF] +
                           w.green[Apply(p, b.channels[kChannelGreen]) & 0xFF] +
                           w.blue[Apply(p, b.channels[kChannelBlue]) & 0xFF];
        return Apply(y, b.grey) | Apply(p, b.channels[kChannelAlpha]) | b.defaultBits;
    } else {
        return b.defaultBits | Apply(p, b.channels[kChannelRed]) | Apply(p, b.channels[kChannelGreen]) |
               Apply(p, b.channels[kChannelBlue]) | Apply(p, b.channels[kChannelAlpha]);
    }
}

template <int SourceBytes, int DestinationBytes, bool Scale, class Convert>
inline void ConvertRow(const BlitSpan& span, Convert convert) {
    const uint8_t* source = span.sourceRow;
    uint8_t* destination = span.destination;
    uint32_t x = span.xStart;
    for (int i = 0; i < span.count; ++i, destination += DestinationBytes) {
        const uint8_t* p = Scale ? source + (size_t)(x >> 16) * SourceBytes : source + (size_t)i * SourceBytes;
        WritePixel<DestinationBytes>(destination, convert(ReadPixel<SourceBytes>(p)));
        x += span.xStep;
    }
}

template <int SourceBytes, int DestinationBytes, bool GreyDestination, bool Scale>
void GenericConvert(const PixelBlitter& b, const BlitSpan& span) {
    const GreyWeightTable& weights = GetGreyWeightTable();
    ConvertRow<SourceBytes, DestinationBytes, Scale>(span, [&](uint32_t p) { return ConvertPixel<GreyDestination>(b, weights, p); });
}

// Hand-written pairs: the generic plan folded into constants, plus the three alpha expansions.
template <int Source, int Destination>
inline uint32_t FastPixel(const GreyWeightTable& weights, uint32_t p) {
    constexpr PixelBlitter kPlan = MakeConversionPlan(kKnownPixelFormats[Destination], kKnownPixelFormats[Source]);
    constexpr bool kGrey = (kKnownPixelFormats[Destination].flags & kPixelGrey) != 0;
    const uint32_t v = ConvertPixel<kGrey>(kPlan, weights, p);
    if constexpr (Source == kKnownARGB1555 && Destination == kKnownARGB4444)
        return (v & 0x0FFFu) | ((p & 0x8000u) ? 0xF000u : 0u);
    else if constexpr (Source == kKnownARGB1555 && Destination == kKnownBGRA32)
        return (v & 0x00FFFFFFu) | ((p & 0x8000u) ? 0xFF000000u : 0u);
    else if constexpr (Source == kKnownARGB4444 && Destination == kKnownBGRA32)
        return (v & 0x00FFFFFFu) | ((((p >> 12) & 0xFu) * 0x11u) << 24);
    else
        return v;
}

template <int Source, int Destination, bool Scale>
void FastConvert(const PixelBlitter&, const BlitSpan& span) {
    constexpr int kSourceBytes = kKnownPixelFormats[Source].GetBytesPerPixel();
    constexpr int kDestinationBytes = kKnownPixelFormats[Destination].GetBytesPerPixel();
    const GreyWeightTable& weights = GetGreyWeightTable();
    ConvertRow<kSourceBytes, kDestinationBytes, Scale>(span, [&](uint32_t p) { return FastPixel<Source, Destination>(weights, p); });
}

template <int Bytes>
void ScaleCopy(const PixelBlitter&, const BlitSpan& span) {
    uint8_t* destination = span.destination;
    uint32_t x = span.xStart;
    for (int i = 0; i < span.count; ++i, destination += Bytes, x += span.xStep)
        std::memcpy(destination, span.sourceRow + (size_t)(x >> 16) * Bytes, Bytes);
}

// The four samples of one bilinear tap. The right neighbour is read only under a nonzero weight,
// so the last source column never reaches past the row.
struct FilterTap {
    uint32_t l, r, nl, nr, fx;
};

template <int Bytes>
inline FilterTap ReadTap(const BlitSpan& span, uint32_t x) {
    const size_t c = x >> 16;
    FilterTap t;
    t.fx = x & 0xFFFF;
    const size_t right = t.fx != 0 ? c + 1 : c;
    t.l = ReadPixel<Bytes>(span.sourceRow + c * Bytes);
    t.r = ReadPixel<Bytes>(span.sourceRow + right * Bytes);
    t.nl = ReadPixel<Bytes>(span.nextSourceRow + c * Bytes);
    t.nr = ReadPixel<Bytes>(span.nextSourceRow + right * Bytes);
    return t;
}

inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f, int bits) {
    return (a * ((1u << bits) - f) + b * f) >> bits;
}

inline uint32_t FilterGenericChannel(const FilterTap& t, uint32_t fy, const PixelChannelPlan& c) {
    if (c.mask == 0) return 0;
    auto v = [&c](uint32_t sample) { return ((sample >> c.right) << c.left) & 0xFF; };
    const uint32_t h = Lerp(v(t.l), v(t.r), t.fx, 16);
    const uint32_t h2 = Lerp(v(t.nl), v(t.nr), t.fx, 16);
    const uint32_t out = Lerp(h, h2, fy, 16);
    return ((out >> c.left) << c.right) & c.mask;
}

template <int Bytes>
void GenericFilter(const PixelBlitter& b, const BlitSpan& span) {
    uint8_t* destination = span.destination;
    uint32_t x = span.xStart;
    for (int i = 0; i < span.count; ++i, destination += Bytes, x += span.xStep) {
        const FilterTap t = ReadTap<Bytes>(span, x);
        uint32_t p = FilterGenericChannel(t, span.yFraction, b.grey);
        for (const PixelChannelPlan& c : b.channels) p |= FilterGenericChannel(t, span.yFraction, c);
        WritePixel<Bytes>(destination, p);
    }
}

// Each channel interpolated at its stored width with K-bit weights; KeepAlpha takes that mask from
// sample L of the current row instead.
template <int Bytes, int K, uint32_t KeepAlpha, uint32_t... Masks>
void FastFilter(const PixelBlitter&, const BlitSpan& span) {
    uint8_t* destination = span.destination;
    uint32_t x = span.xStart;
    const uint32_t fy = span.yFraction >> (16 - K);
    for (int i = 0; i < span.count; ++i, destination += Bytes, x += span.xStep) {
        const FilterTap t = ReadTap<Bytes>(span, x);
        const uint32_t fx = (x >> (16 - K)) & ((1u << K) - 1);
        auto channel = [&](uint32_t mask) {
            const int shift = TopBit(mask & (0u - mask));
            auto v = [&](uint32_t sample) { return (sample & mask) >> shift; };
            const uint32_t h = Lerp(v(t.l), v(t.r), fx, K);
            const uint32_t h2 = Lerp(v(t.nl), v(t.nr), fx, K);
            return (Lerp(h, h2, fy, K) << shift) & mask;
        };
        const uint32_t p = (channel(Masks) | ...) | (t.l & KeepAlpha);
        WritePixel<Bytes>(destination, p);
    }
}

template <int Bytes>
void FillSpan(uint8_t* row, int count, uint32_t value, uint32_t keep) {
    for (int i = 0; i < count; ++i, row += Bytes) WritePixel<Bytes>(row, value | (ReadPixel<Bytes>(row) & keep));
}

using KnownSequence = std::make_integer_sequence<int, kKnownPixelFormatCount>;
using SizeSequence = std::make_integer_sequence<int, 4>;

template <bool Scale, int Source, int... Destinations>
constexpr KnownConverterRow FastRow(std::integer_sequence<int, Destinations...>) {
    return {{(Source == Destinations ? nullptr : &FastConvert<Source, Destinations, Scale>)...}};
}

template <bool Scale, int... Sources>
constexpr std::array<KnownConverterRow, kKnownPixelFormatCount> FastGrid(std::integer_sequence<int, Sources...>) {
    return {{FastRow<Scale, Sources>(KnownSequence())...}};
}

template <bool Grey, bool Scale, int Source, int... Destinations>
constexpr SizeConverterRow GenericRow(std::integer_sequence<int, Destinations...>) {
    return {{&GenericConvert<Source + 1, Destinations + 1, Grey, Scale>...}};
}

template <bool Grey, bool Scale, int... Sources>
constexpr SizeConverterGrid GenericGrid(std::integer_sequence<int, Sources...>) {
    return {{GenericRow<Grey, Scale, Sources>(SizeSequence())...}};
}

}}  // namespace ::ORVEX_FILE_ID

const std::array<KnownConverterRow, kKnownPixelFormatCount> FastConvertTable =
    ORVEX_FILE_ID::FastGrid<false>(ORVEX_FILE_ID::KnownSequence());
const std::array<KnownConverterRow, kKnownPixelFormatCount> FastScaleConvertTable =
    ORVEX_FILE_ID::FastGrid<true>(ORVEX_FILE_ID::KnownSequence());

const SpanConverter FastFilterTable[kKnownPixelFormatCount] = {
    &ORVEX_FILE_ID::FastFilter<1, 8, 0, 0xFFu>,
    nullptr,
    &ORVEX_FILE_ID::FastFilter<2, 5, 0, 0xF800u, 0x07E0u, 0x001Fu>,
    &ORVEX_FILE_ID::FastFilter<3, 8, 0, 0xFF0000u, 0xFF00u, 0xFFu>,
    &ORVEX_FILE_ID::FastFilter<2, 5, 0x8000u, 0x7C00u, 0x03E0u, 0x001Fu>,
    &ORVEX_FILE_ID::FastFilter<2, 4, 0, 0xF000u, 0x0F00u, 0x00F0u, 0x000Fu>,
    &ORVEX_FILE_ID::FastFilter<4, 8, 0, 0xFF000000u, 0xFF0000u, 0xFF00u, 0xFFu>,
};

const SpanConverter ScaleCopyTable[4] = {&ORVEX_FILE_ID::ScaleCopy<1>, &ORVEX_FILE_ID::ScaleCopy<2>,
                                         &ORVEX_FILE_ID::ScaleCopy<3>, &ORVEX_FILE_ID::ScaleCopy<4>};

const std::array<SizeConverterGrid, 2> GenericConvertTable = {
    {ORVEX_FILE_ID::GenericGrid<false, false>(ORVEX_FILE_ID::SizeSequence()),
     ORVEX_FILE_ID::GenericGrid<true, false>(ORVEX_FILE_ID::SizeSequence())}};
const std::array<SizeConverterGrid, 2> GenericScaleConvertTable = {
    {ORVEX_FILE_ID::GenericGrid<false, true>(ORVEX_FILE_ID::SizeSequence()),
     ORVEX_FILE_ID::GenericGrid<true, true>(ORVEX_FILE_ID::SizeSequence())}};

const SpanConverter GenericFilterTable[4] = {&ORVEX_FILE_ID::GenericFilter<1>, &ORVEX_FILE_ID::GenericFilter<2>,
                                             &ORVEX_FILE_ID::GenericFilter<3>, &ORVEX_FILE_ID::GenericFilter<4>};

const FillSpanFunction FillSpanTable[4] = {&ORVEX_FILE_ID::FillSpan<1>, &ORVEX_FILE_ID::FillSpan<2>,
                                           &ORVEX_FILE_ID::FillSpan<3>, &ORVEX_FILE_ID::FillSpan<4>};
