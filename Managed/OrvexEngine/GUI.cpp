/*
 * Implements immediate-mode GUI controls for scripts: the same calls run for each event, and a
 * control reacts by the type of the current one. The convenience overloads wrap text or images in
 * temporary content, fill in a skin style and forward to one full overload, which does the work
 * here or calls the native engine. A control's ID links its calls across events through the hot
 * control, keyboard control and per-ID state objects, so IDs must be requested in the same order
 * whatever the event. Groups and scroll views push a clip; their end calls pop it.
 */
#include "Managed/OrvexEngine/GUI.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIClip.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/LimitedSetting.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScrollViewRecord.h"
#include "Managed/OrvexEngine/SliderHandler.h"
#include "Managed/OrvexEngine/SystemClock.h"
#include "Managed/OrvexEngine/TextEditor.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// Event types as plain integers, because the code switches on and compares the event's type as an
// int32_t. The values have to stay equal to those of EventType: a mismatch would compile and send
// events to the wrong branch.
constexpr int32_t kMouseDown = 0;
constexpr int32_t kMouseUp = 1;
constexpr int32_t kMouseDrag = 3;
constexpr int32_t kScrollWheel = 6;
constexpr int32_t kRepaint = 7;
constexpr int32_t kLayout = 8;
constexpr int32_t kUsed = 12;
constexpr FocusType kFocusNative = FocusType::Native;
constexpr FocusType kFocusPassive = FocusType::Passive;

// The control-ID hints: fixed and distinct, from fixed names.
constexpr int32_t HintOf(const char* name) {
    // A 32-bit FNV-1a hash, worked out at compile time. The arithmetic is unsigned so that the
    // multiplication wraps by definition; in a signed type the overflow would be undefined and not
    // allowed in a constant expression.
    uint32_t hash = 2166136261u;
    for (; *name; ++name) hash = (hash ^ uint8_t(*name)) * 16777619u;
    return int32_t(hash);
}
constexpr int32_t kBoxHint = HintOf("Box");
// Used by script repeat buttons and by both step buttons of a scrollbar, since all of them run
// through DoRepeatButton.
constexpr int32_t kRepeatButtonHint = HintOf("repeatButton");
constexpr int32_t kToggleHint = HintOf("Toggle");
// Shared by sliders and scrollbars. RequestScrollbarIds stands in for an absent bar with this hint
// and the repeat-button hint, so a change to what DoScrollbar asks for has to be made there too.
constexpr int32_t kSliderHint = HintOf("Slider");
constexpr int32_t kButtonGridHint = HintOf("ButtonGrid");
constexpr int32_t kGroupHint = HintOf("BeginGroup");
constexpr int32_t kScrollViewHint = HintOf("scrollView");
// Pixels scrolled per unit of wheel delta: a delta of 3 moves the view by 60.
constexpr float kWheelScrollPixels = 20.0f;
// Timing of a held scrollbar button: one step at once, the next no sooner than 250 ms later, then
// at least 30 ms between steps.
constexpr double kFirstStepDelayMs = 250.0, kStepRepeatMs = 30.0;

// The style of a scrollbar part, named after the bar's style.
ScriptRef<GUIStyle> ScrollbarPart(const ScriptRef<GUIStyle>& bar, std::string_view suffix) {
    // The part is looked up in the current skin, not in the skin the bar's style came from. A bar
    // style named "mybar" with the suffix "thumb" asks for "mybarthumb", so a custom scrollbar
    // style needs its companions in the skin under matching names.
    return GUI::get_skin()->GetStyle(ScriptString::FromUtf8(ToUtf8(bar->get_name()) + std::string(suffix)));
}

// The style a native control draws with; a null style raises before any native call.
ScriptObject* NativeHandle(const ScriptRef<GUIStyle>& style) {
    if (!style) RaiseSystemException("NullReferenceException", "Object reference not set to an instance of an object");
    return style.Object();
}

bool IsRepaint() { return Event::get_current()->get_type() == kRepaint; }

// The texture quad of one drawing call, tinted with the GUI colour.
void DrawTextureQuad(Rect screen, const ScriptRef<Texture>& image, Rect source, bool alphaBlend) {
    // Value-initialised, so the fields that are not set below do not hold stray values when the
    // structure is handed to Graphics.
    InternalDrawTextureArguments arguments{};
    arguments.screenRect = screen;
    arguments.texture = image;
    arguments.sourceRect = source;
    arguments.color = Color32::FromColor(GUI::get_color());
    // The flag only chooses the material: the blend one to mix with what is already drawn, the
    // blit one otherwise.
    arguments.mat = alphaBlend ? GUI::get_blendMaterial() : GUI::get_blitMaterial();
    Graphics::DrawTexture(arguments);
}

// A toolbar's segment styles are named after its base style with these suffixes.
ScriptRef<ScriptString> FirstSegmentSuffix() { return "left"_s; }
ScriptRef<ScriptString> MidSegmentSuffix() { return "mid"_s; }
ScriptRef<ScriptString> LastSegmentSuffix() { return "right"_s; }

// A scroll coordinate kept in [0, high]; one of no number is at the start, or the contents would sit
// at an offset of no number that neither the wheel nor a later begin brings back.
float ClampScroll(float value, float high) { return LimitedSetting(value, 0.0f, high); }

ScriptRef<GUIStyle> ButtonStyleIfNull(const ScriptRef<GUIStyle>& style) { return style ? style : GUI::get_skin()->get_button(); }

int32_t ToolbarOf(Rect position, int32_t selected, const GUI::Contents& contents, ScriptRef<GUIStyle> style) {
    // A toolbar is a button grid of one row, with as many columns as it has buttons. The style is
    // taken by value because FindSegmentStyles replaces a null one with the skin's button style.
    // The contents are read here, so the caller must have ruled out null; an empty array is fine,
    // since DoButtonGrid returns before it looks at the column count of 0.
    ScriptRef<GUIStyle> first, middle, last;
    GUI::FindSegmentStyles(style, first, middle, last, FirstSegmentSuffix(), MidSegmentSuffix(), LastSegmentSuffix());
    return GUI::DoButtonGrid(position, selected, contents, contents->GetLength(), style, first, middle, last);
}

int32_t SelectionGridOf(Rect position, int32_t selected, const GUI::Contents& contents, int32_t xCount, const ScriptRef<GUIStyle>& style) {
    // All four segment roles get the same style, so a button looks alike wherever it stands in its
    // row. Null contents are left for DoButtonGrid to reject.
    const ScriptRef<GUIStyle> base = ButtonStyleIfNull(style);
    return GUI::DoButtonGrid(position, selected, contents, xCount, base, base, base, base);
}

// The rows and button size of a grid, spacing taken from the styles' margins.
struct ButtonGridLayout {
    // Rows include a last, partly filled one. The element size is in unrounded pixels;
    // CalcButtonRects does the rounding when it places the buttons.
    int32_t rows;
    float elemWidth, elemHeight;
};

ButtonGridLayout LayOutButtonGrid(Rect position, int32_t count, int32_t xCount, const ScriptRef<GUIStyle>& style,
                                  const ScriptRef<GUIStyle>& first, const ScriptRef<GUIStyle>& mid, const ScriptRef<GUIStyle>& last) {
    // Both counts must be above 0, or the divisions below have a zero divisor; DoButtonGrid
    // returns early for an empty grid and for a column count that is not positive.
    ButtonGridLayout layout{};
    // Division rounded up: 7 buttons in 3 columns give 7 / 3 = 2 full rows and a remainder of 1,
    // so 3 rows.
    layout.rows = count / xCount + (count % xCount != 0 ? 1 : 0);
    const float horizontalSpacing = float(GUI::CalcGridHorizontalSpacing(xCount, style, first, mid, last));
    // Only the gaps between rows count, one fewer than the rows, each as high as the larger of the
    // top and bottom margins. With margins 4 and 2 and 3 rows that is 4 * 2 = 8.
    const float verticalSpacing = float(std::max(style->get_margin()->get_top(), style->get_margin()->get_bottom()) * (layout.rows - 1));
    // What the gaps leave is shared evenly: a width of 320 with 20 of spacing in 3 columns gives
    // 100 per button.
    layout.elemWidth = (position.width - horizontalSpacing) / float(xCount);
    layout.elemHeight = (position.height - verticalSpacing) / float(layout.rows);
    // A fixed size in the style wins over the even share, so the buttons may then fill less than
    // the given area or reach beyond it. Zero means that no size is fixed.
    if (style->get_fixedWidth() != 0.0f) layout.elemWidth = style->get_fixedWidth();
    if (style->get_fixedHeight() != 0.0f) layout.elemHeight = style->get_fixedHeight();
    return layout;
}

// Compares identity, not looks: only the shared none object counts, and a style that merely draws
// nothing is still treated as a real one.
bool IsNone(const ScriptRef<GUIStyle>& style) { return style.Object() == GUIStyle::get_none().Object(); }

// The IDs one scrollbar takes, asked for when it is not there so later controls keep theirs.
void RequestScrollbarIds() {
    // Mirrors DoScrollbar in number, order, hints and focus type: the track first, then the two
    // step buttons. If it asked for one ID fewer, controls after a scroll view would change ID
    // when a bar appears or goes, and would lose their hot state and their state objects.
    GUIUtility::GetControlID(kSliderHint, FocusType::Passive);
    GUIUtility::GetControlID(kRepeatButtonHint, FocusType::Passive);
    GUIUtility::GetControlID(kRepeatButtonHint, FocusType::Passive);
}

// The first maxLength units of the text (all of it below 0), one fewer where the cut would split
// a character of two units: its first half would draw as a broken glyph and reach the script.
ScriptRef<ScriptString> CutToMaxLength(const ScriptRef<ScriptString>& text, int32_t maxLength) {
    // The limit is in UTF-16 units, and text that already fits is returned as the same object.
    if (maxLength < 0 || text->GetLength() <= maxLength) return text;
    const char16_t* units = text->GetChars();
    // Reading units[maxLength] is within bounds because the text is longer than the limit here.
    // With a limit of 3 and a surrogate pair in units 2 and 3, the cut falls inside the pair and 2
    // units are kept; with a limit of 0 there is no unit before the cut to test.
    const bool splits = maxLength > 0 && System::Char::IsSurrogatePair(units[maxLength - 1], units[maxLength]);
    return System::String::Substring(text, 0, splits ? maxLength - 1 : maxLength);
}

// The text-field and text-area front ends over the shared temporary content.
ScriptRef<ScriptString> EditText(Rect position, const ScriptRef<GUIContent>& content, bool multiline, int32_t maxLength,
                                 const ScriptRef<GUIStyle>& style) {
    // The null secure text and the 0 mask mark a plain field. DoTextField writes its result into
    // the content, so the return value is simply read back from there, also when only the length
    // limit changed the text.
    const int32_t id = GUIUtility::GetControlID(0, FocusType::Keyboard, position);
    GUI::DoTextField(position, id, content, multiline, maxLength, style, nullptr, 0);
    return content->get_text();
}

// The three fields of the layout's working cache, which the native window passes change.
struct LayoutCacheFields {
    // These are references, so restoring them brings back which blocks the cache points to;
    // changes made inside those blocks meanwhile are not undone.
    ScriptRef<GUILayoutBlock> topBlock;
    ScriptRef<System::Stack<ScriptRef<GUILayoutBlock>>> blockStack;
    ScriptRef<GUILayoutBlock> windowsBlock;

    static LayoutCacheFields Save() {
        // Current is asked for afresh in both Save and Restore, so the saved fields go into
        // whichever cache is current when Restore runs.
        const LayoutCache& current = GUILayoutUtility::Current();
        return {current.topBlock, current.blockStack, current.windowsBlock};
    }
    void Restore() const {
        LayoutCache& current = GUILayoutUtility::Current();
        current.topBlock = topBlock;
        current.blockStack = blockStack;
        current.windowsBlock = windowsBlock;
    }
};

Color GetColor(void (*get)(Color*)) {
    // The native getters return nothing and write through the pointer, so the value needs a local
    // to land in.
    Color value{};
    get(&value);
    return value;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

ScriptRef<GUISkin> GUI::get_skin() {
    // The pass check comes before the skin is read. Overloads without a style reach it through
    // this getter, even before the control's own check.
    GUIUtility::CheckGUIPass();
    return s_Skin;
}

void GUI::set_skin(const ScriptRef<GUISkin>& value) {
    GUIUtility::CheckGUIPass();
    // A skin that fails Object's own conversion to bool is replaced by the default skin, so
    // setting null means going back to the default. CallWindowDelegate relies on this for windows
    // that bring no skin.
    s_Skin = Object::op_Implicit(ScriptRef<Object>(value)) ? value : script_cast<GUISkin>(GUIUtility::GetDefaultSkin());
    // The stored skin is not enough by itself; it must also be made current. Code that changes the
    // skin should therefore go through this setter and not assign s_Skin.
    if (s_Skin) s_Skin->MakeCurrent();
}

// The matrix is kept by GUIClip together with the clip state, which is why BeginWindows saves and
// restores it there.
Matrix4x4 GUI::get_matrix() { return GUIClip::GetMatrix(); }

void GUI::set_matrix(Matrix4x4 value) { GUIClip::SetMatrix(value); }

// Colours are held on the native side and cross by address. A setter passes the address of its own
// by-value parameter, which is valid only during the call.
Color GUI::get_color() { return ORVEX_FILE_ID::GetColor(ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_get_color", void(Color*))); }
void GUI::set_color(Color value) { ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_set_color", void(Color*))(&value); }
Color GUI::get_backgroundColor() {
    return ORVEX_FILE_ID::GetColor(ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_get_backgroundColor", void(Color*)));
}
void GUI::set_backgroundColor(Color value) { ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_set_backgroundColor", void(Color*))(&value); }
Color GUI::get_contentColor() {
    return ORVEX_FILE_ID::GetColor(ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_get_contentColor", void(Color*)));
}
void GUI::set_contentColor(Color value) { ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_set_contentColor", void(Color*))(&value); }
// One flag shared by the controls, not one per control. Code that wants to know whether a single
// control changed has to clear it first and merge the old value back afterwards, as PasswordField
// does.
bool GUI::get_changed() { return ORVEX_ICALL("OrvexEngine.GUI::get_changed", bool())(); }
void GUI::set_changed(bool value) { ORVEX_ICALL("OrvexEngine.GUI::set_changed", void(bool))(value); }
bool GUI::get_enabled() { return ORVEX_ICALL("OrvexEngine.GUI::get_enabled", bool())(); }
void GUI::set_enabled(bool value) { ORVEX_ICALL("OrvexEngine.GUI::set_enabled", void(bool))(value); }
int32_t GUI::get_depth() { return ORVEX_ICALL("OrvexEngine.GUI::get_depth", int32_t())(); }
void GUI::set_depth(int32_t value) { ORVEX_ICALL("OrvexEngine.GUI::set_depth", void(int32_t))(value); }

GUI::StringRef GUI::get_tooltip() {
    // A null from the native side becomes an empty string, so scripts can use the tooltip without
    // a null test. The internal mouse tooltip getter below hands a null on unchanged.
    StringRef tooltip = StringRef::FromObject(ORVEX_ICALL("OrvexEngine.GUI::Internal_GetTooltip", ScriptString*())());
    return tooltip ? tooltip : StringRef(""_s);
}
void GUI::set_tooltip(const StringRef& value) { ORVEX_ICALL("OrvexEngine.GUI::Internal_SetTooltip", void(ScriptString*))(value.Get()); }
GUI::StringRef GUI::get_mouseTooltip() {
    return StringRef::FromObject(ORVEX_ICALL("OrvexEngine.GUI::Internal_GetMouseTooltip", ScriptString*())());
}

// Text and image forms share one pattern across the controls: GUIContent::Temp wraps the argument,
// the skin supplies a missing style, and the overload taking content and style does the work.
// Temporary content is shared, so it should be used up by the call and not kept.
void GUI::Label(Rect position, const StringRef& text) { Label(position, GUIContent::Temp(text), get_skin()->get_label()); }
void GUI::Label(Rect position, const TextureRef& image) { Label(position, GUIContent::Temp(image), get_skin()->get_label()); }
void GUI::Label(Rect position, const ContentRef& content) { Label(position, content, get_skin()->get_label()); }
void GUI::Label(Rect position, const StringRef& text, const StyleRef& style) { Label(position, GUIContent::Temp(text), style); }
void GUI::Label(Rect position, const TextureRef& image, const StyleRef& style) { Label(position, GUIContent::Temp(image), style); }
void GUI::Label(Rect position, const ContentRef& content, const StyleRef& style) {
    // The style is turned into a handle, and a null one rejected, before the native call is
    // entered.
    DoLabel(position, content, ORVEX_FILE_ID::NativeHandle(style));
}

void GUI::Box(Rect position, const StringRef& text) { Box(position, GUIContent::Temp(text), get_skin()->get_box()); }
void GUI::Box(Rect position, const TextureRef& image) { Box(position, GUIContent::Temp(image), get_skin()->get_box()); }
void GUI::Box(Rect position, const ContentRef& content) { Box(position, content, get_skin()->get_box()); }
void GUI::Box(Rect position, const StringRef& text, const StyleRef& style) { Box(position, GUIContent::Temp(text), style); }
void GUI::Box(Rect position, const TextureRef& image, const StyleRef& style) { Box(position, GUIContent::Temp(image), style); }
void GUI::Box(Rect position, const ContentRef& content, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // A box takes no part in input: it neither consumes events nor becomes hot. Only its ID and
    // its drawing matter.
    GUIUtility::CheckGUIPass();
    // The ID is requested for every event, though it is only used when drawing. Moving the request
    // inside the repaint test would shift the IDs of the controls after the box between repaint
    // and the other events.
    const int32_t id = GUIUtility::GetControlID(kBoxHint, kFocusPassive);
    if (Event::get_current()->get_type() == kRepaint) style->Draw(position, content, id);
}

bool GUI::Button(Rect position, const StringRef& text) { return Button(position, GUIContent::Temp(text), get_skin()->get_button()); }
bool GUI::Button(Rect position, const TextureRef& image) {
    return Button(position, GUIContent::Temp(image), get_skin()->get_button());
}
bool GUI::Button(Rect position, const ContentRef& content) { return Button(position, content, get_skin()->get_button()); }
bool GUI::Button(Rect position, const StringRef& text, const StyleRef& style) { return Button(position, GUIContent::Temp(text), style); }
bool GUI::Button(Rect position, const TextureRef& image, const StyleRef& style) {
    return Button(position, GUIContent::Temp(image), style);
}
bool GUI::Button(Rect position, const ContentRef& content, const StyleRef& style) {
    // Unlike the repeat button below, a plain button leaves its whole press and release logic to
    // the native side and returns that call's answer.
    return DoButton(position, content, ORVEX_FILE_ID::NativeHandle(style));
}

bool GUI::RepeatButton(Rect position, const StringRef& text) {
    // Script repeat buttons use native focus; scrollbar step buttons call DoRepeatButton directly
    // with passive focus.
    return DoRepeatButton(position, GUIContent::Temp(text), get_skin()->get_button(), ORVEX_FILE_ID::kFocusNative);
}
bool GUI::RepeatButton(Rect position, const TextureRef& image) {
    return DoRepeatButton(position, GUIContent::Temp(image), get_skin()->get_button(), ORVEX_FILE_ID::kFocusNative);
}
bool GUI::RepeatButton(Rect position, const ContentRef& content) {
    return DoRepeatButton(position, content, get_skin()->get_button(), ORVEX_FILE_ID::kFocusNative);
}
bool GUI::RepeatButton(Rect position, const StringRef& text, const StyleRef& style) {
    return DoRepeatButton(position, GUIContent::Temp(text), style, ORVEX_FILE_ID::kFocusNative);
}
bool GUI::RepeatButton(Rect position, const TextureRef& image, const StyleRef& style) {
    return DoRepeatButton(position, GUIContent::Temp(image), style, ORVEX_FILE_ID::kFocusNative);
}
bool GUI::RepeatButton(Rect position, const ContentRef& content, const StyleRef& style) {
    return DoRepeatButton(position, content, style, ORVEX_FILE_ID::kFocusNative);
}

bool GUI::DoRepeatButton(Rect position, const ContentRef& content, const StyleRef& style, FocusType focus) {
    using namespace ORVEX_FILE_ID;
    // Press, hold and release arrive as separate calls, tied together only by the hot control. The
    // press captures it and returns false, each repaint while held with the pointer inside returns
    // true, and the release frees it and returns true once more if the pointer is still inside.
    GUIUtility::CheckGUIPass();
    // Requested before the switch so that each event takes exactly one ID, including those the
    // button ignores.
    const int32_t id = GUIUtility::GetControlID(kRepeatButtonHint, focus, position);
    ScriptRef<Event> current = Event::get_current();
    switch (current->GetTypeForControl(id)) {
        case kMouseDown:
            // Only a press inside the rectangle captures the mouse. Using the event keeps controls
            // that come later from reacting to the same press.
            if (position.Contains(current->get_mousePosition())) {
                GUIUtility::set_hotControl(id);
                current->Use();
            }
            return false;
        case kMouseUp:
            // The release belongs to the control that took the press. Without this test, letting
            // go over the button after pressing somewhere else would count as a click.
            if (GUIUtility::get_hotControl() != id) return false;
            // The hot control is freed even when the pointer has left the rectangle; only the
            // return value depends on where the release happens. Otherwise the button would go on
            // holding the mouse after it was let go.
            GUIUtility::set_hotControl(0);
            current->Use();
            return position.Contains(current->get_mousePosition());
        case kRepaint:
            style->Draw(position, content, id);
            // True on every repaint while held, so the rate follows the repaint rate and not a
            // clock. ScrollbarStepButton adds its own timing on top for that reason.
            return id == GUIUtility::get_hotControl() && position.Contains(current->get_mousePosition());
        default: return false;
    }
}

bool GUI::Toggle(Rect position, bool value, const StringRef& text) {
    return Toggle(position, value, GUIContent::Temp(text), get_skin()->get_toggle());
}
bool GUI::Toggle(Rect position, bool value, const TextureRef& image) {
    return Toggle(position, value, GUIContent::Temp(image), get_skin()->get_toggle());
}
bool GUI::Toggle(Rect position, bool value, const ContentRef& content) {
    return Toggle(position, value, content, get_skin()->get_toggle());
}
bool GUI::Toggle(Rect position, bool value, const StringRef& text, const StyleRef& style) {
    return Toggle(position, value, GUIContent::Temp(text), style);
}
bool GUI::Toggle(Rect position, bool value, const TextureRef& image, const StyleRef& style) {
    return Toggle(position, value, GUIContent::Temp(image), style);
}
bool GUI::Toggle(Rect position, bool value, const ContentRef& content, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // This form requests an ID by itself. The overload that takes an ID uses the caller's and
    // requests none, so the two are not interchangeable in the ID sequence.
    return DoToggle(position, GUIUtility::GetControlID(kToggleHint, kFocusNative, position), value, content, NativeHandle(style));
}
bool GUI::Toggle(Rect position, int32_t id, bool value, const ContentRef& content, const StyleRef& style) {
    return DoToggle(position, id, value, content, ORVEX_FILE_ID::NativeHandle(style));
}

void GUI::DoLabel(Rect position, const ContentRef& content, ScriptObject* style) {
    // In these native calls the rectangle goes by address, content and style as raw object
    // handles. The style parameter is already a handle, so a caller has to pass it through
    // NativeHandle to have null rejected.
    ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DoLabel", void(Rect*, ScriptObject*, ScriptObject*))(&position, content.Object(), style);
}
bool GUI::DoButton(Rect position, const ContentRef& content, ScriptObject* style) {
    return ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DoButton", bool(Rect*, ScriptObject*, ScriptObject*))(&position, content.Object(), style);
}
bool GUI::DoToggle(Rect position, int32_t id, bool value, const ContentRef& content, ScriptObject* style) {
    return ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DoToggle", bool(Rect*, int32_t, bool, ScriptObject*, ScriptObject*))(
        &position, id, value, content.Object(), style);
}

void GUI::DrawTexture(Rect position, const TextureRef& image) { DrawTexture(position, image, ScaleMode::StretchToFill, true, 0.0f); }
void GUI::DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode) { DrawTexture(position, image, scaleMode, true, 0.0f); }
void GUI::DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode, bool alphaBlend) {
    DrawTexture(position, image, scaleMode, alphaBlend, 0.0f);
}
void GUI::DrawTexture(Rect position, const TextureRef& image, ScaleMode scaleMode, bool alphaBlend, float imageAspect) {
    // Leaving first on other events also means that the warning for a null texture is logged only
    // on repaints, not once for each event of a frame.
    if (!ORVEX_FILE_ID::IsRepaint()) return;
    if (!Object::op_Implicit(ScriptRef<Object>(image))) {
        Debug::LogWarning(ScriptString::FromUtf8("null texture passed to GUI.DrawTexture"));
        return;
    }
    // An aspect of 0 means the texture's own ratio: 200 by 100 pixels give 2. The sizes are
    // converted to float first, since integer division would turn 100 / 200 into 0.
    if (imageAspect == 0.0f) imageAspect = float(image->get_width()) / float(image->get_height());
    Rect screen, source;
    // An unknown scale mode makes the calculation return false, and then nothing is drawn.
    if (CalculateScaledTextureRects(position, scaleMode, imageAspect, screen, source))
        ORVEX_FILE_ID::DrawTextureQuad(screen, image, source, alphaBlend);
}
void GUI::DrawTextureWithTexCoords(Rect position, const TextureRef& image, Rect texCoords) {
    DrawTextureWithTexCoords(position, image, texCoords, true);
}
void GUI::DrawTextureWithTexCoords(Rect position, const TextureRef& image, Rect texCoords, bool alphaBlend) {
    // The source rectangle is used as given and the position is filled whole; there is no scale
    // mode or aspect correction on this path. A source of (0, 0, 1, 1) is the whole texture.
    if (ORVEX_FILE_ID::IsRepaint()) ORVEX_FILE_ID::DrawTextureQuad(position, image, texCoords, alphaBlend);
}

bool GUI::CalculateScaledTextureRects(Rect position, ScaleMode scaleMode, float imageAspect, Rect& screenRect, Rect& sourceRect) {
    // Each mode compares the image's width-to-height ratio with that of the target. Screen
    // rectangles are in GUI pixels, source rectangles in fractions of the texture from 0 to 1.
    const float destAspect = position.width / position.height;
    switch (scaleMode) {
        case ScaleMode::StretchToFill:
            screenRect = position;
            sourceRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
            return true;
        case ScaleMode::ScaleAndCrop:
            screenRect = position;
            // The image is narrower than the target, so it fills the width and loses height. A
            // square image in a 200 by 100 target has ratios 1 and 2: f is 0.5 and the source is
            // (0, 0.25, 1, 0.5), the middle half of its height.
            if (imageAspect < destAspect) {
                const float f = imageAspect / destAspect;
                sourceRect = Rect(0.0f, (1.0f - f) * 0.5f, 1.0f, f);
            } else {
                // The image is at least as wide as the target and loses width evenly on both
                // sides. Ratio 2 in a square target gives f = 0.5 and the source (0.25, 0, 0.5,
                // 1).
                const float f = destAspect / imageAspect;
                sourceRect = Rect(0.5f - f * 0.5f, 0.0f, f, 1.0f);
            }
            return true;
        case ScaleMode::ScaleToFit:
            // The whole image is shown, centred, with bars left and right. A square image in a 200
            // by 100 target at the origin gives f = 0.5, so it is drawn at x = 200 * 0.5 * 0.5 =
            // 50 with a width of 100.
            if (imageAspect < destAspect) {
                const float f = imageAspect / destAspect;
                screenRect = Rect(position.x + position.width * (1.0f - f) * 0.5f, position.y, f * position.width, position.height);
            } else {
                // Here the bars are above and below. Ratio 4 in a 200 by 100 target gives f = 2 /
                // 4 = 0.5, so y moves by 25 and the height is 50. Equal ratios also come here and
                // give f = 1, the full target.
                const float f = destAspect / imageAspect;
                screenRect = Rect(position.x, position.y + position.height * (1.0f - f) * 0.5f, position.width, f * position.height);
            }
            sourceRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
            return true;
        // Both output rectangles are left as they were, so a caller must not use them after false.
        default: return false;
    }
}

ScriptRef<Material> GUI::get_blendMaterial() {
    return ScriptRef<Material>::FromObject(ORVEX_ICALL("OrvexEngine.GUI::get_blendMaterial", ScriptObject*())());
}
ScriptRef<Material> GUI::get_blitMaterial() {
    return ScriptRef<Material>::FromObject(ORVEX_ICALL("OrvexEngine.GUI::get_blitMaterial", ScriptObject*())());
}
void GUI::InitializeGUIClipTexture() { ORVEX_ICALL("OrvexEngine.GUI::InitializeGUIClipTexture", void())(); }

float GUI::HorizontalSlider(Rect position, float value, float leftValue, float rightValue) {
    return HorizontalSlider(position, value, leftValue, rightValue, get_skin()->get_horizontalSlider(), get_skin()->get_horizontalSliderThumb());
}
float GUI::HorizontalSlider(Rect position, float value, float leftValue, float rightValue, const StyleRef& slider, const StyleRef& thumb) {
    const int32_t id = GUIUtility::GetControlID(ORVEX_FILE_ID::kSliderHint, FocusType::Native, position);
    // A slider is the scrolling bar with a size of 0: its thumb stands for a single value, not for
    // a visible span, and the whole range from left to right can be reached.
    return DoSlider(position, value, 0.0f, leftValue, rightValue, slider, thumb, true, id);
}
float GUI::VerticalSlider(Rect position, float value, float topValue, float bottomValue) {
    return VerticalSlider(position, value, topValue, bottomValue, get_skin()->get_verticalSlider(), get_skin()->get_verticalSliderThumb());
}
float GUI::VerticalSlider(Rect position, float value, float topValue, float bottomValue, const StyleRef& slider, const StyleRef& thumb) {
    // The vertical form differs only in the direction flag and the default styles; hint and focus
    // type are the same as for the horizontal one.
    const int32_t id = GUIUtility::GetControlID(ORVEX_FILE_ID::kSliderHint, FocusType::Native, position);
    return DoSlider(position, value, 0.0f, topValue, bottomValue, slider, thumb, false, id);
}
float GUI::DoSlider(Rect position, float value, float size, float start, float end, const StyleRef& slider, const StyleRef& thumb,
                    bool horizontal, int32_t id) {
    GUIUtility::CheckGUIPass();
    // The handler is a temporary that carries the arguments for one event. Nothing can be
    // remembered in it between calls; the control ID is what links a drag's events.
    return SliderHandler(position, value, size, start, end, slider, thumb, horizontal, id).ProcessEvent();
}

float GUI::HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue) {
    // The skin is fetched once and asked for all four parts, so the pass check behind the getter
    // runs once.
    const ScriptRef<GUISkin> skin = get_skin();
    return DoScrollbar(position, value, size, leftValue, rightValue, skin->get_horizontalScrollbar(), skin->get_horizontalScrollbarThumb(),
                       skin->get_horizontalScrollbarLeftButton(), skin->get_horizontalScrollbarRightButton(), true);
}
float GUI::HorizontalScrollbar(Rect position, float value, float size, float leftValue, float rightValue, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // With a custom style the parts come from the current skin by name: thumb, leftbutton and
    // rightbutton are appended to the bar's name. The vertical form uses upbutton and downbutton.
    return DoScrollbar(position, value, size, leftValue, rightValue, style, ScrollbarPart(style, "thumb"), ScrollbarPart(style, "leftbutton"),
                       ScrollbarPart(style, "rightbutton"), true);
}
float GUI::VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue) {
    const ScriptRef<GUISkin> skin = get_skin();
    return DoScrollbar(position, value, size, topValue, bottomValue, skin->get_verticalScrollbar(), skin->get_verticalScrollbarThumb(),
                       skin->get_verticalScrollbarUpButton(), skin->get_verticalScrollbarDownButton(), false);
}
float GUI::VerticalScrollbar(Rect position, float value, float size, float topValue, float bottomValue, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    return DoScrollbar(position, value, size, topValue, bottomValue, style, ScrollbarPart(style, "thumb"), ScrollbarPart(style, "upbutton"),
                       ScrollbarPart(style, "downbutton"), false);
}

float GUI::DoScrollbar(Rect position, float value, float size, float leftValue, float rightValue, const StyleRef& slider,
                       const StyleRef& thumb, const StyleRef& leftButton, const StyleRef& rightButton, bool horizontal) {
    // A scrollbar is a slider between two repeat buttons. The ID requests run track, minus button,
    // plus button; RequestScrollbarIds reproduces that order when the bar is missing.
    GUIUtility::CheckGUIPass();
    const int32_t id = GUIUtility::GetControlID(ORVEX_FILE_ID::kSliderHint, FocusType::Passive, position);
    Rect track, minus, plus;
    if (horizontal) {
        // The buttons take their length along the bar from their styles' fixed size, and the track
        // gets the rest. A bar at x = 0, 200 wide, with buttons of 15 has its track from 15 to 185
        // and the plus button at 185. A button style without a fixed size leaves the whole length
        // to the track.
        const float left = leftButton->get_fixedWidth(), right = rightButton->get_fixedWidth();
        track = Rect(position.x + left, position.y, position.width - left - right, position.height);
        minus = Rect(position.x, position.y, left, position.height);
        plus = Rect(position.x + position.width - right, position.y, right, position.height);
    } else {
        const float up = leftButton->get_fixedHeight(), down = rightButton->get_fixedHeight();
        track = Rect(position.x, position.y + up, position.width, position.height - up - down);
        minus = Rect(position.x, position.y, position.width, up);
        plus = Rect(position.x, position.y + position.height - down, position.width, down);
    }
    // The track handles the event before the buttons do, and the steps below are added to the
    // value it returns.
    value = DoSlider(track, value, size, leftValue, rightValue, slider, thumb, horizontal, id);
    const ScriptRef<Event> current = Event::get_current();
    // Read after the track and before the step buttons, because a button that takes the release
    // turns the event into a used one. Comparing before and after shows that one of the two
    // buttons ended its hold.
    const bool wasMouseUp = current->get_type() == ORVEX_FILE_ID::kMouseUp;
    // Ranges may run backwards. With left 100 and right 0 the direction is -1, so the minus button
    // adds to the value and still moves it towards the left end.
    const float direction = leftValue < rightValue ? 1.0f : -1.0f;
    if (ScrollbarStepButton(id, minus, leftButton)) value -= s_ScrollStepSize * direction;
    if (ScrollbarStepButton(id, plus, rightButton)) value += s_ScrollStepSize * direction;
    // Clearing the active bar makes the next press count as a first press, with its immediate step
    // and longer delay.
    if (wasMouseUp && current->get_type() == ORVEX_FILE_ID::kUsed) s_ActiveScrollbarId = 0;
    // The value is the near edge of the visible span, so its top limit is the range's end less the
    // size: 0 to 100 with a size of 20 stops at 80. For a reversed range, 100 to 0, the bounds
    // swap and the result is again 0 to 80.
    return leftValue < rightValue ? Mathf::Clamp(value, leftValue, rightValue - size) : Mathf::Clamp(value, rightValue, leftValue - size);
}

bool GUI::ScrollbarStepButton(int32_t scrollbarId, Rect rect, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // The repeat button reports true on held repaints and on a release inside. That last one
    // matters for a quick click: if no repaint came between press and release, the release is the
    // first report and still makes one step.
    if (!DoRepeatButton(rect, GUIContent::get_none(), style, FocusType::Passive)) return false;
    // The scrollbar's ID is stored, not the button's, so both buttons of one bar share the hold
    // state and the timer. DoScrollbar clears it on release.
    const bool firstPress = s_ActiveScrollbarId != scrollbarId;
    s_ActiveScrollbarId = scrollbarId;
    bool step = false;
    // The clock is read once, so the test and the new deadline agree.
    const System::DateTime now = SystemClock::get_now();
    if (firstPress) {
        step = true;
        s_RepeatStepTime = now.AddMilliseconds(kFirstStepDelayMs);
    } else if (now >= s_RepeatStepTime) {
        step = true;
        s_RepeatStepTime = now.AddMilliseconds(kStepRepeatMs);
    }
    // A held button is reported only on repaints, so the repeat advances only as further ones
    // arrive; this call is made for each repaint during the hold.
    if (IsRepaint()) InternalRepaintEditorWindow();
    return step;
}

bool GUI::get_usePageScrollbars() { return ORVEX_ICALL("OrvexEngine.GUI::get_usePageScrollbars", bool())(); }
void GUI::InternalRepaintEditorWindow() { ORVEX_ICALL("OrvexEngine.GUI::InternalRepaintEditorWindow", void())(); }

int32_t GUI::Toolbar(Rect position, int32_t selected, const Texts& texts) {
    // Texts and images are turned into an array of contents on every call, then take the same path
    // as ready-made contents.
    return Toolbar(position, selected, GUIContent::ArrayFromTexts(texts), get_skin()->get_button());
}
int32_t GUI::Toolbar(Rect position, int32_t selected, const Images& images) {
    return Toolbar(position, selected, GUIContent::ArrayFromImages(images), get_skin()->get_button());
}
int32_t GUI::Toolbar(Rect position, int32_t selected, const Contents& contents) {
    return Toolbar(position, selected, contents, get_skin()->get_button());
}
int32_t GUI::Toolbar(Rect position, int32_t selected, const Texts& texts, const StyleRef& style) {
    return Toolbar(position, selected, GUIContent::ArrayFromTexts(texts), style);
}
int32_t GUI::Toolbar(Rect position, int32_t selected, const Images& images, const StyleRef& style) {
    return Toolbar(position, selected, GUIContent::ArrayFromImages(images), style);
}
int32_t GUI::Toolbar(Rect position, int32_t selected, const Contents& contents, const StyleRef& style) {
    // Checked here although DoButtonGrid checks too, because ToolbarOf reads the array's length
    // before it gets that far.
    if (!contents) RaiseSystemException("NullReferenceException", "Object reference not set to an instance of an object");
    return ORVEX_FILE_ID::ToolbarOf(position, selected, contents, style);
}

int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Texts& texts, int32_t xCount) {
    // The null style stands for the skin's button style; SelectionGridOf fills it in, so the
    // overloads without a style need not ask the skin themselves.
    return SelectionGrid(position, selected, GUIContent::ArrayFromTexts(texts), xCount, nullptr);
}
int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Images& images, int32_t xCount) {
    return SelectionGrid(position, selected, GUIContent::ArrayFromImages(images), xCount, nullptr);
}
int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount) {
    return SelectionGrid(position, selected, contents, xCount, nullptr);
}
int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Texts& texts, int32_t xCount, const StyleRef& style) {
    return SelectionGrid(position, selected, GUIContent::ArrayFromTexts(texts), xCount, style);
}
int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Images& images, int32_t xCount, const StyleRef& style) {
    return SelectionGrid(position, selected, GUIContent::ArrayFromImages(images), xCount, style);
}
int32_t GUI::SelectionGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount, const StyleRef& style) {
    return ORVEX_FILE_ID::SelectionGridOf(position, selected, contents, xCount, style);
}

int32_t GUI::DoButtonGrid(Rect position, int32_t selected, const Contents& contents, int32_t xCount, const StyleRef& style,
                          const StyleRef& firstStyle, const StyleRef& midStyle, const StyleRef& lastStyle) {
    using namespace ORVEX_FILE_ID;
    // One control ID serves the whole grid; which button is meant is worked out from the pointer
    // position. The selection is kept by the caller: it is passed in and comes back unchanged
    // except on a release that this grid had captured.
    GUIUtility::CheckGUIPass();
    if (!contents) RaiseSystemException("NullReferenceException", "Object reference not set to an instance of an object");
    const int32_t count = contents->GetLength();
    // An empty grid returns the selection as it is. Like the column check below, this happens
    // before an ID is requested, so such a grid takes no place in the ID sequence.
    if (count == 0) return selected;
    if (xCount <= 0) {
        Debug::LogWarning(ScriptString::FromUtf8("A selection grid needs a positive number of buttons across (xCount)"));
        return selected;
    }
    const int32_t id = GUIUtility::GetControlID(kButtonGridHint, FocusType::Native, position);
    const ButtonGridLayout layout = LayOutButtonGrid(position, count, xCount, style, firstStyle, midStyle, lastStyle);
    // Input uses the buttons' places in the surrounding coordinates, drawing uses places relative
    // to the clip pushed for it. One lambda serves both, so what is drawn and what is hit cannot
    // drift apart.
    auto rectsIn = [&](Rect area) {
        return CalcButtonRects(area, count, xCount, layout.elemWidth, layout.elemHeight, style, firstStyle, midStyle, lastStyle, false);
    };
    const ScriptRef<Event> current = Event::get_current();
    switch (current->GetTypeForControl(id)) {
        case kMouseDown:
            // Since the search takes the nearest button, a press in a gap between buttons is
            // accepted as well, as long as it lies inside the grid's rectangle.
            if (position.Contains(current->get_mousePosition()) &&
                GetButtonAtPoint(rectsIn(position), current->get_mousePosition(), true) != -1) {
                GUIUtility::set_hotControl(id);
                current->Use();
            }
            break;
        case kMouseDrag:
            // Drags are consumed while the grid holds the mouse, so other controls do not react to
            // them; the selection waits for the release.
            if (GUIUtility::get_hotControl() == id) current->Use();
            break;
        case kMouseUp:
            // Releases of other controls' presses are ignored. For its own press the grid frees
            // the hot control before it reports a result.
            if (GUIUtility::get_hotControl() != id) break;
            GUIUtility::set_hotControl(0);
            current->Use();
            // The flag is raised on every completed press, also when the button let go on is the
            // one already selected.
            set_changed(true);
            // The nearest button is taken even when the pointer has left the grid, which matches
            // the highlight shown during the hold. There is at least one button here, so the
            // result is a valid index.
            return GetButtonAtPoint(rectsIn(position), current->get_mousePosition(), true);
        case kRepaint: {
            // From here to the Pop, positions are relative to the grid's own corner, hence the
            // local rectangle starting at 0, 0. The mouse position is read after the push for the
            // same reason. Nothing may return between the two calls, or the clip would stay on the
            // stack.
            GUIClip::Push(position, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), false);
            const Rect local(0.0f, 0.0f, position.width, position.height);
            const Rects rects = rectsIn(local);
            const int32_t hot = GUIUtility::get_hotControl();
            const bool isHot = hot == id;
            const Vector2 mouse = current->get_mousePosition();
            // While the grid is held, the nearest button counts as hovered, the same one a release
            // would choose. Without a hold, only a button right under the pointer does, and -1
            // means none.
            const int32_t hovered = GetButtonAtPoint(rects, mouse, isHot);
            // The flag is only ever raised here: an earlier control may have set it, and that must
            // not be lost when the pointer is outside this grid.
            GUIUtility::set_mouseUsed(GUIUtility::get_mouseUsed() || Rect(local).Contains(mouse));
            const bool enabled = get_enabled();
            // No hover look while another control holds the mouse, nor in a disabled GUI, unless
            // this grid itself is the one being held.
            const bool hoverAllowed = (enabled || isHot) && (isHot || hot == 0);
            StyleRef selectedStyle;
            for (int32_t i = 0; i < count; ++i) {
                // Later lines override earlier ones: the last button takes the last style, and a
                // lone button, being first and last at once, takes the base style. The roles go by
                // position in the whole grid, not by row.
                StyleRef buttonStyle = i == 0 ? firstStyle : midStyle;
                if (i == count - 1) buttonStyle = lastStyle;
                if (count == 1) buttonStyle = style;
                // The selected button is set aside and drawn after the others, so that artwork
                // reaching over its edges lies on top of its neighbours.
                if (i == selected) {
                    selectedStyle = buttonStyle;
                    continue;
                }
                buttonStyle->Draw(rects->operator[](i), contents->Get(i), i == hovered && hoverAllowed, isHot && enabled, false, false);
            }
            // A selection outside the range, such as -1 for none, matches no button in the loop,
            // leaves selectedStyle null and must be skipped here.
            if (selected >= 0 && selected < count)
                selectedStyle->Draw(rects->operator[](selected), contents->Get(selected), selected == hovered && hoverAllowed, isHot, true,
                                    false);
            // The tooltip is replaced only while a button is hovered; otherwise one set by another
            // control stays.
            if (hovered >= 0) set_tooltip(contents->Get(hovered)->get_tooltip());
            GUIClip::Pop();
            break;
        }
        default: break;
    }
    return selected;
}

void GUI::FindSegmentStyles(StyleRef& style, StyleRef& first, StyleRef& middle, StyleRef& last, const StringRef& firstSuffix,
                            const StringRef& midSuffix, const StringRef& lastSuffix) {
    // The style is both input and output: a null one is replaced first, because its name is needed
    // next and the caller goes on to use it as the base style.
    style = ORVEX_FILE_ID::ButtonStyleIfNull(style);
    const std::string name = ToUtf8(style->get_name());
    const ScriptRef<GUISkin> skin = get_skin();
    auto named = [&](const StringRef& suffix) { return skin->FindStyle(ScriptString::FromUtf8(name + ToUtf8(suffix))); };
    // The middle style is settled first, since the other two fall back on it. If the skin has only
    // "tabmid" for a base named "tab", all segments use that; if it has none of the three, all use
    // the base style itself.
    middle = named(midSuffix);
    if (!middle) middle = style;
    first = named(firstSuffix);
    if (!first) first = middle;
    last = named(lastSuffix);
    if (!last) last = middle;
}

int32_t GUI::CalcGridHorizontalSpacing(int32_t xCount, const StyleRef&, const StyleRef& first, const StyleRef& mid, const StyleRef& last) {
    // Adjacent margins do not add up; the larger one is the gap. CalcButtonRects places the
    // buttons by the same rule, so the two have to be changed together.
    if (xCount < 2) return 0;
    // With two columns the first button touches the last and no middle margin takes part.
    if (xCount == 2) return std::max(first->get_margin()->get_right(), last->get_margin()->get_left());
    const ScriptRef<RectOffset> midMargin = mid->get_margin();
    // For n columns, one gap is first to middle, one middle to last and n - 3 middle to middle.
    // With first right 4, middle left 2 and right 3, last left 5 and 5 columns: 4 + 5 + 3 * 2 =
    // 15. With 3 columns the last term drops out.
    return std::max(first->get_margin()->get_right(), midMargin->get_left()) +
           std::max(midMargin->get_right(), last->get_margin()->get_left()) +
           std::max(midMargin->get_left(), midMargin->get_right()) * (xCount - 3);
}

GUI::Rects GUI::CalcButtonRects(Rect position, int32_t count, int32_t xCount, float elemWidth, float elemHeight, const StyleRef& style,
                                const StyleRef& first, const StyleRef& mid, const StyleRef& last, bool addBorders) {
    Rects rects = ScriptArrayOf<Rect>::Create(count);
    // Rows are spaced by the larger of the base style's top and bottom margins, the same figure
    // LayOutButtonGrid took off the height.
    const float rowSpacing = float(std::max(style->get_margin()->get_top(), style->get_margin()->get_bottom()));
    float x = position.x, y = position.y;
    int32_t column = 0;
    // A single button has no neighbours and takes the base style; otherwise the walk starts with
    // the first style and carries on with the one found for each next button.
    StyleRef current = count > 1 ? first : style;
    for (int32_t i = 0; i < count; ++i) {
        Rect r(x, y, elemWidth, elemHeight);
        // Optional growth of each rectangle by its style's margins. DoButtonGrid passes false and
        // gets the bare buttons.
        if (addBorders) r = current->get_margin()->Add(r);
        // Both edges are rounded, not the width itself, so equal edges land on equal pixels. At x
        // = 10.4 and width 20.3 the right edge 30.7 becomes 31 and the left 10, a width of 21. The
        // width must be done first, as it needs x before rounding.
        r.width = Mathf::Round(r.x + r.width) - Mathf::Round(r.x);
        r.x = Mathf::Round(r.x);
        (*rects)[i] = r;
        // The gap depends on the style of the following button, so that is looked up here: after
        // the last but one comes the last style, before that the middle one.
        const StyleRef next = i == count - 2 ? last : mid;
        // The running position adds the unrounded width, so rounding errors do not pile up along a
        // row.
        x += elemWidth + float(std::max(current->get_margin()->get_right(), next->get_margin()->get_left()));
        // A full row sends the position back to the left edge and drops the gap just added. With 5
        // buttons in 3 columns, the wrap follows index 2, and indices 3 and 4 form the second row.
        if (++column == xCount) {
            column = 0;
            y += elemHeight + rowSpacing;
            x = position.x;
        }
        current = next;
    }
    return rects;
}

int32_t GUI::GetButtonAtPoint(const Rects& rects, Vector2 point, bool findNearest) {
    const int32_t count = rects->GetLength();
    // A direct hit comes first, and where rectangles overlap the lowest index wins.
    for (int32_t i = 0; i < count; ++i)
        if ((*rects)[i].Contains(point)) return i;
    if (!findNearest) return -1;
    // A finger let go farther than any bound from every button still picks the nearest: only
    // a grid without buttons has none to give. A closest point c is nearer than the best b so far
    // when the difference of their squared distances, (c - b) . (2p - c - b), is above 0; taken
    // in double, it tells far-off points apart where their squares overflow a float.
    int32_t nearest = -1;
    Vector2 best(0.0f, 0.0f);
    for (int32_t i = 0; i < count; ++i) {
        const Rect r = (*rects)[i];
        // Clamping the point into the rectangle gives the rectangle's closest point; in a
        // direction where the point already lies within the edges, that coordinate is the point's
        // own.
        const Vector2 closest(Mathf::Clamp(point.x, r.get_xMin(), r.get_xMax()), Mathf::Clamp(point.y, r.get_yMin(), r.get_yMax()));
        // For p = (10, 0), best b = (0, 0) and closest c = (4, 0) this is 4 * (20 - 4 - 0) = 64,
        // the same as 100 - 36, so c is nearer.
        const double nearer = (double(closest.x) - best.x) * (2.0 * point.x - closest.x - best.x) +
                              (double(closest.y) - best.y) * (2.0 * point.y - closest.y - best.y);
        // The first button is always taken, so the starting value of best has no influence, and on
        // a tie the earlier button stays. With at least one rectangle the result is therefore
        // never -1.
        if (nearest < 0 || nearer > 0) {
            best = closest;
            nearest = i;
        }
    }
    return nearest;
}

void GUI::BeginGroup(Rect position) { BeginGroup(position, GUIContent::get_none(), GUIStyle::get_none()); }
void GUI::BeginGroup(Rect position, const StringRef& text) { BeginGroup(position, GUIContent::Temp(text), GUIStyle::get_none()); }
void GUI::BeginGroup(Rect position, const TextureRef& image) { BeginGroup(position, GUIContent::Temp(image), GUIStyle::get_none()); }
void GUI::BeginGroup(Rect position, const ContentRef& content) { BeginGroup(position, content, GUIStyle::get_none()); }
void GUI::BeginGroup(Rect position, const StyleRef& style) { BeginGroup(position, GUIContent::get_none(), style); }
void GUI::BeginGroup(Rect position, const StringRef& text, const StyleRef& style) { BeginGroup(position, GUIContent::Temp(text), style); }
void GUI::BeginGroup(Rect position, const TextureRef& image, const StyleRef& style) { BeginGroup(position, GUIContent::Temp(image), style); }
void GUI::BeginGroup(Rect position, const ContentRef& content, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // The background is drawn and the mouse tested before the clip is pushed, because the position
    // is given in the surrounding coordinates. Controls after this call are placed relative to the
    // group's corner until EndGroup.
    GUIUtility::CheckGUIPass();
    const int32_t id = GUIUtility::GetControlID(kGroupHint, FocusType::Passive);
    // A group with neither content nor style is only a clip: it draws nothing and does not claim
    // the mouse, so the pointer over it still counts as free.
    if (content.Object() != GUIContent::get_none().Object() || !IsNone(style)) {
        const ScriptRef<Event> current = Event::get_current();
        if (current->get_type() == kRepaint)
            style->Draw(position, content, id);
        else if (position.Contains(current->get_mousePosition()))
            GUIUtility::set_mouseUsed(true);
    }
    // Each push needs its EndGroup; without it, later controls would stay clipped and shifted.
    GUIClip::Push(position, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), false);
}
// Only takes the top clip off, with no check that a group put it there, so groups and scroll views
// must be closed in the reverse order of opening.
void GUI::EndGroup() { GUIClip::Pop(); }

Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect) {
    // The shorter overloads fill in hidden-unless-needed bars and the skin's styles, then meet in
    // the last one. The returned position has to be passed in again next time, because the caller
    // owns it.
    return BeginScrollView(position, scrollPosition, viewRect, false, false);
}
Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical) {
    const ScriptRef<GUISkin> skin = get_skin();
    return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, skin->get_horizontalScrollbar(),
                           skin->get_verticalScrollbar(), skin->get_scrollView());
}
Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, const StyleRef& horizontalScrollbar,
                             const StyleRef& verticalScrollbar) {
    return BeginScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar, verticalScrollbar, get_skin()->get_scrollView());
}
Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                             const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar) {
    return BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar,
                           verticalScrollbar, get_skin()->get_scrollView());
}
Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                             const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar, const StyleRef& background) {
    using namespace ORVEX_FILE_ID;
    // Finds the view's record by ID, takes over a pending scroll, lets the bars change the
    // position and then pushes a clip shifted by it. The record stays on a stack until
    // EndScrollView, so views may nest and code in between can find the innermost one.
    GUIUtility::CheckGUIPass();
    const int32_t id = GUIUtility::GetControlID(kScrollViewHint, FocusType::Passive);
    const ScriptRef<ScrollViewRecord> record =
        script_cast<ScrollViewRecord>(GUIUtility::GetStateObject(TypeOfClass<ScrollViewRecord>(), id));
    // A wheel turn is handled in EndScrollView, after this function has already returned its
    // value. The new position waits in the record and replaces the caller's at the next call,
    // once, which is why the flag is cleared.
    if (record->apply) {
        scrollPosition = record->scrollPosition;
        record->apply = false;
    }
    record->position = position;
    // Stored before the bars act, so a wheel turn in EndScrollView adds to the position this call
    // started from.
    record->scrollPosition = scrollPosition;
    record->viewRect = viewRect;
    record->visibleRect = Rect(viewRect.x, viewRect.y, position.width, position.height);
    // Pushed for every event, used ones included, because EndScrollView always pops.
    ScrollViewStates().Push(record);
    Rect clip = position;
    const ScriptRef<Event> current = Event::get_current();
    const int32_t type = current->get_type();
    // Layout draws no bars but takes the same six IDs as the branch below, three for each bar. A
    // used event takes none and goes straight to the clip.
    if (type == kLayout) {
        RequestScrollbarIds();
        RequestScrollbarIds();
    } else if (type != kUsed) {
        bool needsHorizontal = alwaysShowHorizontal, needsVertical = alwaysShowVertical;
        // The visible size gains the bar's margin that the clip area loses.
        auto showHorizontal = [&] {
            // With a height of 100, a bar of 15 and a top margin of 1, the clip keeps 84 and the
            // visible height becomes 86.
            const float bar = horizontalScrollbar->get_fixedHeight(), gap = float(horizontalScrollbar->get_margin()->get_top());
            record->visibleRect.height = position.height - bar + gap;
            clip.height -= bar + gap;
            needsHorizontal = true;
        };
        // Starting with the horizontal bar means that the vertical test already sees the height it
        // took away.
        if (needsHorizontal || viewRect.width > clip.width) showHorizontal();
        if (needsVertical || viewRect.height > clip.height) {
            const float bar = verticalScrollbar->get_fixedWidth(), gap = float(verticalScrollbar->get_margin()->get_left());
            record->visibleRect.width = position.width - bar + gap;
            clip.width -= bar + gap;
            needsVertical = true;
            // The vertical bar narrows the clip, which can make the horizontal one necessary after
            // all: contents 95 wide fit into 100, but not into the 84 left beside a bar of 15 with
            // a margin of 1. The flag test prevents taking its height off twice.
            if (!needsHorizontal && viewRect.width > clip.width) showHorizontal();
        }
        // Drawn at the full position before the clip is pushed, so it lies behind the bars and the
        // contents.
        if (type == kRepaint && !IsNone(background))
            background->Draw(position, position.Contains(current->get_mousePosition()), false, needsHorizontal && needsVertical, false);
        // A bar with the none style is never drawn, although the space test above treats it like
        // any other.
        if (needsHorizontal && !IsNone(horizontalScrollbar)) {
            const float bar = horizontalScrollbar->get_fixedHeight();
            // The bar is as long as the clip is wide, so it stops short of a vertical bar. Passing
            // the clip width as size limits the result to the contents' width less the clip width:
            // 500 and 200 give 0 to 300.
            scrollPosition.x = HorizontalScrollbar(Rect(position.x, position.y + position.height - bar, clip.width, bar), scrollPosition.x,
                                                   clip.width, 0.0f, viewRect.width, horizontalScrollbar);
        } else {
            // A bar that is not drawn still takes its IDs, so controls inside and after the view
            // keep theirs when it comes or goes.
            RequestScrollbarIds();
            // A none style hides the bar but leaves the view scrollable from code or by wheel, so
            // the position is clamped; contents 500 wide in a position 200 wide allow 0 to 300.
            // The inner max keeps the limit at 0 for smaller contents. With a real style, a
            // missing bar means that everything fits, and the position returns to 0.
            scrollPosition.x = IsNone(horizontalScrollbar)
                                   ? ClampScroll(scrollPosition.x, std::max(viewRect.width - position.width, 0.0f)) : 0.0f;
        }
        if (needsVertical && !IsNone(verticalScrollbar)) {
            // The bar stands to the right of the narrowed clip, past the margin that was taken off
            // together with its width, and is as high as the clip, so it ends above a horizontal
            // bar.
            const Rect bar(clip.x + clip.width + float(verticalScrollbar->get_margin()->get_left()), clip.y,
                           verticalScrollbar->get_fixedWidth(), clip.height);
            scrollPosition.y = VerticalScrollbar(bar, scrollPosition.y, clip.height, 0.0f, viewRect.height, verticalScrollbar);
        } else {
            RequestScrollbarIds();
            scrollPosition.y = IsNone(verticalScrollbar)
                                   ? ClampScroll(scrollPosition.y, std::max(viewRect.height - position.height, 0.0f)) : 0.0f;
        }
    }
    // Contents at the view rectangle's corner land on the clip's corner when the scroll is 0.
    // Whole pixels keep text and images from falling between pixels; a scroll of 12.4 shifts by
    // -12. Only the drawing is rounded, the returned position keeps its fraction.
    const Vector2 offset(Mathf::Round(-scrollPosition.x - viewRect.x), Mathf::Round(-scrollPosition.y - viewRect.y));
    GUIClip::Push(clip, offset, Vector2(0.0f, 0.0f), false);
    return scrollPosition;
}

void GUI::EndScrollView() { EndScrollView(true); }
void GUI::EndScrollView(bool handleScrollWheel) {
    using namespace ORVEX_FILE_ID;
    // The record is taken before it is popped, since the wheel handling below still needs it. The
    // clip and the record come off in the reverse order of BeginScrollView.
    const ScriptRef<ScrollViewRecord> record = script_cast<ScrollViewRecord>(ScrollViewStates().Peek());
    GUIUtility::CheckGUIPass();
    GUIClip::Pop();
    ScrollViewStates().Pop();
    const ScriptRef<Event> current = Event::get_current();
    // The clip is already gone here, so the pointer is compared with the position in the
    // coordinates the view was placed in.
    if (!handleScrollWheel || current->get_type() != kScrollWheel || !record->position.Contains(current->get_mousePosition())) return;
    const Vector2 delta = current->get_delta();
    Vector2& scroll = record->scrollPosition;
    // Scrolling stops where the last part becomes visible. With contents of 500 and a visible 200,
    // a scroll of 290 and a delta of 3 give 290 + 60 = 350, held at 300.
    scroll.x = Mathf::Clamp(scroll.x + delta.x * kWheelScrollPixels, 0.0f, record->viewRect.width - record->visibleRect.width);
    scroll.y = Mathf::Clamp(scroll.y + delta.y * kWheelScrollPixels, 0.0f, record->viewRect.height - record->visibleRect.height);
    // The caller's position cannot be reached from here, so the flag tells the next
    // BeginScrollView to use the record's.
    record->apply = true;
    // Nested views end from the inside out. Using the event stops the enclosing view, which ends
    // later, from scrolling on the same turn.
    current->Use();
}

ScriptRef<ScrollViewRecord> GUI::GetInnermostScrollView() {
    System::Stack<ScriptRef<ScriptObject>>& states = ScrollViewStates();
    // Outside any scroll view the result is null; the count is tested first because Peek on an
    // empty stack raises.
    return states.get_Count() == 0 ? nullptr : script_cast<ScrollViewRecord>(states.Peek());
}
void GUI::ScrollTo(Rect position) {
    // Without an open scroll view the request is silently dropped.
    if (const ScriptRef<ScrollViewRecord> record = GetInnermostScrollView()) record->ScrollTo(position);
}
bool GUI::ScrollTowards(Rect position, float maxDelta) {
    const ScriptRef<ScrollViewRecord> record = GetInnermostScrollView();
    // False is also the answer when no scroll view is open, so it does not by itself show that the
    // target is in view.
    return record ? record->ScrollTowards(position, maxDelta) : false;
}

// Drops the records of views that were begun and not ended. The clip stack is not touched.
void GUI::CloseScrollViews() { ScrollViewStates().Clear(); }

System::Stack<ScriptRef<ScriptObject>>& GUI::ScrollViewStates() {
    // Created on first use and then kept, so callers may hold the returned reference within a
    // call. Other code should come through here and not read the static, which can still be null.
    if (!s_ScrollViewStates) s_ScrollViewStates = New<System::Stack<ScriptRef<ScriptObject>>>();
    return *s_ScrollViewStates;
}

// ---- Text fields, text areas and password fields ----

GUI::StringRef GUI::TextField(Rect position, const StringRef& text) { return TextField(position, text, -1, get_skin()->get_textField()); }
GUI::StringRef GUI::TextField(Rect position, const StringRef& text, int32_t maxLength) {
    // A maximum of -1, used by the forms without one, means no limit, because CutToMaxLength
    // leaves the text alone for negative values.
    return TextField(position, text, maxLength, get_skin()->get_textField());
}
GUI::StringRef GUI::TextField(Rect position, const StringRef& text, const StyleRef& style) { return TextField(position, text, -1, style); }
GUI::StringRef GUI::TextField(Rect position, const StringRef& text, int32_t maxLength, const StyleRef& style) {
    return ORVEX_FILE_ID::EditText(position, GUIContent::Temp(text), false, maxLength, style);
}
GUI::StringRef GUI::TextField(Rect position, const ContentRef& content, int32_t maxLength, const StyleRef& style) {
    // Text and image are put into temporary content, because editing writes into the content it is
    // given; the caller's own object stays as it was and the new text is only returned.
    return ORVEX_FILE_ID::EditText(position, GUIContent::Temp(content->get_text(), content->get_image()), false, maxLength, style);
}
GUI::StringRef GUI::TextArea(Rect position, const StringRef& text) { return TextArea(position, text, -1, get_skin()->get_textArea()); }
GUI::StringRef GUI::TextArea(Rect position, const StringRef& text, int32_t maxLength) {
    return TextArea(position, text, maxLength, get_skin()->get_textArea());
}
GUI::StringRef GUI::TextArea(Rect position, const StringRef& text, const StyleRef& style) { return TextArea(position, text, -1, style); }
GUI::StringRef GUI::TextArea(Rect position, const StringRef& text, int32_t maxLength, const StyleRef& style) {
    // A text area is the same editor with the multiline flag set; everything else is shared with
    // the text field.
    return ORVEX_FILE_ID::EditText(position, GUIContent::Temp(text), true, maxLength, style);
}

GUI::StringRef GUI::PasswordField(Rect position, const StringRef& password, char16_t maskChar) {
    return PasswordField(position, password, maskChar, -1, get_skin()->get_textField());
}
GUI::StringRef GUI::PasswordField(Rect position, const StringRef& password, char16_t maskChar, int32_t maxLength) {
    return PasswordField(position, password, maskChar, maxLength, get_skin()->get_textField());
}
GUI::StringRef GUI::PasswordField(Rect position, const StringRef& password, char16_t maskChar, const StyleRef& style) {
    return PasswordField(position, password, maskChar, -1, style);
}
GUI::StringRef GUI::PasswordField(Rect position, const StringRef& password, char16_t maskChar, int32_t maxLength,
                                  const StyleRef& style) {
    // What is shown may be mask characters or the real password, depending on the event, so this
    // text must not be returned without checking for a change.
    const ContentRef shown = GUIContent::Temp(MaskedPasswordText(password, maskChar));
    // The shared changed flag is borrowed to learn whether this field changed. It is cleared for
    // the call and afterwards merged with the old value: if an earlier control had set it and this
    // field did nothing, it ends up true again.
    const bool wasChanged = get_changed();
    set_changed(false);
    const int32_t id = GUIUtility::GetControlID(FocusType::Keyboard);
    // The real password travels separately as the secure text, which also marks the field as one
    // to mask.
    DoTextField(position, id, shown, false, maxLength, style, password, maskChar);
    // Without a change the original password goes back, since the shown text may consist of masks
    // only.
    const StringRef result = get_changed() ? shown->get_text() : password;
    set_changed(get_changed() || wasChanged);
    return result;
}

void GUI::DoTextField(Rect position, int32_t id, const ContentRef& content, bool multiline, int32_t maxLength, const StyleRef& style,
                      const StringRef& secureText, char16_t maskChar) {
    using namespace ORVEX_FILE_ID;
    // The limit is applied before anything else, so the editor and the result agree on the
    // shortened text. A plain field returns text that was too long already cut, even if nobody
    // typed.
    content->set_text(CutToMaxLength(content->get_text(), maxLength));
    GUIUtility::CheckGUIPass();
    // The editor is found by control ID and lives on between calls, keeping what the call's
    // arguments cannot, such as the open keyboard. If the field's ID changed, it would get a
    // different editor.
    const ScriptRef<TextEditor> editor = script_cast<TextEditor>(GUIUtility::GetStateObject(TypeOfClass<TextEditor>(), id));
    // Everything the caller decides is written into the editor afresh on each call, since text,
    // rectangle, style or line mode may differ from last time. This has to come before
    // SyncFocusAndClamp, which works on the new values.
    editor->content->set_text(content->get_text());
    editor->StoreUndo();
    editor->fieldRect = position;
    editor->style = style;
    editor->isMultiLine = multiline;
    editor->fieldControlID = id;
    editor->SyncFocusAndClamp();
    // The view is updated only for the field with keyboard focus, and not in the layout event.
    if (GUIUtility::get_keyboardControl() == id && Event::get_current()->get_type() != kLayout) editor->UpdateViewIfStale();
    HandleTouchScreenTextField(position, id, content, multiline, maxLength, style, secureText, maskChar, editor);
}

void GUI::HandleTouchScreenTextField(Rect position, int32_t id, const ContentRef& content, bool multiline, int32_t maxLength,
                                     const StyleRef& style, const StringRef& secureText, char16_t maskChar,
                                     const ScriptRef<TextEditor>& editor) {
    using namespace ORVEX_FILE_ID;
    // A press opens the keyboard, repaints copy its text into the field, and the repaint that
    // finds it done reports the change. Typing arrives through the keyboard object, so no key
    // events are handled here.
    const ScriptRef<Event> current = Event::get_current();
    switch (current->GetTypeForControl(id)) {
        case kMouseDown: {
            // A press elsewhere is left unused for other controls, and this field keeps its
            // keyboard for now.
            if (!position.Contains(current->get_mousePosition())) return;
            GUIUtility::set_hotControl(id);
            // Another field was edited before: its editor lets go of the keyboard, so that two
            // fields do not copy text from one at the same time. The value -1 means that no field
            // has been pressed yet. The static is kept on release, since the keyboard outlives the
            // press.
            if (s_HotTextFieldId != -1 && s_HotTextFieldId != id)
                script_cast<TextEditor>(GUIUtility::GetStateObject(TypeOfClass<TextEditor>(), s_HotTextFieldId))->touchKeyboard = nullptr;
            s_HotTextFieldId = id;
            if (GUIUtility::get_keyboardControl() != id) GUIUtility::set_keyboardControl(id);
            // On a press the content of a password field already holds masks, so the keyboard must
            // be opened with the secure text or the user would edit the mask characters.
            const StringRef opening = secureText ? secureText : content->get_text();
            editor->touchKeyboard = TouchScreenKeyboard::Open(opening, KeyboardKind(0), true, multiline, bool(secureText));
            current->Use();
            return;
        }
        case kMouseUp:
            // The field takes the mouse on a press and, like every control, lets go of it here.
            if (GUIUtility::get_hotControl() != id) return;
            // Only the mouse is let go; keyboard control and the open keyboard stay with the
            // field.
            GUIUtility::set_hotControl(0);
            current->Use();
            return;
        case kRepaint: {
            if (const ScriptRef<TouchScreenKeyboard> keyboard = editor->touchKeyboard) {
                // The text is fetched on repaint only and cut again, because what was typed on the
                // keyboard may be longer than the field allows.
                content->set_text(CutToMaxLength(keyboard->get_text(), maxLength));
                // The change is reported once, when input is finished. Until then a text field
                // already returns the text typed so far, while a password field keeps returning
                // the old password, as its result depends on the changed flag.
                if (keyboard->get_done()) {
                    editor->touchKeyboard = nullptr;
                    set_changed(true);
                }
            }
            // The masks are put in for the drawing only. The text is restored right after, because
            // the callers read their result from this same content.
            const StringRef kept = content->get_text();
            if (secureText) content->set_text(MaskedPasswordText(kept, maskChar));
            style->Draw(position, content, id, false);
            content->set_text(kept);
            return;
        }
        default: return;
    }
}

GUI::StringRef GUI::MaskedPasswordText(const StringRef& password, char16_t mask) {
    using namespace ORVEX_FILE_ID;
    const int32_t type = Event::get_current()->get_type();
    // Masking is limited to the events in which the text may be seen; in others the real text goes
    // through, so that the editor works on it.
    if (type != kRepaint && type != kMouseDown) return password;
    // One mask per UTF-16 unit: "abc" with '*' gives "***", and a character stored as a surrogate
    // pair shows as two masks.
    return System::String::New(mask, password->GetLength());
}

// ---- Windows and focus ----

Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text) {
    return Window(id, clientRect, func, GUIContent::Temp(text), get_skin()->get_window());
}
Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image) {
    return Window(id, clientRect, func, GUIContent::Temp(image), get_skin()->get_window());
}
Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content) {
    return Window(id, clientRect, func, content, get_skin()->get_window());
}
Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text, const StyleRef& style) {
    return Window(id, clientRect, func, GUIContent::Temp(text), style);
}
Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image, const StyleRef& style) {
    return Window(id, clientRect, func, GUIContent::Temp(image), style);
}
Rect GUI::Window(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& title, const StyleRef& style) {
    // The forms meet here and pass on the current skin, because CallWindowDelegate installs a skin
    // of its own around the window function. Unlike the other controls, a window may come without
    // a style: no null check is made, and the delegate call falls back to none.
    return DoWindow(id, clientRect, func, title, style, get_skin(), true);
}

Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text) {
    return ModalWindow(id, clientRect, func, GUIContent::Temp(text), get_skin()->get_window());
}
Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image) {
    return ModalWindow(id, clientRect, func, GUIContent::Temp(image), get_skin()->get_window());
}
Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content) {
    return ModalWindow(id, clientRect, func, content, get_skin()->get_window());
}
Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const StringRef& text, const StyleRef& style) {
    return ModalWindow(id, clientRect, func, GUIContent::Temp(text), style);
}
Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const TextureRef& image, const StyleRef& style) {
    return ModalWindow(id, clientRect, func, GUIContent::Temp(image), style);
}
Rect GUI::ModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content, const StyleRef& style) {
    // The same path as a normal window, but through its own native call, which takes no flag for
    // forcing the rectangle during layout.
    return DoModalWindow(id, clientRect, func, content, style, get_skin());
}

Rect GUI::DoWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& title, const StyleRef& style,
                   const SkinRef& skin, bool forceRectOnLayout) {
    // The native side receives the address of a local copy, so the caller's rectangle does not
    // change; the window's rectangle comes back only as the return value.
    return ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DoWindow",
                       Rect(int32_t, Rect*, ScriptObject*, ScriptObject*, ScriptObject*, ScriptObject*, bool))(
        id, &clientRect, func.Object(), title.Object(), style.Object(), skin.Object(), forceRectOnLayout);
}
Rect GUI::DoModalWindow(int32_t id, Rect clientRect, const WindowFunctionRef& func, const ContentRef& content, const StyleRef& style,
                        const SkinRef& skin) {
    // Objects cross as raw handles in the order of the signature. Four of the parameters have the
    // same type there, so swapping two would not be caught by the compiler.
    return ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DoModalWindow",
                       Rect(int32_t, Rect*, ScriptObject*, ScriptObject*, ScriptObject*, ScriptObject*))(
        id, &clientRect, func.Object(), content.Object(), style.Object(), skin.Object());
}

// A window without a style lays out in GUIStyle.none.
void GUI::CallWindowDelegate(const WindowFunctionRef& func, int32_t id, const SkinRef& skin, int32_t forceRect, float width,
                             float height, const StyleRef& style) {
    using namespace ORVEX_FILE_ID;
    // The window's own layout cache is selected by its ID first, so the automatic layout calls
    // below and in the window function work on that cache and not on the surrounding one.
    GUILayoutUtility::SelectCache(id, true);
    const SkinRef kept = s_Skin;
    // Read once, before the window function runs. The function may change the event's type, and
    // the layout begun here must still be finished afterwards.
    const bool layout = Event::get_current()->get_type() == kLayout;
    if (layout) {
        GUILayoutUtility::Params forced;
        // A forced rectangle becomes two layout parameters that fix width and height. Otherwise
        // the list stays null and the layout is free to choose the size.
        if (forceRect != 0) {
            forced = ScriptArrayOf<ScriptRef<GUILayoutParam>>::Create(2);
            forced->Set(0, GUIAutoLayout::FixedWidth(width));
            forced->Set(1, GUIAutoLayout::FixedHeight(height));
        }
        // Begun before the function runs, so that its layout calls have a block to add themselves
        // to; LayoutScreen works the sizes out once they are all there.
        GUILayoutUtility::BeginWindowLayout(id, style ? style : GUIStyle::get_none(), forced);
    }
    // Goes through the setter, so a null skin becomes the default one and the skin is made current
    // as well as stored.
    set_skin(skin);
    // DynamicInvoke takes pointers to the arguments, here the window function's single ID. The
    // array and the value live on this stack frame, long enough for the call.
    void* args[] = {&id};
    func->DynamicInvoke(args);
    if (layout) GUILayoutUtility::LayoutScreen();
    // Brings back the caller's skin, again through the setter, so a change made by the window
    // function does not leak out.
    set_skin(kept);
}

void GUI::DragWindow(Rect dragRect) { ORVEX_ICALL("OrvexEngine.GUI::INTERNAL_CALL_DragWindow", void(Rect*))(&dragRect); }
// A square of 10000 from the window's corner stands for the whole window, so any window up to that
// size can be dragged by every point.
void GUI::DragWindow() { DragWindow(Rect(0.0f, 0.0f, 10000.0f, 10000.0f)); }

// The two arguments are ignored; they remain because the registered signature has them.
void GUI::BeginWindows(int32_t, int32_t) {
    // Saved before and restored after the native call, so that layout calls around the windows
    // carry on with the blocks they had. Without it they would go on in blocks left by a window.
    const ORVEX_FILE_ID::LayoutCacheFields cache = ORVEX_FILE_ID::LayoutCacheFields::Save();
    const Matrix4x4 matrix = GUIClip::GetMatrix();
    ORVEX_ICALL("OrvexEngine.GUI::Internal_BeginWindows", void())();
    // The matrix is put back too, so controls after this call are not drawn with one that a window
    // set.
    GUIClip::SetMatrix(matrix);
    cache.Restore();
}
void GUI::EndWindows() {
    // The same protection of the layout cache as in BeginWindows; the matrix is not saved on this
    // side.
    const ORVEX_FILE_ID::LayoutCacheFields cache = ORVEX_FILE_ID::LayoutCacheFields::Save();
    ORVEX_ICALL("OrvexEngine.GUI::Internal_EndWindows", void())();
    cache.Restore();
}

// Window order and focus are kept by the native side, keyed by the same IDs that scripts pass to
// Window; these calls only hand the ID on.
void GUI::BringWindowToFront(int32_t windowID) { ORVEX_ICALL("OrvexEngine.GUI::BringWindowToFront", void(int32_t))(windowID); }
void GUI::BringWindowToBack(int32_t windowID) { ORVEX_ICALL("OrvexEngine.GUI::BringWindowToBack", void(int32_t))(windowID); }
void GUI::FocusWindow(int32_t windowID) { ORVEX_ICALL("OrvexEngine.GUI::FocusWindow", void(int32_t))(windowID); }
void GUI::UnfocusWindow() { ORVEX_ICALL("OrvexEngine.GUI::UnfocusWindow", void())(); }
// Names connect controls with focus: a name set here is what FocusControl takes and
// GetNameOfFocusedControl gives back, so it has to be set just before the control it is meant for.
void GUI::SetNextControlName(const StringRef& name) {
    ORVEX_ICALL("OrvexEngine.GUI::SetNextControlName", void(ScriptString*))(name.Get());
}
GUI::StringRef GUI::GetNameOfFocusedControl() {
    return StringRef::FromObject(ORVEX_ICALL("OrvexEngine.GUI::GetNameOfFocusedControl", ScriptString*())());
}
void GUI::FocusControl(const StringRef& name) { ORVEX_ICALL("OrvexEngine.GUI::FocusControl", void(ScriptString*))(name.Get()); }

}  // namespace OrvexEngine

// Makes the class known to the script runtime. The short aliases only keep the overload signatures
// readable; each must match the C++ parameter type exactly, or the overload cannot be picked. The
// strings in braces are the parameter names the runtime sees. They are independent of the C++
// names and differ in places, such as "horiz" for horizontal, so renaming a C++ parameter does not
// rename them.
ORVEX_REGISTER(OrvexEngine::GUI, kEngineImage, "OrvexEngine", "GUI") {
    using namespace OrvexEngine;
    using S = const GUI::StringRef&;
    using T = const GUI::TextureRef&;
    using C = const GUI::ContentRef&;
    using St = const GUI::StyleRef&;
    using Ts = const GUI::Texts&;
    using Is = const GUI::Images&;
    using Cs = const GUI::Contents&;
    using W = const GUI::WindowFunctionRef&;
    // The statics that hold state between calls are registered as private fields. Properties
    // without a setter, such as mouseTooltip, give kNoAccessor in its place. A new overload needs
    // its own entry here, with one name per parameter, before scripts can find it.
    c.field(ORVEX_FIELD(Private, s_ScrollStepSize)).field(ORVEX_FIELD(Private, s_HotTextFieldId))
     .field(ORVEX_FIELD(Private, s_ActiveScrollbarId)).field(ORVEX_FIELD(Private, s_TroughClickSide))
     .field(ORVEX_FIELD(Private, s_RepeatStepTime))
     .field(ORVEX_FIELD(Private, s_Skin)).field(ORVEX_FIELD(Private, s_ScrollViewStates))
     .property("skin", ORVEX_STATIC_METHOD(Public, get_skin), ORVEX_STATIC_METHOD(Public, set_skin))
     .property("matrix", ORVEX_STATIC_METHOD(Public, get_matrix), ORVEX_STATIC_METHOD(Public, set_matrix))
     .property("color", ORVEX_STATIC_METHOD(Public, get_color), ORVEX_STATIC_METHOD(Public, set_color))
     .property("backgroundColor", ORVEX_STATIC_METHOD(Public, get_backgroundColor), ORVEX_STATIC_METHOD(Public, set_backgroundColor))
     .property("contentColor", ORVEX_STATIC_METHOD(Public, get_contentColor), ORVEX_STATIC_METHOD(Public, set_contentColor))
     .property("changed", ORVEX_STATIC_METHOD(Public, get_changed), ORVEX_STATIC_METHOD(Public, set_changed))
     .property("enabled", ORVEX_STATIC_METHOD(Public, get_enabled), ORVEX_STATIC_METHOD(Public, set_enabled))
     .property("depth", ORVEX_STATIC_METHOD(Public, get_depth), ORVEX_STATIC_METHOD(Public, set_depth))
     .property("tooltip", ORVEX_STATIC_METHOD(Public, get_tooltip), ORVEX_STATIC_METHOD(Public, set_tooltip))
     .property("mouseTooltip", ORVEX_STATIC_METHOD(Internal, get_mouseTooltip), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, C)), {"position", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, T, St)), {"position", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(Rect, C, St)), {"position", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, C)), {"position", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, T, St)), {"position", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Box, void(Rect, C, St)), {"position", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, C)), {"position", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, T, St)), {"position", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Button, bool(Rect, C, St)), {"position", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, C)), {"position", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, T, St)), {"position", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RepeatButton, bool(Rect, C, St)), {"position", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, S)), {"position", "value", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, T)), {"position", "value", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, C)), {"position", "value", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, S, St)), {"position", "value", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, T, St)), {"position", "value", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, bool, C, St)), {"position", "value", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toggle, bool(Rect, int32_t, bool, C, St)), {"position", "id", "value", "content", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTexture, void(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTexture, void(Rect, T, ScaleMode)), {"position", "image", "scaleMode"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTexture, void(Rect, T, ScaleMode, bool)), {"position", "image", "scaleMode", "alphaBlend"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTexture, void(Rect, T, ScaleMode, bool, float)),
             {"position", "image", "scaleMode", "alphaBlend", "imageAspect"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTextureWithTexCoords, void(Rect, T, Rect)), {"position", "image", "texCoords"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawTextureWithTexCoords, void(Rect, T, Rect, bool)),
             {"position", "image", "texCoords", "alphaBlend"})
     .method(ORVEX_STATIC_METHOD(Internal, CalculateScaledTextureRects), {"position", "scaleMode", "imageAspect", "outScreenRect", "outSourceRect"})
     .property("blendMaterial", ORVEX_STATIC_METHOD(Private, get_blendMaterial), kNoAccessor)
     .property("blitMaterial", ORVEX_STATIC_METHOD(Private, get_blitMaterial), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, InitializeGUIClipTexture))
     .method(ORVEX_STATIC_OVERLOAD(Public, HorizontalSlider, float(Rect, float, float, float)), {"position", "value", "leftValue", "rightValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, HorizontalSlider, float(Rect, float, float, float, St, St)),
             {"position", "value", "leftValue", "rightValue", "slider", "thumb"})
     .method(ORVEX_STATIC_OVERLOAD(Public, VerticalSlider, float(Rect, float, float, float)), {"position", "value", "topValue", "bottomValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, VerticalSlider, float(Rect, float, float, float, St, St)),
             {"position", "value", "topValue", "bottomValue", "slider", "thumb"})
     .method(ORVEX_STATIC_METHOD(Internal, DoSlider), {"position", "value", "size", "start", "end", "slider", "thumb", "horiz", "id"})
     .method(ORVEX_STATIC_OVERLOAD(Public, HorizontalScrollbar, float(Rect, float, float, float, float)),
             {"position", "value", "size", "leftValue", "rightValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, HorizontalScrollbar, float(Rect, float, float, float, float, St)),
             {"position", "value", "size", "leftValue", "rightValue", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, VerticalScrollbar, float(Rect, float, float, float, float)),
             {"position", "value", "size", "topValue", "bottomValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, VerticalScrollbar, float(Rect, float, float, float, float, St)),
             {"position", "value", "size", "topValue", "bottomValue", "style"})
     .method(ORVEX_STATIC_METHOD(Internal, DoScrollbar),
             {"position", "value", "size", "leftValue", "rightValue", "slider", "thumb", "leftButton", "rightButton", "horiz"})
     .method(ORVEX_STATIC_METHOD(Internal, ScrollbarStepButton), {"scrollerID", "rect", "style"})
     .property("usePageScrollbars", ORVEX_STATIC_METHOD(Internal, get_usePageScrollbars), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Internal, InternalRepaintEditorWindow))
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Ts)), {"position", "selected", "texts"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Is)), {"position", "selected", "images"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Cs)), {"position", "selected", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Ts, St)), {"position", "selected", "texts", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Is, St)), {"position", "selected", "images", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Toolbar, int32_t(Rect, int32_t, Cs, St)), {"position", "selected", "contents", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Ts, int32_t)), {"position", "selected", "texts", "xCount"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Is, int32_t)), {"position", "selected", "images", "xCount"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Cs, int32_t)), {"position", "selected", "content", "xCount"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Ts, int32_t, St)),
             {"position", "selected", "texts", "xCount", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Is, int32_t, St)),
             {"position", "selected", "images", "xCount", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SelectionGrid, int32_t(Rect, int32_t, Cs, int32_t, St)),
             {"position", "selected", "contents", "xCount", "style"})
     .method(ORVEX_STATIC_METHOD(Private, DoButtonGrid),
             {"position", "selected", "contents", "xCount", "style", "firstStyle", "midStyle", "lastStyle"})
     .method(ORVEX_STATIC_METHOD(Internal, FindSegmentStyles), {"style", "firstStyle", "midStyle", "lastStyle", "first", "mid", "last"})
     .method(ORVEX_STATIC_METHOD(Private, CalcGridHorizontalSpacing), {"xCount", "style", "firstStyle", "midStyle", "lastStyle"})
     .method(ORVEX_STATIC_METHOD(Private, CalcButtonRects),
             {"position", "count", "xCount", "elemWidth", "elemHeight", "style", "firstStyle", "midStyle", "lastStyle", "addBorders"})
     .method(ORVEX_STATIC_METHOD(Private, GetButtonAtPoint), {"buttonRects", "mousePos", "findNearest"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect)), {"position"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, T)), {"position", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, C)), {"position", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, St)), {"position", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, T, St)), {"position", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginGroup, void(Rect, C, St)), {"position", "content", "style"})
     .method(ORVEX_STATIC_METHOD(Public, EndGroup))
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Rect, Vector2, Rect)), {"position", "scrollPosition", "viewRect"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Rect, Vector2, Rect, bool, bool)),
             {"position", "scrollPosition", "viewRect", "alwaysShowHorizontal", "alwaysShowVertical"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Rect, Vector2, Rect, St, St)),
             {"position", "scrollPosition", "viewRect", "horizontalScrollbar", "verticalScrollbar"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Rect, Vector2, Rect, bool, bool, St, St)),
             {"position", "scrollPosition", "viewRect", "alwaysShowHorizontal", "alwaysShowVertical", "horizontalScrollbar", "verticalScrollbar"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Rect, Vector2, Rect, bool, bool, St, St, St)),
             {"position", "scrollPosition", "viewRect", "alwaysShowHorizontal", "alwaysShowVertical", "horizontalScrollbar", "verticalScrollbar",
              "background"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EndScrollView, void()))
     .method(ORVEX_STATIC_OVERLOAD(Public, EndScrollView, void(bool)), {"handleScrollWheel"})
     .method(ORVEX_STATIC_METHOD(Internal, GetInnermostScrollView))
     .method(ORVEX_STATIC_METHOD(Public, ScrollTo), {"position"})
     .method(ORVEX_STATIC_METHOD(Internal, ScrollTowards), {"position", "maxDelta"})
     .method(ORVEX_STATIC_METHOD(Private, DoLabel), {"position", "content", "style"})
     .method(ORVEX_STATIC_METHOD(Private, DoButton), {"position", "content", "style"})
     .method(ORVEX_STATIC_METHOD(Internal, DoRepeatButton), {"position", "content", "style", "focusType"})
     .method(ORVEX_STATIC_METHOD(Internal, DoToggle), {"position", "id", "value", "content", "style"})
     // Text fields, text areas and password fields.
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUI::StringRef(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUI::StringRef(Rect, S, int32_t)), {"position", "text", "maxLength"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUI::StringRef(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUI::StringRef(Rect, S, int32_t, St)), {"position", "text", "maxLength", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUI::StringRef(Rect, C, int32_t, St)), {"position", "content", "maxLength", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextArea, GUI::StringRef(Rect, S)), {"position", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextArea, GUI::StringRef(Rect, S, int32_t)), {"position", "text", "maxLength"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextArea, GUI::StringRef(Rect, S, St)), {"position", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextArea, GUI::StringRef(Rect, S, int32_t, St)), {"position", "text", "maxLength", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PasswordField, GUI::StringRef(Rect, S, char16_t)), {"position", "password", "maskChar"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PasswordField, GUI::StringRef(Rect, S, char16_t, int32_t)),
             {"position", "password", "maskChar", "maxLength"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PasswordField, GUI::StringRef(Rect, S, char16_t, St)),
             {"position", "password", "maskChar", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PasswordField, GUI::StringRef(Rect, S, char16_t, int32_t, St)),
             {"position", "password", "maskChar", "maxLength", "style"})
     .method(ORVEX_STATIC_METHOD(Internal, DoTextField),
             {"position", "id", "content", "multiline", "maxLength", "style", "secureText", "maskChar"})
     .method(ORVEX_STATIC_METHOD(Private, HandleTouchScreenTextField),
             {"position", "id", "content", "multiline", "maxLength", "style", "secureText", "maskChar", "editor"})
     .method(ORVEX_STATIC_METHOD(Internal, MaskedPasswordText), {"password", "maskChar"})
     // Windows and focus.
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, S)), {"id", "clientRect", "func", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, T)), {"id", "clientRect", "func", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, C)), {"id", "clientRect", "func", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, S, St)), {"id", "clientRect", "func", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, T, St)), {"id", "clientRect", "func", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Window, Rect(int32_t, Rect, W, C, St)), {"id", "clientRect", "func", "title", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, S)), {"id", "clientRect", "func", "text"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, T)), {"id", "clientRect", "func", "image"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, C)), {"id", "clientRect", "func", "content"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, S, St)), {"id", "clientRect", "func", "text", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, T, St)), {"id", "clientRect", "func", "image", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ModalWindow, Rect(int32_t, Rect, W, C, St)), {"id", "clientRect", "func", "content", "style"})
     .method(ORVEX_STATIC_METHOD(Internal, DoWindow), {"id", "clientRect", "func", "title", "style", "skin", "forceRectOnLayout"})
     .method(ORVEX_STATIC_METHOD(Private, DoModalWindow), {"id", "clientRect", "func", "content", "style", "skin"})
     .method(ORVEX_STATIC_METHOD(Internal, CallWindowDelegate), {"func", "id", "skin", "forceRect", "width", "height", "style"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DragWindow, void(Rect)), {"position"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DragWindow, void()))
     .method(ORVEX_STATIC_METHOD(Internal, BeginWindows), {"skinMode", "editorWindowInstanceID"})
     .method(ORVEX_STATIC_METHOD(Internal, EndWindows))
     .method(ORVEX_STATIC_METHOD(Public, BringWindowToFront), {"windowID"})
     .method(ORVEX_STATIC_METHOD(Public, BringWindowToBack), {"windowID"})
     .method(ORVEX_STATIC_METHOD(Public, FocusWindow), {"windowID"})
     .method(ORVEX_STATIC_METHOD(Public, UnfocusWindow))
     .method(ORVEX_STATIC_METHOD(Public, SetNextControlName), {"name"})
     .method(ORVEX_STATIC_METHOD(Public, GetNameOfFocusedControl))
     .method(ORVEX_STATIC_METHOD(Public, FocusControl), {"name"});
}

ORVEX_REGISTER(OrvexEngine::GUI::WindowFunction, kEngineImage, "", "WindowFunction") {
    // Ties the delegate type to GUI as a nested type. It is the type of the window functions that
    // CallWindowDelegate invokes with the window's ID as their only argument.
    c.nestedIn<OrvexEngine::GUI>();
}
