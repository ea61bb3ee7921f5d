// What a text generator lays a text out with. Holds a font reference, so the runtime copies it
// through its class record.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/TextAnchor.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/TextWrapMode.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

struct TextGenerationSettings {
    Color color;
    int32_t fontSize;
    FontStyle fontStyle;
    bool richText;
    TextAnchor textAnchor;
    TextWrapMode wrapMode;
    Vector2 extents;
    Vector2 pivot;
    ScriptRef<Font> font;

    // Colours as 8-bit colours, vectors approximately, fonts as engine objects.
    bool Equals(const TextGenerationSettings& other) const;
};

}  // namespace OrvexEngine
