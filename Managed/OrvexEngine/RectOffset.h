// The managed handle of a native record of four edge widths (left, right, top, bottom). An offset
// made on a style's record keeps the style and never frees the record.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine {

class GUIStyle;

class RectOffset final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RectOffset);
public:
    void* m_Ptr;
    ScriptRef<GUIStyle> m_SourceStyle;
    // A new native record with all four edges 0.
    void ctor();
    // Shows the style's record: creates and copies nothing.
    void ctor(const ScriptRef<GUIStyle>& sourceStyle, void* source);
    void ctor(int32_t left, int32_t right, int32_t top, int32_t bottom);
    void Finalize() override;
    int32_t get_left();
    void set_left(int32_t value);
    int32_t get_right();
    void set_right(int32_t value);
    int32_t get_top();
    void set_top(int32_t value);
    int32_t get_bottom();
    void set_bottom(int32_t value);
    int32_t get_horizontal();
    int32_t get_vertical();
    // The rectangle grown, or shrunk, by the four edges.
    Rect Add(Rect rect) { return INTERNAL_CALL_Add(this, rect); }
    Rect Remove(Rect rect) { return INTERNAL_CALL_Remove(this, rect); }
    ScriptRef<ScriptString> ToString() override;

private:
    static Rect INTERNAL_CALL_Add(const ScriptRef<RectOffset>& self, Rect& rect);
    static Rect INTERNAL_CALL_Remove(const ScriptRef<RectOffset>& self, Rect& rect);
};

}  // namespace OrvexEngine
