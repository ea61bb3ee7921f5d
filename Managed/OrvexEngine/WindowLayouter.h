// The window function of a laid-out window: it gives the window's root block the window's
// rectangle and style in the layout event, rewinds it in the others, and runs the caller's
// function. Managed name "GUIAutoLayout/WindowLayouter".
#pragma once
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class GUIContent;
class GUILayoutParam;
class GUIStyle;

class WindowLayouter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WindowLayouter);
public:
    using Params = ScriptRef<ScriptArrayOf<ScriptRef<GUILayoutParam>>>;

    GUI::WindowFunctionRef function;
    Params parameters;
    ScriptRef<GUIStyle> style;
    Rect placement;

    void ctor(const GUI::WindowFunctionRef& function, Rect placement, const ScriptRef<GUIContent>& content, const Params& parameters,
              const ScriptRef<GUIStyle>& style);
    void DoWindow(int32_t windowID);
};

}  // namespace OrvexEngine
