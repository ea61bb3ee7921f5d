/*
 * Gives controls their rectangles from the automatic layout: a public control takes its style from
 * the current skin, wraps its text in GUIContent::Temp and passes both to a Do method, which asks
 * GUILayoutUtility for a rectangle and draws in it. A Begin method opens a layout block that holds
 * what follows until the matching End, so the calls must nest. Areas and scroll views also open a
 * GUI group or view, and their End closes both. The class holds no state; the open blocks belong
 * to GUILayoutUtility, so a layout event and the events after it need the same calls in the same
 * order.
 */
#include "Managed/OrvexEngine/GUIAutoLayout.h"

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutScrollBlock.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/WindowLayouter.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// A flexible space outweighs every ordinary stretching control beside it.
constexpr int32_t kFlexibleWeight = 10000;

// BeginArea and BeginScrollView write their block's settings only while this is true; on other
// events they use the block as it stands.
bool IsLayout() { return Event::get_current()->get_type() == int32_t(EventType::Layout); }
// Compares object identity, not looks: a separate style with the same settings as the none style
// still counts as a real style and gets a box.
bool IsNone(const ScriptRef<GUIStyle>& style) { return style.Object() == GUIStyle::get_none().Object(); }
bool IsNone(const ScriptRef<GUIContent>& content) { return content.Object() == GUIContent::get_none().Object(); }

GUIAutoLayout::Params One(const GUIAutoLayout::ParamRef& parameter) {
    const GUIAutoLayout::Params parameters = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    parameters->Set(0, parameter);
    return parameters;
}

bool WorkingBlockIsVertical() { return GUILayoutUtility::Current().topBlock->isVertical; }

// The direction is written on each event, not just on layout, because Space and FlexibleSpace read
// it from the working block whenever they run.
ScriptRef<GUILayoutBlock> OpenBlock(const ScriptRef<GUIStyle>& style, const GUIAutoLayout::Params& parameters, bool vertical) {
    const ScriptRef<GUILayoutBlock> block = GUILayoutUtility::BeginLayoutBlock(style, parameters, TypeOfClass<GUILayoutBlock>());
    block->isVertical = vertical;
    return block;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// Temp returns one shared object, so the content is good only until the next Temp call with a
// text. DoLabel uses it up at once.
void GUIAutoLayout::Label(const StringRef& text, const Params& parameters) {
    DoLabel(GUIContent::Temp(text), GUI::get_skin()->get_label(), parameters);
}
void GUIAutoLayout::Label(const StringRef& text, const StyleRef& style, const Params& parameters) {
    DoLabel(GUIContent::Temp(text), style, parameters);
}
bool GUIAutoLayout::Button(const StringRef& text, const Params& parameters) {
    return DoButton(GUIContent::Temp(text), GUI::get_skin()->get_button(), parameters);
}
bool GUIAutoLayout::Toggle(bool value, const StringRef& text, const Params& parameters) {
    return DoToggle(value, GUIContent::Temp(text), GUI::get_skin()->get_toggle(), parameters);
}
// -1 fills maxLength when the caller gives none. The flag after it is multiline, which TextArea
// sets to true.
GUIAutoLayout::StringRef GUIAutoLayout::TextField(const StringRef& text, const Params& parameters) {
    return DoTextField(text, -1, false, GUI::get_skin()->get_textField(), parameters);
}
GUIAutoLayout::StringRef GUIAutoLayout::TextField(const StringRef& text, int32_t maxLength, const Params& parameters) {
    return DoTextField(text, maxLength, false, GUI::get_skin()->get_textField(), parameters);
}
GUIAutoLayout::StringRef GUIAutoLayout::TextArea(const StringRef& text, const Params& parameters) {
    return DoTextField(text, -1, true, GUI::get_skin()->get_textArea(), parameters);
}
float GUIAutoLayout::Slider(float value, float start, float end, const Params& parameters) {
    const ScriptRef<GUISkin> skin = GUI::get_skin();
    return DoHorizontalSlider(value, start, end, skin->get_horizontalSlider(), skin->get_horizontalSliderThumb(), parameters);
}

// GetRect and the drawing call get the same content and style, so that the rectangle fits what is
// drawn. DoButton and DoToggle follow the same pattern.
void GUIAutoLayout::DoLabel(const ContentRef& content, const StyleRef& style, const Params& parameters) {
    GUI::Label(GUILayoutUtility::GetRect(content, style, parameters), content, style);
}
bool GUIAutoLayout::DoButton(const ContentRef& content, const StyleRef& style, const Params& parameters) {
    return GUI::Button(GUILayoutUtility::GetRect(content, style, parameters), content, style);
}
bool GUIAutoLayout::DoToggle(bool value, const ContentRef& content, const StyleRef& style, const Params& parameters) {
    return GUI::Toggle(GUILayoutUtility::GetRect(content, style, parameters), value, content, style);
}
GUIAutoLayout::StringRef GUIAutoLayout::DoTextField(const StringRef& text, int32_t maxLength, bool multiline, const StyleRef& style,
                                                    const Params& parameters) {
    // Comes before the rectangle because focus decides which text is measured. IDs depend on call
    // order, so this must run on every event, focused or not.
    const int32_t id = GUIUtility::GetControlID(FocusType::Keyboard);
    const bool focused = GUIUtility::get_keyboardControl() == id;
    // Adding the composition lets the field make room for characters still being composed: text
    // "ab" with composition "c" is measured as "abc".
    ContentRef content = GUIContent::Temp(focused ? System::String::Concat(text, Input::get_compositionString()) : text);
    const Rect position = GUILayoutUtility::GetRect(content, style, parameters);
    // Goes back to the bare text before editing, or the composition would be taken for text
    // already entered. Without focus the content holds the bare text already.
    if (focused) content = GUIContent::Temp(text);
    GUI::DoTextField(position, id, content, multiline, maxLength, style, nullptr, 0);
    // The edit is made in the content itself, so the result is read back from it. Another Temp
    // call with a text before this line would overwrite it.
    return content->get_text();
}
float GUIAutoLayout::DoHorizontalSlider(float value, float start, float end, const StyleRef& slider, const StyleRef& thumb,
                                        const Params& parameters) {
    // The slider is as large as this text in its style.
    const Rect position = GUILayoutUtility::GetRect(GUIContent::Temp("mmmmm"_s), slider, parameters);
    // Only the slider style was measured; the thumb style matters for drawing alone.
    return GUI::HorizontalSlider(position, value, start, end, slider, thumb);
}

void GUIAutoLayout::Space(float pixels) {
    using namespace ORVEX_FILE_ID;
    // The gap runs along the working block: Space(20) in a column asks for 0 by 20 with a fixed
    // height of 20, and in a row for 20 by 0 with a fixed width of 20. The block must therefore be
    // open before the call.
    if (WorkingBlockIsVertical())
        GUILayoutUtility::GetRect(0, pixels, GUILayoutUtility::get_spaceStyle(), One(FixedHeight(pixels)));
    else
        GUILayoutUtility::GetRect(pixels, 0, GUILayoutUtility::get_spaceStyle(), One(FixedWidth(pixels)));
}

void GUIAutoLayout::FlexibleSpace() {
    using namespace ORVEX_FILE_ID;
    // Stretches only along the working block's direction, so the space claims nothing across it.
    const ParamRef weight = WorkingBlockIsVertical() ? ExpandHeight(true) : ExpandWidth(true);
    int32_t value = kFlexibleWeight;
    // ExpandHeight(true) and ExpandWidth(true) ask for a stretch of 1, no more than an ordinary
    // control, so the value is replaced with 10000. The parameter holds it as an object, which is
    // why the integer is boxed.
    weight->value = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &value);
    GUILayoutUtility::GetRect(0, 0, GUILayoutUtility::get_spaceStyle(), One(weight));
}

void GUIAutoLayout::BeginHorizontal(const Params& parameters) { BeginHorizontal(GUIContent::get_none(), GUIStyle::get_none(), parameters); }
void GUIAutoLayout::BeginHorizontal(const ContentRef& content, const StyleRef& style, const Params& parameters) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<GUILayoutBlock> block = OpenBlock(style, parameters, false);
    // Either a style or a content is enough for a box. It is drawn before the row's own controls,
    // so they appear on top of it.
    if (!IsNone(style) || !IsNone(content)) GUI::Box(block->rect, content, style);
}
// EndHorizontal and EndVertical make the same call and do not check which Begin opened the block,
// so correct pairing is up to the caller.
void GUIAutoLayout::EndHorizontal() { GUILayoutUtility::EndLayoutBlock(); }

void GUIAutoLayout::BeginVertical(const Params& parameters) { BeginVertical(GUIContent::get_none(), GUIStyle::get_none(), parameters); }
void GUIAutoLayout::BeginVertical(const ContentRef& content, const StyleRef& style, const Params& parameters) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<GUILayoutBlock> block = OpenBlock(style, parameters, true);
    if (!IsNone(style)) GUI::Box(block->rect, content, style);
}
void GUIAutoLayout::EndVertical() { GUILayoutUtility::EndLayoutBlock(); }

void GUIAutoLayout::BeginArea(Rect screenRect) { BeginArea(screenRect, GUIContent::get_none(), GUIStyle::get_none()); }
void GUIAutoLayout::BeginArea(Rect screenRect, const ContentRef& content, const StyleRef& style) {
    const ScriptRef<GUILayoutBlock> block = GUILayoutUtility::BeginLayoutArea(style, TypeOfClass<GUILayoutBlock>());
    // screenRect is read only on the layout event, so a rectangle that changes between events
    // takes effect at the next layout.
    if (ORVEX_FILE_ID::IsLayout()) {
        // The group opened below gives the contents local coordinates, so they must be placed from
        // the area's own corner and not from the screen's.
        block->resetsOrigin = true;
        // Equal minimum and maximum leave the layout no range to choose from: a screenRect 200
        // wide sets both widths to 200.
        block->minWidth = block->maxWidth = screenRect.width;
        block->minHeight = block->maxHeight = screenRect.height;
        block->rect = Rect::MinMaxRect(screenRect.x, screenRect.y, block->rect.get_xMax(), block->rect.get_yMax());
    }
    GUI::BeginGroup(block->rect, content, style);
}
void GUIAutoLayout::EndArea() {
    if (Event::get_current()->get_type() == int32_t(EventType::Used)) return;
    GUILayoutUtility::EndLayoutBlock();
    GUI::EndGroup();
}

Vector2 GUIAutoLayout::BeginScrollView(Vector2 scrollPosition, const Params& parameters) {
    const ScriptRef<GUISkin> skin = GUI::get_skin();
    return BeginScrollView(scrollPosition, false, false, skin->get_horizontalScrollbar(), skin->get_verticalScrollbar(),
                           skin->get_scrollView(), parameters);
}
Vector2 GUIAutoLayout::BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                       const StyleRef& horizontalScrollbar, const StyleRef& verticalScrollbar, const StyleRef& background,
                                       const Params& parameters) {
    // No parameters are passed here, because they are applied below, after the scroll view's own
    // defaults.
    const ScriptRef<GUILayoutScrollBlock> block =
        script_cast<GUILayoutScrollBlock>(GUILayoutUtility::BeginLayoutBlock(background, nullptr, TypeOfClass<GUILayoutScrollBlock>()));
    if (ORVEX_FILE_ID::IsLayout()) {
        block->resetsOrigin = true;
        block->isVertical = true;
        block->stretchWidth = block->stretchHeight = 1;
        block->horizontalScrollbarStyle = horizontalScrollbar;
        block->verticalScrollbarStyle = verticalScrollbar;
        block->showsHorizontalScrollbar = alwaysShowHorizontal;
        block->showsVerticalScrollbar = alwaysShowVertical;
        // Comes last so that a caller's parameter can replace a default set above, as when
        // ExpandWidth(false) asks for a width stretch of 0 in place of 1.
        block->ApplyParams(parameters);
    }
    // The content rectangle is in the view's own coordinates, hence its (0, 0) corner. The new
    // scroll position is returned but not stored here, so the caller must keep it and pass it in
    // again on the next event.
    return GUI::BeginScrollView(block->rect, scrollPosition, Rect(0, 0, block->clientWidth, block->clientHeight), alwaysShowHorizontal,
                                alwaysShowVertical, horizontalScrollbar, verticalScrollbar, background);
}
void GUIAutoLayout::EndScrollView() { EndScrollView(true); }
void GUIAutoLayout::EndScrollView(bool handleScrollWheel) {
    // BeginScrollView opened both a layout block and a GUI view, so both are closed here;
    // otherwise later controls would still land inside the view.
    GUILayoutUtility::EndLayoutBlock();
    GUI::EndScrollView(handleScrollWheel);
}

Rect GUIAutoLayout::Window(int32_t id, Rect screenRect, const GUI::WindowFunctionRef& func, const StringRef& text,
                           const Params& parameters) {
    return DoWindow(id, screenRect, func, GUIContent::Temp(text), GUI::get_skin()->get_window(), parameters);
}
Rect GUIAutoLayout::DoWindow(int32_t id, Rect screenRect, const GUI::WindowFunctionRef& func, const ContentRef& content,
                             const StyleRef& style, const Params& parameters) {
    // Carries the caller's function together with the layout inputs, which a plain window function
    // has no room for.
    const ScriptRef<WindowLayouter> layouter = New<WindowLayouter>(func, screenRect, content, parameters, style);
    // GUI::Window gets a delegate bound to the layouter instead of func itself. The method is
    // looked up by name at run time, so renaming DoWindow in WindowLayouter means changing this
    // string too.
    const ScriptRef<GUI::WindowFunction> body = script_cast<GUI::WindowFunction>(System::Delegate::Create(
        GUI::WindowFunction::StaticClass(), layouter, WindowLayouter::StaticClass()->FindMethod("DoWindow", 1)));
    return GUI::Window(id, screenRect, body, content, style);
}

GUIAutoLayout::ParamRef GUIAutoLayout::FixedWidth(float width) { return GUILayoutParam::OfFloat(GUILayoutParamKind::fixedWidth, width); }
GUIAutoLayout::ParamRef GUIAutoLayout::FixedHeight(float height) { return GUILayoutParam::OfFloat(GUILayoutParamKind::fixedHeight, height); }
// The flag travels as an integer, 1 or 0. False sends an explicit 0, which differs from giving no
// parameter at all.
GUIAutoLayout::ParamRef GUIAutoLayout::ExpandWidth(bool expand) { return GUILayoutParam::OfInt(GUILayoutParamKind::stretchWidth, expand ? 1 : 0); }
GUIAutoLayout::ParamRef GUIAutoLayout::ExpandHeight(bool expand) {
    return GUILayoutParam::OfInt(GUILayoutParamKind::stretchHeight, expand ? 1 : 0);
}

}  // namespace OrvexEngine

// Exposes the methods to scripts. Each name list follows the order of the C++ parameters, though
// the words can differ: start and end are leftValue and rightValue, and parameters is options. The
// Do methods are registered as Private although C++ declares them public.
ORVEX_REGISTER(OrvexEngine::GUIAutoLayout, kEngineImage, "OrvexEngine", "GUIAutoLayout") {
    using namespace OrvexEngine;
    using S = const GUIAutoLayout::StringRef&;
    using C = const GUIAutoLayout::ContentRef&;
    using St = const GUIAutoLayout::StyleRef&;
    using P = const GUIAutoLayout::Params&;
    // An overloaded name needs its full signature to pick one function; the aliases above keep
    // these short.
    c.method(ORVEX_STATIC_OVERLOAD(Public, Label, void(S, P)), {"text", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Label, void(S, St, P)), {"text", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Public, Button), {"text", "options"})
     .method(ORVEX_STATIC_METHOD(Public, Toggle), {"value", "text", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUIAutoLayout::StringRef(S, P)), {"text", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, TextField, GUIAutoLayout::StringRef(S, int32_t, P)), {"text", "maxLength", "options"})
     .method(ORVEX_STATIC_METHOD(Public, TextArea), {"text", "options"})
     .method(ORVEX_STATIC_METHOD(Public, Slider), {"value", "leftValue", "rightValue", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoLabel), {"content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoButton), {"content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoToggle), {"value", "content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoTextField), {"text", "maxLength", "multiline", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoHorizontalSlider), {"value", "leftValue", "rightValue", "slider", "thumb", "options"})
     .method(ORVEX_STATIC_METHOD(Public, Space), {"pixels"}).method(ORVEX_STATIC_METHOD(Public, FlexibleSpace))
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginHorizontal, void(P)), {"options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginHorizontal, void(C, St, P)), {"content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Public, EndHorizontal))
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginVertical, void(P)), {"options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginVertical, void(C, St, P)), {"content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Public, EndVertical))
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginArea, void(Rect)), {"screenRect"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginArea, void(Rect, C, St)), {"screenRect", "content", "style"})
     .method(ORVEX_STATIC_METHOD(Public, EndArea))
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Vector2, P)), {"scrollPosition", "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, BeginScrollView, Vector2(Vector2, bool, bool, St, St, St, P)),
             {"scrollPosition", "alwaysShowHorizontal", "alwaysShowVertical", "horizontalScrollbar", "verticalScrollbar", "background",
              "options"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EndScrollView, void())).method(ORVEX_STATIC_OVERLOAD(Public, EndScrollView, void(bool)), {"handleScrollWheel"})
     .method(ORVEX_STATIC_METHOD(Public, Window), {"id", "screenRect", "func", "text", "options"})
     .method(ORVEX_STATIC_METHOD(Private, DoWindow), {"id", "screenRect", "func", "content", "style", "options"})
     .method(ORVEX_STATIC_METHOD(Public, FixedWidth), {"width"}).method(ORVEX_STATIC_METHOD(Public, FixedHeight), {"height"})
     .method(ORVEX_STATIC_METHOD(Public, ExpandWidth), {"expand"}).method(ORVEX_STATIC_METHOD(Public, ExpandHeight), {"expand"});
}
