// How a blitter plan is derived from two layouts: channels aligned on their top bits. constexpr so
// that the hand-written converters fold the same plan into constants.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/PixelFormatBlitter.h"

namespace PixelBlitterPlan {

// Index of the highest set bit of a nonzero mask.
constexpr int TopBit(uint32_t mask) {
    int top = -1;
    for (; mask != 0; mask >>= 1) ++top;
    return top;
}

constexpr uint32_t Apply(uint32_t pixel, const PixelChannelPlan& plan) {
    if (plan.right >= 32 || plan.left >= 32) return 0;
    return ((pixel >> plan.right) << plan.left) & plan.mask;
}

// Source mask of a colour channel; a grey source feeds red, green and blue from its grey mask.
constexpr uint32_t SourceMask(const PixelFormatDesc& source, int channel) {
    if (channel == kChannelAlpha) return source.alphaMask;
    if (source.flags & kPixelGrey) return source.blueMask;
    return channel == kChannelRed ? source.redMask : channel == kChannelGreen ? source.greenMask : source.blueMask;
}

constexpr uint32_t DestinationMask(const PixelFormatDesc& destination, int channel) {
    const uint32_t masks[kChannelCount] = {destination.redMask, destination.greenMask, destination.blueMask,
                                           destination.alphaMask};
    return masks[channel];
}

// Moves source bits s onto destination bits d by their top bits: narrowing truncates, widening zero-fills.
constexpr PixelChannelPlan AlignChannel(uint32_t s, uint32_t d) {
    PixelChannelPlan plan;
    if (s == 0 || d == 0) return plan;
    const int k = TopBit(d) - TopBit(s);
    if (k > 0) plan.left = (uint32_t)k;
    else plan.right = (uint32_t)-k;
    plan.mask = d & ((s >> plan.right) << plan.left);
    return plan;
}

// Moves a channel's top bit to bit 7: an 8-bit value with unused low bits zero.
constexpr PixelChannelPlan NormaliseChannel(uint32_t s) {
    PixelChannelPlan plan;
    if (s == 0) return plan;
    const int v = 7 - TopBit(s);
    if (v >= 1) plan.left = (uint32_t)v;
    else plan.right = (uint32_t)-v;
    plan.mask = (s >> plan.right) << plan.left;
    return plan;
}

// Places an 8-bit grey value on the grey mask g.
constexpr PixelChannelPlan PlaceGrey(uint32_t g) {
    PixelChannelPlan plan;
    if (g == 0) return plan;
    const int k = TopBit(g) - 7;
    if (k >= 1) plan.left = (uint32_t)k;
    else plan.right = (uint32_t)-k;
    plan.mask = g & ((0xFFu >> plan.right) << plan.left);
    return plan;
}

// Filter normalisation: the mask keeps the source bits that survive the move to 8 bits; the
// converter shifts back with the shifts reversed.
constexpr PixelChannelPlan FilterChannel(uint32_t s) {
    PixelChannelPlan plan;
    if (s == 0) return plan;
    const int v = 7 - TopBit(s);
    if (v >= 1) plan.left = (uint32_t)v;
    else plan.right = (uint32_t)-v;
    plan.mask = s & ((0xFFu >> plan.left) << plan.right);
    return plan;
}

constexpr void PlanConversion(PixelBlitter& blitter) {
    const PixelFormatDesc& d = blitter.destination;
    const PixelFormatDesc& s = blitter.source;
    const bool greyDestination = (d.flags & kPixelGrey) != 0;
    for (int c = kChannelRed; c <= kChannelBlue; ++c)
        blitter.channels[c] = greyDestination ? NormaliseChannel(SourceMask(s, c))
                                              : AlignChannel(SourceMask(s, c), DestinationMask(d, c));
    blitter.channels[kChannelAlpha] = AlignChannel(s.alphaMask, d.alphaMask);
    if (greyDestination) blitter.grey = PlaceGrey(d.blueMask);
    blitter.defaultBits = s.alphaMask == 0 ? d.alphaMask : 0;
}

constexpr void PlanFilter(PixelBlitter& blitter) {
    const PixelFormatDesc& s = blitter.source;
    if (s.flags & kPixelGrey) {
        blitter.grey = FilterChannel(s.blueMask);
    } else {
        for (int c = kChannelRed; c <= kChannelBlue; ++c) blitter.channels[c] = FilterChannel(SourceMask(s, c));
    }
    blitter.channels[kChannelAlpha] = FilterChannel(s.alphaMask);
}

constexpr PixelBlitter MakeConversionPlan(const PixelFormatDesc& destination, const PixelFormatDesc& source) {
    PixelBlitter blitter;
    blitter.destination = destination;
    blitter.source = source;
    blitter.kind = kBlitConvert;
    PlanConversion(blitter);
    return blitter;
}

}  // namespace PixelBlitterPlan
