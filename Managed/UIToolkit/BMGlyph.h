// One character of a bitmap font: where its pixels lie in the texture, where its quad sits from
// the pen (y downward from the top of the line), how far the pen moves, and kerning pairs.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace System { template <class T> class List; }

namespace UIToolkit {

class BMGlyph final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BMGlyph);
public:
    using Kerning = System::List<int32_t>;

    // Pairs of (previous character, amount in pixels); absent until the first pair is set.
    ScriptRef<Kerning> kerning;
    int32_t id;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t offsetX;
    int32_t offsetY;
    int32_t advance;
    // 0 or 15 all channels; 1 blue, 2 green, 4 red, 8 alpha; anything else none.
    int32_t channel;

    // The first pair for the previous character wins; none gives 0.
    int32_t GetKerning(int32_t previous);
    void SetKerning(int32_t previous, int32_t amount);
    // Clips the texture rectangle while keeping the visible pixels in place on the line.
    void Trim(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);
};

}  // namespace UIToolkit
