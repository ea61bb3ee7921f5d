// One event of a slider or scrollbar thumb on its track: dragging the thumb, clicking the trough
// (a jump to the pointer, or page steps repeating while held) and drawing. Built per call.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class GUIStyle;
class SliderDragState;

struct SliderHandler {
    SliderHandler() = default;
    SliderHandler(Rect position, float currentValue, float size, float start, float end, const ScriptRef<GUIStyle>& slider,
                  const ScriptRef<GUIStyle>& thumb, bool horizontal, int32_t id);
    // The value after the current event.
    float ProcessEvent();
    // Where the thumb draws for the current value.
    Rect ThumbRect() const;

    Rect position{};
    float currentValue = 0.0f;
    // The thumb's extent in values; 0 for a plain slider.
    float size = 0.0f;
    // The values at the left or top end and at the right or bottom end; end may lie below start.
    float start = 0.0f;
    float end = 0.0f;
    ScriptRef<GUIStyle> slider;
    ScriptRef<GUIStyle> thumb;
    bool horizontal = true;
    int32_t id = 0;

private:
    float OnMouseDown();
    float OnMouseDrag();
    float OnMouseUp();
    float OnRepaint();
    float PageValue() const;
    void StartDragging(double value);
    ScriptRef<SliderDragState> DragState() const;
    double Clamp(double value) const;
    double ClampedValue() const { return Clamp(currentValue); }
    double ThumbSize() const;
    double PixelsPerValue() const;
    double PointerCoordinate() const;
    Rect ThumbHitRect() const;
    int32_t TroughSide() const;
    double ValueAtPointer() const;
    bool CanPage() const;
};

}  // namespace OrvexEngine
