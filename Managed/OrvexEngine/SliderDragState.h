// Where a slider's drag began, kept as the GUI state object of its control ID between events.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class SliderDragState final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SliderDragState);
public:
    float dragStartPos;
    float dragStartValue;
    bool isDragging;

    void ctor() {}
};

}  // namespace OrvexEngine
