// A leaf of the automatic layout: the size limits and stretch weights of one control, the style
// whose margins keep it from its neighbours, and the rectangle the layout placed it at.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class GUILayoutParam;
class GUIStyle;
class RectOffset;

class GUILayoutItem : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUILayoutItem);
public:
    using Params = ScriptRef<ScriptArrayOf<ScriptRef<GUILayoutParam>>>;

    ScriptRef<GUIStyle> style;
    float minWidth, maxWidth, minHeight, maxHeight;
    Rect rect;
    int32_t stretchWidth, stretchHeight;
    static inline int32_t debugIndent = 0;

    // A null style is GUIStyle.none.
    void ctor(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style);
    void ctor(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style, const Params& parameters);

    ScriptRef<GUIStyle> get_style() { return style; }
    // Re-derives both stretch weights from the style.
    void set_style(const ScriptRef<GUIStyle>& value);

    virtual void ApplyParams(const Params& parameters);
    virtual void ApplyStyle(const ScriptRef<GUIStyle>& value);
    virtual void PlaceVertically(float y, float height);
    virtual void PlaceHorizontally(float x, float width);
    virtual void MeasureHeight();
    virtual void MeasureWidth();
    virtual ScriptRef<RectOffset> get_margin();
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace OrvexEngine
