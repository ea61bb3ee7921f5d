// The cache of text-mesh generators shared by the engine's text drawers: identical requests
// within a few frames share one layout. The player loop expires it once a frame.
#pragma once
#include <cstddef>

#include "Runtime/Text/TextMeshGenerator.h"

// The cached or a new generator for the request; a null font means the builtin default font.
// Null only when there is no font at all.
TextMeshGenerator* GetTextMeshGenerator(const UTF16String& text, Font* font, const TextMeshSettings& settings);
// Destroys the generators unused for more than 5 frames.
void ExpireTextMeshGenerators();
// Destroys every generator (font texture rebuilds, scene clean-up, shutdown).
void FlushTextMeshGenerators();
// Destroys the generators of one font: a font loaded again under its instance ID forgot the
// glyphs they point at.
void DropTextMeshGeneratorsOfFont(int fontID);
// Level loads and clean-up drop every cached generator.
inline void ClearTextCaches() { FlushTextMeshGenerators(); }
size_t GetTextMeshGeneratorCount();
