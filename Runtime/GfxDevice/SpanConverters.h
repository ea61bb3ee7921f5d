// Span converter tables: one converter writes one destination row span (see BlitSpan).
#pragma once
#include <array>

#include "Runtime/GfxDevice/PixelFormatBlitter.h"

using KnownConverterRow = std::array<SpanConverter, kKnownPixelFormatCount>;
using SizeConverterRow = std::array<SpanConverter, 4>;
using SizeConverterGrid = std::array<SizeConverterRow, 4>;

// [source known index][destination known index]; the diagonal is null.
extern const std::array<KnownConverterRow, kKnownPixelFormatCount> FastConvertTable;
extern const std::array<KnownConverterRow, kKnownPixelFormatCount> FastScaleConvertTable;
// [source known index]; null for RGB 3-3-2.
extern const SpanConverter FastFilterTable[kKnownPixelFormatCount];
// [pixel bytes - 1]: nearest scaling of whole pixels.
extern const SpanConverter ScaleCopyTable[4];
// [grey destination][source bytes - 1][destination bytes - 1]
extern const std::array<SizeConverterGrid, 2> GenericConvertTable;
extern const std::array<SizeConverterGrid, 2> GenericScaleConvertTable;
// [pixel bytes - 1]; grey sources are planned on the grey channel and alpha.
extern const SpanConverter GenericFilterTable[4];
// [pixel bytes - 1]: sets each pixel to value | (pixel & keep).
using FillSpanFunction = void (*)(uint8_t* row, int count, uint32_t value, uint32_t keep);
extern const FillSpanFunction FillSpanTable[4];
