#include "Runtime/Core/Math/Gradient.h"

#include <algorithm>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

// Keys in use: colour keys take red, green and blue, alpha keys the alpha byte.
enum class Channel { kColor, kAlpha };

void SwapKeyBytes(ColorRGBA32& a, ColorRGBA32& b, Channel channel) {
    if (channel == Channel::kAlpha) {
        std::swap(a.a, b.a);
        return;
    }
    std::swap(a.r, b.r);
    std::swap(a.g, b.g);
    std::swap(a.b, b.b);
}

void CopyKeyBytes(const ColorRGBA32& from, ColorRGBA32& to, Channel channel) {
    if (channel == Channel::kAlpha) {
        to.a = from.a;
        return;
    }
    to.r = from.r;
    to.g = from.g;
    to.b = from.b;
}

// Gnome sort: equal times never swap, so keys given at one time keep their order.
void SortKeys(ColorRGBA32* keys, uint16_t* times, int count, Channel channel) {
    int j = 0;
    while (j + 1 < count) {
        if (times[j] > times[j + 1]) {
            SwapKeyBytes(keys[j], keys[j + 1], channel);
            std::swap(times[j], times[j + 1]);
            if (j > 0) --j;
        } else {
            ++j;
        }
    }
}

// Fewer than two keys: key 0's value over the whole range.
void WidenSingleKey(ColorRGBA32* keys, uint16_t* times, Channel channel) {
    CopyKeyBytes(keys[0], keys[1], channel);
    times[0] = 0;
    times[1] = 65535;
}

// The byte of one channel between two keys; f is the position in 1/256 steps.
// Floors toward minus infinity (an arithmetic shift), so a falling channel rounds down as a rising one does.
uint8_t Interpolate(uint8_t from, uint8_t to, int f) {
    return uint8_t(int(from) + (((int(to) - int(from)) * f) >> 8));
}

// The key k >= 1 whose time first reaches u (u clamped into the keys' range) and the fraction
// between key k - 1 and key k.
// Stored times are taken as they are, unsorted ones too, so the fraction is kept within 0..256.
int FindSpan(const uint16_t* times, int count, uint32_t u, int& f) {
    u = std::min<uint32_t>(std::max<uint32_t>(u, times[0]), times[count - 1]);
    int k = 1;
    while (k < count - 1 && times[k] < u) ++k;
    const int64_t span = times[k] == times[k - 1] ? 1 : int64_t(times[k]) - int64_t(times[k - 1]);
    const int64_t fraction = ((int64_t(u) - int64_t(times[k - 1])) * 65536 / span) / 256;
    f = int(std::clamp<int64_t>(fraction, 0, 256));
    return k;
}

}}  // namespace ::ORVEX_FILE_ID

uint8_t NormalizedToByte(float value) {
    if (!(value > 0.0f)) return 0;
    if (value > 1.0f) return 255;
    return uint8_t(value * 255.0f + 0.5f);
}

uint16_t NormalizedToWord(float value) {
    if (!(value > 0.0f)) return 0;
    if (value > 1.0f) return 65535;
    return uint16_t(value * 65535.0f + 0.5f);
}

Gradient::Gradient() : m_Keys(), m_ColorTimes(), m_AlphaTimes(), m_NumColorKeys(2), m_NumAlphaKeys(2) {
    m_Keys[0] = ColorRGBA32(255, 255, 255, 255);
    m_Keys[1] = ColorRGBA32(255, 255, 255, 255);
    m_ColorTimes[1] = 65535;
    m_AlphaTimes[1] = 65535;
}

void Gradient::SetColorKeys(const GradientColorKey* keys, int count) {
    using namespace ORVEX_FILE_ID;
    const int n = std::clamp(count, 0, kMaxKeys);
    for (int i = 0; i < n; ++i) {
        m_Keys[i].r = NormalizedToByte(keys[i].r);
        m_Keys[i].g = NormalizedToByte(keys[i].g);
        m_Keys[i].b = NormalizedToByte(keys[i].b);
        m_ColorTimes[i] = NormalizedToWord(keys[i].time);
    }
    m_NumColorKeys = uint8_t(n);
    if (n >= 2) {
        SortKeys(m_Keys, m_ColorTimes, n, Channel::kColor);
    } else {
        m_NumColorKeys = 2;
        WidenSingleKey(m_Keys, m_ColorTimes, Channel::kColor);
    }
}

void Gradient::SetAlphaKeys(const GradientAlphaKey* keys, int count) {
    using namespace ORVEX_FILE_ID;
    const int n = std::clamp(count, 0, kMaxKeys);
    for (int i = 0; i < n; ++i) {
        m_Keys[i].a = NormalizedToByte(keys[i].alpha);
        m_AlphaTimes[i] = NormalizedToWord(keys[i].time);
    }
    m_NumAlphaKeys = uint8_t(n);
    if (n >= 2) {
        SortKeys(m_Keys, m_AlphaTimes, n, Channel::kAlpha);
    } else {
        m_NumAlphaKeys = 2;
        WidenSingleKey(m_Keys, m_AlphaTimes, Channel::kAlpha);
    }
}

void Gradient::SetKeys(const GradientColorKey* colorKeys, int colorCount, const GradientAlphaKey* alphaKeys,
                       int alphaCount) {
    SetColorKeys(colorKeys, colorCount);
    SetAlphaKeys(alphaKeys, alphaCount);
}

ColorRGBA32 Gradient::Evaluate(float time) const {
    using namespace ORVEX_FILE_ID;
    const uint32_t u = NormalizedToWord(time);
    ColorRGBA32 result;

    int f = 0;
    int k = FindSpan(m_ColorTimes, m_NumColorKeys, u, f);
    result.r = Interpolate(m_Keys[k - 1].r, m_Keys[k].r, f);
    result.g = Interpolate(m_Keys[k - 1].g, m_Keys[k].g, f);
    result.b = Interpolate(m_Keys[k - 1].b, m_Keys[k].b, f);

    k = FindSpan(m_AlphaTimes, m_NumAlphaKeys, u, f);
    result.a = Interpolate(m_Keys[k - 1].a, m_Keys[k].a, f);
    return result;
}

void Gradient::ValidateKeyCounts() {
    using namespace ORVEX_FILE_ID;
    // The layout holds eight keys of each kind: a larger stored count would index past it.
    if (m_NumColorKeys > kMaxKeys) m_NumColorKeys = kMaxKeys;
    if (m_NumAlphaKeys > kMaxKeys) m_NumAlphaKeys = kMaxKeys;
    if (m_NumColorKeys < 2) {
        m_NumColorKeys = 2;
        WidenSingleKey(m_Keys, m_ColorTimes, Channel::kColor);
    }
    if (m_NumAlphaKeys < 2) {
        m_NumAlphaKeys = 2;
        WidenSingleKey(m_Keys, m_AlphaTimes, Channel::kAlpha);
    }
}

void BuildOptimizedGradient(const Gradient& gradient, OptimizedGradient& table) {
    int count = 0;
    for (int i = 0; i < gradient.GetNumColorKeys(); ++i) table.times[count++] = gradient.GetColorTime(i);
    for (int i = 0; i < gradient.GetNumAlphaKeys(); ++i) table.times[count++] = gradient.GetAlphaTime(i);

    for (int i = 0; i < count; ++i) {
        int j = i + 1;
        while (j < count) {
            if (table.times[j] == table.times[i]) {
                table.times[j] = table.times[count - 1];
                --count;
            } else {
                ++j;
            }
        }
    }

    int j = 0;
    while (j + 1 < count) {
        if (table.times[j] > table.times[j + 1]) {
            std::swap(table.times[j], table.times[j + 1]);
            if (j > 0) --j;
        } else {
            ++j;
        }
    }

    for (int m = 0; m < count; ++m) table.colors[m] = gradient.Evaluate(float(table.times[m]) / 65535.0f);
    table.count = uint32_t(count);
    table.reciprocals[0] = 0;
    for (int k = 1; k < count; ++k) {
        const uint32_t difference = table.times[k] - table.times[k - 1];
        table.reciprocals[k] = (1u << 24) / (difference == 0 ? 1u : difference) + 1u;
    }
}
