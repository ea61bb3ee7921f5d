/*
 * Keeps twenty built-in styles in fields and any number of custom ones in an array, and finds them
 * by name through the dictionary m_Styles. That dictionary is derived data: BuildStyleCache makes
 * it anew from the fields and the array when the skin is enabled or its font or custom styles are
 * set, and a lookup or an enumeration builds it if it is still missing. MakeCurrent puts one skin
 * in force and tells the listeners. A name that GetStyle cannot find yields a shared error style,
 * so drawing can go on.
 */
#include "Managed/OrvexEngine/GUISkin.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUISettings.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIStyleState.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringComparer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// These numbers go to the engine's log call unchanged, so they have to stay the ones it expects.
constexpr int32_t kLogPlain = 0;
constexpr int32_t kLogWarning = 1;
constexpr int32_t kLogError = 2;

void Log(int32_t level, const ScriptRef<ScriptString>& text) {
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(level, text.Get(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void GUISkin::ctor() {
    m_Settings = New<GUISettings>();
    ScriptableObject::ctor();
    // The array starts with one empty slot, which BuildStyleCache passes over. The dictionary is
    // not built here but on enabling or at the first lookup.
    m_CustomStyles = ScriptArrayOf<StyleRef>::Create(1);
}

void GUISkin::set_font(const ScriptRef<Font>& value) {
    m_Font = value;
    // Only the current skin decides the default font; another skin's font is applied when
    // MakeCurrent is called on it.
    if (s_Current.Object() == this) GUIStyle::SetDefaultFont(m_Font);
    RefreshStyles();
}

void GUISkin::set_customStyles(const ScriptRef<ScriptArrayOf<StyleRef>>& value) {
    // The whole array is indexed again. Changing an element within the array does not do this, so
    // such a change stays unknown to the lookup until the next rebuild.
    m_CustomStyles = value;
    RefreshStyles();
}

// The engine sends it to a skin it loads or creates.
void GUISkin::OnEnable() { RefreshStyles(); }

void GUISkin::RefreshStyles() {
    // A missing array is only logged; the built-in styles are indexed all the same.
    if (!m_CustomStyles) ORVEX_FILE_ID::Log(ORVEX_FILE_ID::kLogPlain, "SkinApply: no custom styles array"_s);
    BuildStyleCache();
}

void GUISkin::BuildStyleCache() {
    // Entered in this order, under their fixed names.
    StyleRef* const slots[] = {&m_box, &m_button, &m_toggle, &m_label, &m_window, &m_textField, &m_textArea,
                               &m_horizontalSlider, &m_horizontalSliderThumb, &m_verticalSlider, &m_verticalSliderThumb,
                               &m_horizontalScrollbar, &m_horizontalScrollbarThumb, &m_horizontalScrollbarLeftButton,
                               &m_horizontalScrollbarRightButton, &m_verticalScrollbar, &m_verticalScrollbarThumb,
                               &m_verticalScrollbarUpButton, &m_verticalScrollbarDownButton, &m_ScrollView};
    // The two lists are tied by position: the fourth name belongs to the fourth slot. A new style
    // has to be entered at the same place in both.
    ScriptString* const names[] = {"box"_s, "button"_s, "toggle"_s, "label"_s, "window"_s, "textfield"_s, "textarea"_s,
                                   "horizontalslider"_s, "horizontalsliderthumb"_s, "verticalslider"_s,
                                   "verticalsliderthumb"_s, "horizontalscrollbar"_s, "horizontalscrollbarthumb"_s,
                                   "horizontalscrollbarleftbutton"_s, "horizontalscrollbarrightbutton"_s,
                                   "verticalscrollbar"_s, "verticalscrollbarthumb"_s, "verticalscrollbarupbutton"_s,
                                   "verticalscrollbardownbutton"_s, "scrollview"_s};
    // Empty slots get a blank style first, because the loop below uses each slot without a check.
    for (StyleRef* slot : slots)
        if (!*slot) *slot = New<GUIStyle>();
    // Starting from a new dictionary drops the names of custom styles that are gone. The
    // comparison is ordinal, so case counts: the built-in text field is found as "textfield" and
    // not as "textField".
    m_Styles = New<System::Dictionary<ScriptRef<ScriptString>, StyleRef>>(System::StringComparer::get_Ordinal());
    for (size_t i = 0; i < std::size(slots); ++i) {
        const ScriptRef<ScriptString> name(names[i]);
        (*slots[i])->set_name(name);
        // The name is written into the style itself, whatever it was called before. One object
        // placed in both the box and the button slot is found under both names but ends up called
        // "button". Assigning through set_Item also lets a repeated name replace the entry, where
        // adding it would fail.
        m_Styles->set_Item(name, *slots[i]);
    }
    // Custom styles come last and so win: one called "button" is what a lookup returns, while the
    // field m_button keeps the built-in style. Of two custom styles with one name, the later
    // counts.
    if (m_CustomStyles) {
        for (int32_t i = 0; i < m_CustomStyles->GetLength(); ++i) {
            StyleRef style = m_CustomStyles->Get(i);
            if (style) m_Styles->set_Item(style->get_name(), style);
        }
    }
    // ErrorStyle only creates the object; its red text, which makes a missing style stand out, is
    // set here and set again at each build.
    StyleRef error = ErrorStyle();
    error->set_stretchHeight(true);
    error->get_normal()->set_textColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
}

GUISkin::StyleRef GUISkin::ErrorStyle() {
    if (!s_Error) s_Error = New<GUIStyle>();
    return s_Error;
}

GUISkin::StyleRef GUISkin::FindStyle(const ScriptRef<ScriptString>& styleName) {
    // The script object can outlive the engine object behind it, so this asks whether the skin
    // still exists, which a plain null test would not tell.
    if (!Object::op_Implicit(ScriptRef<Object>(this))) {
        ORVEX_FILE_ID::Log(ORVEX_FILE_ID::kLogError, "GUISkin is NULL"_s);
        return nullptr;
    }
    // Covers a skin that is asked for a style before it has been enabled.
    if (!m_Styles) BuildStyleCache();
    StyleRef style;
    // An unknown name leaves the reference empty, and callers take null as not found.
    m_Styles->TryGetValue(styleName, style);
    return style;
}

GUISkin::StyleRef GUISkin::GetStyle(const ScriptRef<ScriptString>& styleName) {
    StyleRef style = FindStyle(styleName);
    if (style) return style;
    // Held in a variable because boxing needs its address.
    int32_t type = Event::get_current()->get_type();
    // For a style "foo", a skin "Dark" and event type 7 the parts join to: Unable to find style
    // 'foo' in skin 'Dark' 7.
    auto parts = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(6);
    parts->Set(0, ScriptRef<ScriptObject>("Unable to find style '"_s));
    parts->Set(1, ScriptRef<ScriptObject>(styleName));
    parts->Set(2, ScriptRef<ScriptObject>("' in skin '"_s));
    // A skin destroyed while current has no name to read; the lookup has logged that already.
    const bool alive = Object::op_Implicit(ScriptRef<Object>(this));
    parts->Set(3, ScriptRef<ScriptObject>(alive ? get_name() : ""_s));
    parts->Set(4, ScriptRef<ScriptObject>("' "_s));
    parts->Set(5, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &type));
    ORVEX_FILE_ID::Log(ORVEX_FILE_ID::kLogWarning, System::String::Concat(ScriptRef<ScriptArray>::FromObject(parts.Object())));
    // The caller gets a usable style even after a failed lookup; code that must tell the
    // difference has to call FindStyle.
    return ErrorStyle();
}

void GUISkin::MakeCurrent() {
    // The skin and its font are in place before the listeners run, so they already see the new
    // state. The delegate is held in a local reference, which keeps it alive if a listener
    // replaces s_SkinChanged during the call.
    s_Current = ScriptRef<GUISkin>(this);
    GUIStyle::SetDefaultFont(m_Font);
    const ScriptRef<SkinChangedDelegate> changed = s_SkinChanged;
    if (changed) changed->DynamicInvoke(nullptr);
}

ScriptRef<System::Collections::IEnumerator> GUISkin::GetEnumerator() { return New<StyleEnumerator>(ScriptRef<GUISkin>(this)); }

void GUISkin::StyleEnumerator::ctor(const ScriptRef<GUISkin>& skin) {
    // The styles are copied into an array of their own, so rebuilding the skin's dictionary during
    // a loop does not disturb it. The copy has one element for each name: an overridden built-in
    // style is left out, and one object under two names comes twice.
    if (!skin->m_Styles) skin->BuildStyleCache();
    styles = ScriptArrayOf<StyleRef>::Create(skin->m_Styles->get_Count());
    int32_t i = 0;
    for (const StyleRef& style : skin->m_Styles->get_Values()) styles->Set(i++, style);
    // Stands before the first style, so MoveNext has to be called before the first read. With
    // three styles it returns true for the positions 0, 1 and 2 and then false.
    currentIndex = -1;
}
ScriptRef<ScriptObject> GUISkin::StyleEnumerator::get_Current() {
    // Before the first step and after the last one there is no element, and the answer is null
    // instead of an access outside the array.
    if (currentIndex < 0 || currentIndex >= styles->GetLength()) return nullptr;
    return styles->Get(currentIndex);
}
bool GUISkin::StyleEnumerator::MoveNext() { return ++currentIndex < styles->GetLength(); }
void GUISkin::StyleEnumerator::Reset() { currentIndex = -1; }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUISkin, kEngineImage, "OrvexEngine", "GUISkin") {
    using namespace OrvexEngine;
// Builds a property from its bare name: box becomes "box" with get_box and set_box, so the
// accessors have to follow this pattern.
#define ORVEX_SKIN_PROPERTY(name) .property(#name, ORVEX_METHOD(Public, get_##name), ORVEX_METHOD(Public, set_##name))
// The skin's data is private but saved with it: the built-in skin is loaded from its file.
#define ORVEX_SKIN_FIELD(access, name) .field(ORVEX_FIELD(access, name)).fieldAttribute<SerializeField>()
    // The dictionary m_Styles is marked as not serialized, unlike the styles it indexes, because
    // it can always be built again from them.
    c.implements<System::Collections::IEnumerable>()
     ORVEX_SKIN_FIELD(Private, m_Font)
     ORVEX_SKIN_FIELD(Private, m_box) ORVEX_SKIN_FIELD(Private, m_button) ORVEX_SKIN_FIELD(Private, m_toggle)
     ORVEX_SKIN_FIELD(Private, m_label) ORVEX_SKIN_FIELD(Private, m_textField) ORVEX_SKIN_FIELD(Private, m_textArea)
     ORVEX_SKIN_FIELD(Private, m_window) ORVEX_SKIN_FIELD(Private, m_horizontalSlider)
     ORVEX_SKIN_FIELD(Private, m_horizontalSliderThumb) ORVEX_SKIN_FIELD(Private, m_verticalSlider)
     ORVEX_SKIN_FIELD(Private, m_verticalSliderThumb) ORVEX_SKIN_FIELD(Private, m_horizontalScrollbar)
     ORVEX_SKIN_FIELD(Private, m_horizontalScrollbarThumb) ORVEX_SKIN_FIELD(Private, m_horizontalScrollbarLeftButton)
     ORVEX_SKIN_FIELD(Private, m_horizontalScrollbarRightButton) ORVEX_SKIN_FIELD(Private, m_verticalScrollbar)
     ORVEX_SKIN_FIELD(Private, m_verticalScrollbarThumb) ORVEX_SKIN_FIELD(Private, m_verticalScrollbarUpButton)
     ORVEX_SKIN_FIELD(Private, m_verticalScrollbarDownButton) ORVEX_SKIN_FIELD(Private, m_ScrollView)
     ORVEX_SKIN_FIELD(Internal, m_CustomStyles) ORVEX_SKIN_FIELD(Private, m_Settings)
     .nonSerialized(ORVEX_FIELD(Private, m_Styles))
     .field(ORVEX_FIELD(Private, s_Current)).field(ORVEX_FIELD(Private, s_Error))
     .field(ORVEX_FIELD(Internal, s_SkinChanged))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("font", ORVEX_METHOD(Public, get_font), ORVEX_METHOD(Public, set_font))
     ORVEX_SKIN_PROPERTY(box) ORVEX_SKIN_PROPERTY(button) ORVEX_SKIN_PROPERTY(toggle) ORVEX_SKIN_PROPERTY(label)
     ORVEX_SKIN_PROPERTY(textField) ORVEX_SKIN_PROPERTY(textArea) ORVEX_SKIN_PROPERTY(window)
     ORVEX_SKIN_PROPERTY(horizontalSlider) ORVEX_SKIN_PROPERTY(horizontalSliderThumb)
     ORVEX_SKIN_PROPERTY(verticalSlider) ORVEX_SKIN_PROPERTY(verticalSliderThumb)
     ORVEX_SKIN_PROPERTY(horizontalScrollbar) ORVEX_SKIN_PROPERTY(horizontalScrollbarThumb)
     ORVEX_SKIN_PROPERTY(horizontalScrollbarLeftButton) ORVEX_SKIN_PROPERTY(horizontalScrollbarRightButton)
     ORVEX_SKIN_PROPERTY(verticalScrollbar) ORVEX_SKIN_PROPERTY(verticalScrollbarThumb)
     ORVEX_SKIN_PROPERTY(verticalScrollbarUpButton) ORVEX_SKIN_PROPERTY(verticalScrollbarDownButton)
     ORVEX_SKIN_PROPERTY(scrollView) ORVEX_SKIN_PROPERTY(customStyles)
     .property("settings", ORVEX_METHOD(Public, get_settings), kNoAccessor)
     .method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Public, FindStyle), {"styleName"}).method(ORVEX_METHOD(Public, GetStyle), {"styleName"})
     .method(ORVEX_METHOD(Internal, MakeCurrent))
     .method(ORVEX_METHOD(Public, GetEnumerator));
#undef ORVEX_SKIN_FIELD
#undef ORVEX_SKIN_PROPERTY
}
ORVEX_REGISTER(OrvexEngine::GUISkin::SkinChangedDelegate, kEngineImage, "", "SkinChangedDelegate") {
    c.nestedIn<OrvexEngine::GUISkin>();
}
ORVEX_REGISTER(OrvexEngine::GUISkin::StyleEnumerator, kEngineImage, "", "StyleEnumerator") {
    // Scripts step through the styles by way of IEnumerator, so the type is registered as
    // implementing it.
    c.nestedIn<OrvexEngine::GUISkin>()
     .implements<System::Collections::IEnumerator>()
     .field(ORVEX_FIELD(Private, styles))
     .field(ORVEX_FIELD(Private, currentIndex))
     .ctor(ORVEX_METHOD(Public, ctor), {"skin"})
     .method(ORVEX_METHOD(Public, get_Current))
     .method(ORVEX_METHOD(Public, MoveNext))
     .method(ORVEX_METHOD(Public, Reset));
}
