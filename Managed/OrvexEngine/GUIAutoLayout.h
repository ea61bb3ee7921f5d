// Controls that OnGUI code draws without rectangles: each asks the layout for its rectangle (a
// placeholder while the layout event records it, the placed one afterwards) and draws with the
// matching GUI control. Also rows, columns, spaces, areas, scroll views, windows and the layout
// parameters.
#pragma once
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class GUIContent;
class GUILayoutParam;
class GUIStyle;

class GUIAutoLayout final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIAutoLayout);
public:
    using StringRef = ScriptRef<ScriptString>;
    using ContentRef = ScriptRef<GUIContent>;
    using StyleRef = ScriptRef<GUIStyle>;
    using ParamRef = ScriptRef<GUILayoutParam>;
    using Params = ScriptRef<ScriptArrayOf<ParamRef>>;

    static void Label(const StringRef& text, const Params& parameters);
    static void Label(const StringRef& text, const StyleRef& style, const Params& parameters);
    static bool Button(const StringRef& text, const Params& parameters);
    static bool Toggle(bool value, const StringRef& text, const Params& parameters);
    static StringRef TextField(const StringRef& text, const Params& parameters);
    static StringRef TextField(const StringRef& text, int32_t maxLength, const Params& parameters);
    static StringRef TextArea(const StringRef& text, const Params& parameters);
    static float Slider(float value, float start, float end, const Params& parameters);
    static void DoLabel(const ContentRef& content, const StyleRef& style, const Params& parameters);
    static bool DoButton(const ContentRef& content, const StyleRef& style, const Params& parameters);
    static bool DoToggle(bool value, const ContentRef& content, const StyleRef& style, const Params& parameters);
    // Measured with the pending composition while focused; answers the edited text without it.
    static StringRef DoTextField(const StringRef& text, int32_t maxLength, bool multiline, const StyleRef& style, const Params& parameters);
    static float DoHorizontalSlider(float value, float start, float end, const StyleRef& slider, const StyleRef& thumb,
                                    const Params& parameters);

    static void Space(float pixels);
    static void FlexibleSpace();

    static void BeginHorizontal(const Params& parameters);
    static void BeginHorizontal(const ContentRef& content, const StyleRef& style, const Params& parameters);
    static void EndHorizontal();
    static void BeginVertical(const Params& parameters);
    static void BeginVertical(const ContentRef& content, const StyleRef& style, const Params& parameters);
    static void EndVertical();

    // The area keeps its position and size whatever its contents measure.
    static void BeginArea(Rect screenRect);
    static void BeginArea(Rect screenRect, const ContentRef& content, const StyleRef& style);
    // Does nothing on a used event.
    static void EndArea();

    static Vector2 BeginScrollView(Vector2 scrollPosition, const Params& parameters);
    static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar, const StyleRef& background,
                                   const Params& parameters);
    static void EndScrollView();
    static void EndScrollView(bool handleScrollWheel);

    // Answers the window's rectangle; its contents lay out inside it.
    static Rect Window(int32_t id, Rect screenRect, const GUI::WindowFunctionRef& func, const StringRef& text, const Params& parameters);
    static Rect DoWindow(int32_t id, Rect screenRect, const GUI::WindowFunctionRef& func, const ContentRef& content, const StyleRef& style,
                         const Params& parameters);

    static ParamRef FixedWidth(float width);
    static ParamRef FixedHeight(float height);
    static ParamRef ExpandWidth(bool expand);
    static ParamRef ExpandHeight(bool expand);
};

}  // namespace OrvexEngine
