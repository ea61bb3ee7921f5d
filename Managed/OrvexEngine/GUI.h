// The immediate-mode GUI of scripts: the current skin, the per-pass colours and flags, the simple
// controls (labels, boxes, buttons, repeat buttons and toggles), texture drawing, sliders and
// scrollbars, toolbars and selection grids, groups and scroll views, text fields, windows and keyboard
// focus by control name, each called once per GUI event with its rectangle.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/FocusType.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/ScaleMode.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

template <class E> class ScriptArrayOf;
namespace System { template <class T> class Stack; }

namespace OrvexEngine {

class GUIContent;
class GUISkin;
class GUIStyle;
class Material;
class ScrollViewRecord;
class TextEditor;
class Texture;

class GUI final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUI);
public:
    // A window's body, called with the window's ID.
    class WindowFunction final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(WindowFunction);
    };
    using StringRef = ScriptRef<ScriptString>;
    using TextureRef = ScriptRef<Texture>;
    using ContentRef = ScriptRef<GUIContent>;
    using StyleRef = ScriptRef<GUIStyle>;
    using Texts = ScriptRef<ScriptArrayOf<StringRef>>;
    using Images = ScriptRef<ScriptArrayOf<TextureRef>>;
    using Contents = ScriptRef<ScriptArrayOf<ContentRef>>;
    using Rects = ScriptRef<ScriptArrayOf<Rect>>;
    using WindowFunctionRef = ScriptRef<WindowFunction>;
    using SkinRef = ScriptRef<GUISkin>;

    static inline float s_ScrollStepSize = 10.0f;
    static inline int32_t s_HotTextFieldId = -1;
    static inline int32_t s_ActiveScrollbarId = 0;
    static inline int32_t s_TroughClickSide = 0;
    // When a held scrollbar button or trough steps next; shared by all of them.
    static inline System::DateTime s_RepeatStepTime;

    // Both only inside a GUI event method; null or a destroyed skin selects the default skin.
    static ScriptRef<GUISkin> get_skin();
    static void set_skin(const ScriptRef<GUISkin>& value);
    // The GUI clip's matrix.
    static Matrix4x4 get_matrix();
    static void set_matrix(Matrix4x4 value);
    static Color get_color();
    static void set_color(Color value);
    static Color get_backgroundColor();
    static void set_backgroundColor(Color value);
    static Color get_contentColor();
    static void set_contentColor(Color value);
    static bool get_changed();
    static void set_changed(bool value);
    static bool get_enabled();
    static void set_enabled(bool value);
    static int32_t get_depth();
    static void set_depth(int32_t value);
    // Empty, never null, without one.
    static StringRef get_tooltip();
    static void set_tooltip(const StringRef& value);
    static StringRef get_mouseTooltip();

    static void Label(Rect position, const StringRef& text);
    static void Label(Rect position, const TextureRef& image);
    static void Label(Rect position, const ContentRef& content);
    static void Label(Rect position, const StringRef& text, const StyleRef& style);
    static void Label(Rect position, const TextureRef& image, const StyleRef& style);
    static void Label(Rect position, const ContentRef& content, const StyleRef& style);

    static void Box(Rect position, const StringRef& text);
    static void Box(Rect position, const TextureRef& image);
    static void Box(Rect position, const ContentRef& content);
    static void Box(Rect position, const StringRef& text, const StyleRef& style);
    static void Box(Rect position, const TextureRef& image, const StyleRef& style);
    static void Box(Rect position, const ContentRef& content, const StyleRef& style);

    static bool Button(Rect position, const StringRef& text);
    static bool Button(Rect position, const TextureRef& image);
    static bool Button(Rect position, const ContentRef& content);
    static bool Button(Rect position, const StringRef& text, const StyleRef& style);
    static bool Button(Rect position, const TextureRef& image, const StyleRef& style);
    static bool Button(Rect position, const ContentRef& content, const StyleRef& style);

    static bool RepeatButton(Rect position, const StringRef& text);
    static bool RepeatButton(Rect position, const TextureRef& image);
    static bool RepeatButton(Rect position, const ContentRef& content);
    static bool RepeatButton(Rect position, const StringRef& text, const StyleRef& style);
    static bool RepeatButton(Rect position, const TextureRef& image, const StyleRef& style);
    static bool RepeatButton(Rect position, const ContentRef& content, const StyleRef& style);

    static bool Toggle(Rect position, bool value, const StringRef& text);
    static bool Toggle(Rect position, bool value, const TextureRef& image);
    static bool Toggle(Rect position, bool value, const ContentRef& content);
    static bool Toggle(Rect position, bool value, const StringRef& text, const StyleRef& style);
    static bool Toggle(Rect position, bool value, const TextureRef& image, const StyleRef& style);
    static bool Toggle(Rect position, bool value, const ContentRef& content, const StyleRef& style);
    static bool Toggle(Rect position, int32_t id, bool value, const ContentRef& content, const StyleRef& style);

    // Only in the repaint event; imageAspect 0 takes the image's own.
    static void DrawTexture(Rect position, const TextureRef& image);
    static void DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode);
    static void DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode, bool alphaBlend);
    static void DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode, bool alphaBlend, float imageAspect);
    static void DrawTextureWithTexCoords(Rect position, const TextureRef& image, Rect texCoords);
    static void DrawTextureWithTexCoords(Rect position, const TextureRef& image, Rect texCoords, bool alphaBlend);
    // False, the outputs untouched, for an unknown mode.
    static bool CalculateScaledTextureRects(Rect position, ScaleMode scaleMode, float imageAspect, Rect& screenRect, Rect& sourceRect);
    static ScriptRef<Material> get_blendMaterial();
    static ScriptRef<Material> get_blitMaterial();
    static void InitializeGUIClipTexture();

    static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue);
    static float HorizontalSlider(Rect position, float value, float leftValue, float rightValue, const StyleRef& slider, const StyleRef& thumb);
    static float VerticalSlider(Rect position, float value, float topValue, float bottomValue);
    static float VerticalSlider(Rect position, float value, float topValue, float bottomValue, const StyleRef& slider, const StyleRef& thumb);
    static float DoSlider(Rect position, float value, float size, float start, float end, const StyleRef& slider, const StyleRef& thumb,
                          bool horizontal, int32_t id);
    static float HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue);
    static float HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue, const StyleRef& style);
    static float VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue);
    static float VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue, const StyleRef& style);
    static float DoScrollbar(Rect position, float value, float size, float leftValue, float rightValue, const StyleRef& slider,
                             const StyleRef& thumb, const StyleRef& leftButton, const StyleRef& rightButton, bool horizontal);
    // True when a held end button steps now: at once, after 250 ms, then every 30 ms.
    static bool ScrollbarStepButton(int32_t scrollbarId, Rect rect, const StyleRef& style);
    static bool get_usePageScrollbars();
    static void InternalRepaintEditorWindow();

    // Both answer the selected index; a null style is the skin's button style.
    static int32_t Toolbar(Rect position, int32_t selected, const Texts& texts);
    static int32_t Toolbar(Rect position, int32_t selected, const Images& images);
    static int32_t Toolbar(Rect position, int32_t selected, const Contents& contents);
    static int32_t Toolbar(Rect position, int32_t selected, const Texts& texts, const StyleRef& style);
    static int32_t Toolbar(Rect position, int32_t selected, const Images& images, const StyleRef& style);
    static int32_t Toolbar(Rect position, int32_t selected, const Contents& contents, const StyleRef& style);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Texts& texts, int32_t xCount);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Images& images, int32_t xCount);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Texts& texts, int32_t xCount, const StyleRef& style);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Images& images, int32_t xCount, const StyleRef& style);
    static int32_t SelectionGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount, const StyleRef& style);
    static int32_t DoButtonGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount, const StyleRef& style,
                                const StyleRef& firstStyle, const StyleRef& midStyle, const StyleRef& lastStyle);
    // The segment styles named after the style; the style itself, or its middle one, stands in for a missing one.
    static void FindSegmentStyles(StyleRef& style, StyleRef& first, StyleRef& middle, StyleRef& last, const StringRef& firstSuffix,
                                  const StringRef& midSuffix, const StringRef& lastSuffix);
    static int32_t CalcGridHorizontalSpacing(int32_t xCount, const StyleRef& style, const StyleRef& first, const StyleRef& mid,
                                             const StyleRef& last);
    static Rects CalcButtonRects(Rect position, int32_t count, int32_t xCount, float elemWidth, float elemHeight, const StyleRef& style,
                                 const StyleRef& first, const StyleRef& mid, const StyleRef& last, bool addBorders);
    // The first button holding the point; else, with findNearest, the nearest one; -1 for none.
    static int32_t GetButtonAtPoint(const Rects& rects, Vector2 point, bool findNearest);

    // Until the matching end call, the controls that follow are clipped to the position and placed relative to it.
    static void BeginGroup(Rect position);
    static void BeginGroup(Rect position, const StringRef& text);
    static void BeginGroup(Rect position, const TextureRef& image);
    static void BeginGroup(Rect position, const ContentRef& content);
    static void BeginGroup(Rect position, const StyleRef& style);
    static void BeginGroup(Rect position, const StringRef& text, const StyleRef& style);
    static void BeginGroup(Rect position, const TextureRef& image, const StyleRef& style);
    static void BeginGroup(Rect position, const ContentRef& content, const StyleRef& style);
    static void EndGroup();

    // Answer the scroll position; one moved from outside (the wheel, ScrollTo) arrives at the next begin.
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect);
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical);
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, const StyleRef& horizontalScrollbar,
                                   const StyleRef& verticalScrollbar);
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar);
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar, const StyleRef& background);
    static void EndScrollView();
    static void EndScrollView(bool handleScrollWheel);
    // Null outside every scroll view.
    static ScriptRef<ScrollViewRecord> GetInnermostScrollView();
    static void ScrollTo(Rect position);
    // True when the innermost scroll view had to move, by at most maxDelta; false outside every scroll view.
    static bool ScrollTowards(Rect position, float maxDelta);
    // The scroll views a GUI call left open (it threw, or never ended them) end with it.
    static void CloseScrollViews();

    // Text fields, text areas and password fields: edited through the on-screen keyboard, which a
    // press opens; the text follows the keyboard on every repaint. A maximum length below 0 is none.
    static StringRef TextField(Rect position, const StringRef& text);
    static StringRef TextField(Rect position, const StringRef& text, int32_t maxLength);
    static StringRef TextField(Rect position, const StringRef& text, const StyleRef& style);
    static StringRef TextField(Rect position, const StringRef& text, int32_t maxLength, const StyleRef& style);
    static StringRef TextField(Rect position, const ContentRef& content, int32_t maxLength, const StyleRef& style);
    static StringRef TextArea(Rect position, const StringRef& text);
    static StringRef TextArea(Rect position, const StringRef& text, int32_t maxLength);
    static StringRef TextArea(Rect position, const StringRef& text, const StyleRef& style);
    static StringRef TextArea(Rect position, const StringRef& text, int32_t maxLength, const StyleRef& style);
    // The new password only in the event in which the keyboard finished; else the one given.
    static StringRef PasswordField(Rect position, const StringRef& password, char16_t maskChar);
    static StringRef PasswordField(Rect position, const StringRef& password, char16_t maskChar, int32_t maxLength);
    static StringRef PasswordField(Rect position, const StringRef& password, char16_t maskChar, const StyleRef& style);
    static StringRef PasswordField(Rect position, const StringRef& password, char16_t maskChar, int32_t maxLength,
                                   const StyleRef& style);
    // secureText (the real password) and maskChar are null and 0 except for password fields.
    static void DoTextField(Rect position, int32_t id, const ContentRef& content, bool multiline, int32_t maxLength,
                            const StyleRef& style, const StringRef& secureText, char16_t maskChar);
    static void HandleTouchScreenTextField(Rect position, int32_t id, const ContentRef& content, bool multiline, int32_t maxLength,
                                           const StyleRef& style, const StringRef& secureText, char16_t maskChar,
                                           const ScriptRef<TextEditor>& editor);
    // The mask repeated to the password's length on repaint and mouse-down events, else the password.
    static StringRef MaskedPasswordText(const StringRef& password, char16_t mask);

    // Windows: declared in every pass with the rectangle the last declaration returned. A missing
    // style is the skin's window style.
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text);
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image);
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content);
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text, const StyleRef& style);
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image, const StyleRef& style);
    static Rect Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& title, const StyleRef& style);
    // Takes every event while shown; only one at a time.
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text);
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image);
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content);
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text, const StyleRef& style);
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image, const StyleRef& style);
    static Rect ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content, const StyleRef& style);
    static Rect DoWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& title, const StyleRef& style,
                         const SkinRef& skin, bool forceRectOnLayout);
    static Rect DoModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content,
                              const StyleRef& style, const SkinRef& skin);
    // Called by the window system: runs the function in the window's layout cache and skin.
    static void CallWindowDelegate(const WindowFunctionRef& func, int32_t id, const SkinRef& skin, int32_t forceRect, float width,
                                   float height, const StyleRef& style);
    // Only inside a window function; the rectangle is in window coordinates.
    static void DragWindow(Rect dragRect);
    static void DragWindow();
    static void BeginWindows(int32_t skinMode, int32_t editorWindowInstanceID);
    static void EndWindows();
    static void BringWindowToFront(int32_t windowID);
    static void BringWindowToBack(int32_t windowID);
    static void FocusWindow(int32_t windowID);
    static void UnfocusWindow();
    // The name goes to the next control that can take the keyboard focus.
    static void SetNextControlName(const StringRef& name);
    // Empty when the focused control has no name.
    static StringRef GetNameOfFocusedControl();
    // A name no control carries leaves no control focused.
    static void FocusControl(const StringRef& name);

private:
    static void DoLabel(Rect position, const ContentRef& content, ScriptObject* style);
    static bool DoButton(Rect position, const ContentRef& content, ScriptObject* style);
    static bool DoRepeatButton(Rect position, const ContentRef& content, const StyleRef& style, FocusType focus);
    static bool DoToggle(Rect position, int32_t id, bool value, const ContentRef& content, ScriptObject* style);
    static System::Stack<ScriptRef<ScriptObject>>& ScrollViewStates();
    static inline ScriptRef<GUISkin> s_Skin;
    static inline ScriptRef<System::Stack<ScriptRef<ScriptObject>>> s_ScrollViewStates;
};

}  // namespace OrvexEngine
