// A compact colour ramp: up to eight colour keys and eight alpha keys over a normalised time,
// stored as bytes and 16-bit times (0..65535 for 0..1), plus the precomputed table that lets the
// particle system evaluate one with integer arithmetic.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/ColorRGBA32.h"

struct GradientColorKey {
    float r, g, b, a;
    float time;
};

struct GradientAlphaKey {
    float alpha;
    float time;
};

// Times of the colour and alpha keys merged, without duplicates, ascending, with the colour at
// each. reciprocals[k] (k >= 1) is 2^24 / (times[k] - times[k - 1]) + 1; entry 0 is unused.
struct OptimizedGradient {
    ColorRGBA32 colors[16];
    uint32_t times[16];
    uint32_t reciprocals[16];
    uint32_t count;
};

class Gradient {
public:
    static constexpr int kMaxKeys = 8;

    // Two opaque white colour keys and two alpha keys at times 0 and 65535.
    Gradient();

    // Keys beyond the eighth are ignored; the keys are sorted by time. With fewer than two keys
    // the ramp holds the first key's value (or the current key 0's) at times 0 and 65535. Alpha
    // bytes are left untouched by the colour keys and colour bytes by the alpha keys.
    void SetColorKeys(const GradientColorKey* keys, int count);
    void SetAlphaKeys(const GradientAlphaKey* keys, int count);
    void SetKeys(const GradientColorKey* colorKeys, int colorCount, const GradientAlphaKey* alphaKeys, int alphaCount);

    ColorRGBA32 Evaluate(float time) const;

    static const char* GetTypeString() { return "GradientNEW"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    const ColorRGBA32& GetKey(int index) const { return m_Keys[index]; }
    uint16_t GetColorTime(int index) const { return m_ColorTimes[index]; }
    uint16_t GetAlphaTime(int index) const { return m_AlphaTimes[index]; }
    int GetNumColorKeys() const { return m_NumColorKeys; }
    int GetNumAlphaKeys() const { return m_NumAlphaKeys; }

private:
    // Counts read from data are brought to 2..8 and fewer than two keys widened to the full range.
    void ValidateKeyCounts();

    ColorRGBA32 m_Keys[kMaxKeys];
    uint16_t m_ColorTimes[kMaxKeys];
    uint16_t m_AlphaTimes[kMaxKeys];
    uint8_t m_NumColorKeys;
    uint8_t m_NumAlphaKeys;
};

void BuildOptimizedGradient(const Gradient& gradient, OptimizedGradient& table);

// A float in 0..1 as a byte and as a 16-bit time: 0 at or below 0, the maximum above 1, else
// rounded to nearest.
uint8_t NormalizedToByte(float value);
uint16_t NormalizedToWord(float value);
// A colour's channels as bytes, each as above (0 for one of no number).
inline ColorRGBA32 ColorToBytes(const ColorRGBAf& c) {
    return ColorRGBA32(NormalizedToByte(c.r), NormalizedToByte(c.g), NormalizedToByte(c.b), NormalizedToByte(c.a));
}

template <class TransferFunction>
void Gradient::Transfer(TransferFunction& transfer) {
    static const char* const kKeyNames[kMaxKeys] = {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7"};
    static const char* const kColorTimeNames[kMaxKeys] = {"ctime0", "ctime1", "ctime2", "ctime3",
                                                          "ctime4", "ctime5", "ctime6", "ctime7"};
    static const char* const kAlphaTimeNames[kMaxKeys] = {"atime0", "atime1", "atime2", "atime3",
                                                          "atime4", "atime5", "atime6", "atime7"};
    for (int i = 0; i < kMaxKeys; ++i) transfer.Transfer(m_Keys[i], kKeyNames[i], 1);
    for (int i = 0; i < kMaxKeys; ++i) transfer.Transfer(m_ColorTimes[i], kColorTimeNames[i], 1);
    for (int i = 0; i < kMaxKeys; ++i) transfer.Transfer(m_AlphaTimes[i], kAlphaTimeNames[i], 1);
    transfer.Transfer(m_NumColorKeys, "m_NumColorKeys", 1);
    transfer.Transfer(m_NumAlphaKeys, "m_NumAlphaKeys", 1);
    transfer.Align();
    if (transfer.IsReading()) ValidateKeyCounts();
}
