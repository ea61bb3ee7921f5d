#include "Managed/OrvexEngine/GUIStyle.h"

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISettings.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyleState.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/OrvexString.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

constexpr int32_t kImageOnly = 2;
constexpr int32_t kEventRepaint = 7;
constexpr int32_t kLogError = 2;

// The records the flag overloads hand to the engine.
struct DrawArguments {
    void* target;
    Rect position;
    int32_t isHover, isActive, on, hasKeyboardFocus;
};
struct TextSelectionArguments {
    void* target;
    Rect position;
    int32_t firstPos, lastPos;
    Color cursorColor, selectionColor;
    int32_t isHover, isActive, on, hasKeyboardFocus, drawSelectionAsComposition;
};

template <Orvex::Script::LiteralText Name, class V> V Get(ScriptObject* self) {
    return ORVEX_ICALL(Name, V(ScriptObject*))(self);
}
template <Orvex::Script::LiteralText Name, class V> void Set(ScriptObject* self, V value) {
    ORVEX_ICALL(Name, void(ScriptObject*, V))(self, value);
}

// The cursor colour, or transparent black in the dark half of its flash.
Color FlashedCursorColor() {
    ScriptRef<GUISettings> settings = GUI::get_skin()->get_settings();
    const double speed = settings->get_cursorFlashSpeed();
    const double elapsed = double(Time::get_realtimeSinceStartup()) - double(GUIStyle::Internal_GetCursorFlashOffset());
    const double phase = std::fmod(elapsed, speed) / speed;
    if (speed == 0.0 || phase < 0.5) return settings->get_cursorColor();
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void GUIStyle::ctor() {
    ORVEX_ICALL("OrvexEngine.GUIStyle::Init", void(ScriptObject*))(this);
    ORVEX_ICALL("OrvexEngine.GUIStyle::RegisterObjectForAssetGarbageCollection", void(ScriptObject*))(this);
}

void GUIStyle::ctor(const ScriptRef<GUIStyle>& other) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::InitCopy", void(ScriptObject*, ScriptObject*))(this, other.Object());
}

void GUIStyle::Finalize() { ORVEX_ICALL("OrvexEngine.GUIStyle::Cleanup", void(ScriptObject*))(this); }

ScriptRef<GUIStyleState> GUIStyle::StateWrapper(ScriptRef<GUIStyleState>& slot, int32_t index) {
    if (!slot) {
        void* native = ORVEX_ICALL("OrvexEngine.GUIStyle::GetStyleStatePtr", void*(ScriptObject*, int32_t))(this, index);
        slot = New<GUIStyleState>(ScriptRef<GUIStyle>(this), native);
    }
    return slot;
}

ScriptRef<RectOffset> GUIStyle::OffsetWrapper(ScriptRef<RectOffset>& slot, int32_t index) {
    if (!slot) {
        void* native = ORVEX_ICALL("OrvexEngine.GUIStyle::GetRectOffsetPtr", void*(ScriptObject*, int32_t))(this, index);
        slot = New<RectOffset>(ScriptRef<GUIStyle>(this), native);
    }
    return slot;
}

ScriptRef<GUIStyleState> GUIStyle::get_normal() { return StateWrapper(m_Normal, 0); }
ScriptRef<RectOffset> GUIStyle::get_margin() { return OffsetWrapper(m_Margin, 1); }
void GUIStyle::set_margin(const ScriptRef<RectOffset>& value) {
    if (!value) RaiseSystemException("NullReferenceException", "Object reference not set to an instance of an object");
    ORVEX_ICALL("OrvexEngine.GUIStyle::AssignRectOffset", void(ScriptObject*, int32_t, void*))(this, 1, value->m_Ptr);
}
ScriptRef<RectOffset> GUIStyle::get_padding() { return OffsetWrapper(m_Padding, 2); }

ScriptRef<ScriptString> GUIStyle::get_name() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.GUIStyle::get_name", ScriptString*(ScriptObject*))(this));
}
void GUIStyle::set_name(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::set_name", void(ScriptObject*, ScriptString*))(this, value.Get());
}
int32_t GUIStyle::get_imagePosition() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_imagePosition", int32_t>(this); }
void GUIStyle::set_alignment(int32_t value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_alignment">(this, value); }
bool GUIStyle::get_wordWrap() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_wordWrap", bool>(this); }
void GUIStyle::set_wordWrap(bool value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_wordWrap">(this, value); }
Vector2 GUIStyle::get_contentOffset() {
    Vector2 value{};
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_get_contentOffset", void(ScriptObject*, Vector2*))(this, &value);
    return value;
}
void GUIStyle::set_contentOffset(Vector2 value) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_set_contentOffset", void(ScriptObject*, Vector2*))(this, &value);
}
void GUIStyle::set_Internal_clipOffset(Vector2 value) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_set_Internal_clipOffset", void(ScriptObject*, Vector2*))(this, &value);
}
float GUIStyle::get_fixedWidth() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_fixedWidth", float>(this); }
float GUIStyle::get_fixedHeight() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_fixedHeight", float>(this); }
void GUIStyle::set_fixedHeight(float value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_fixedHeight">(this, value); }
bool GUIStyle::get_stretchWidth() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_stretchWidth", bool>(this); }
void GUIStyle::set_stretchWidth(bool value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_stretchWidth">(this, value); }
bool GUIStyle::get_stretchHeight() { return ORVEX_FILE_ID::Get<"OrvexEngine.GUIStyle::get_stretchHeight", bool>(this); }
void GUIStyle::set_stretchHeight(bool value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_stretchHeight">(this, value); }
void GUIStyle::set_fontStyle(int32_t value) { ORVEX_FILE_ID::Set<"OrvexEngine.GUIStyle::set_fontStyle">(this, value); }

float GUIStyle::get_lineHeight() {
    return std::round(ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_GetLineHeight", float(void*))(m_Ptr));
}

void GUIStyle::Draw(Rect position, bool isHover, bool isActive, bool on, bool hasKeyboardFocus) {
    Draw(position, GUIContent::get_none(), isHover, isActive, on, hasKeyboardFocus);
}

void GUIStyle::Draw(Rect position, const ScriptRef<GUIContent>& content, bool isHover, bool isActive, bool on,
                    bool hasKeyboardFocus) {
    ORVEX_FILE_ID::DrawArguments arguments{m_Ptr, position, isHover, isActive, on, hasKeyboardFocus};
    ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_Draw", void(ScriptObject*, ORVEX_FILE_ID::DrawArguments*))(content.Object(),
                                                                                                         &arguments);
}

void GUIStyle::Draw(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID) { Draw(position, content, controlID, false); }

void GUIStyle::Draw(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID, bool on) {
    if (!content) {
        ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(
            ORVEX_FILE_ID::kLogError, "Style.Draw may not be called with GUIContent that is null."_s, nullptr);
        return;
    }
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_Draw2", void(void*, Rect*, ScriptObject*, int32_t, bool))(
        m_Ptr, &position, content.Object(), controlID, on);
}

void GUIStyle::DrawCursor(Rect position, const ScriptRef<GUIContent>& content, int32_t, int32_t character) {
    if (Event::get_current()->get_type() != ORVEX_FILE_ID::kEventRepaint) return;
    Color cursor = ORVEX_FILE_ID::FlashedCursorColor();
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_DrawCursor", void(void*, Rect*, ScriptObject*, int32_t, Color*))(
        m_Ptr, &position, content.Object(), character, &cursor);
}

void GUIStyle::DrawWithTextSelection(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID,
                                     int32_t firstSelectedCharacter, int32_t lastSelectedCharacter,
                                     bool drawSelectionAsComposition) {
    ScriptRef<Event> current = Event::get_current();
    ORVEX_FILE_ID::TextSelectionArguments arguments{};
    arguments.target = m_Ptr;
    arguments.position = position;
    arguments.firstPos = firstSelectedCharacter;
    arguments.lastPos = lastSelectedCharacter;
    arguments.cursorColor = ORVEX_FILE_ID::FlashedCursorColor();
    arguments.selectionColor = GUI::get_skin()->get_settings()->get_selectionColor();
    arguments.isHover = position.Contains(current->get_mousePosition());
    arguments.isActive = controlID == GUIUtility::get_hotControl();
    arguments.on = false;
    arguments.hasKeyboardFocus = controlID == GUIUtility::get_keyboardControl() && s_KeyboardFocusShown;
    arguments.drawSelectionAsComposition = drawSelectionAsComposition;
    ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_DrawWithTextSelection",
                void(ScriptObject*, ORVEX_FILE_ID::TextSelectionArguments*))(content.Object(), &arguments);
}

void GUIStyle::DrawWithTextSelection(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID,
                                     int32_t firstSelectedCharacter, int32_t lastSelectedCharacter) {
    DrawWithTextSelection(position, content, controlID, firstSelectedCharacter, lastSelectedCharacter, false);
}

Vector2 GUIStyle::GetCursorPixelPosition(Rect position, const ScriptRef<GUIContent>& content, int32_t cursorStringIndex) {
    Vector2 result{};
    ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorPixelPosition",
                void(void*, Rect*, ScriptObject*, int32_t, Vector2*))(m_Ptr, &position, content.Object(), cursorStringIndex, &result);
    return result;
}

int32_t GUIStyle::GetCursorStringIndex(Rect position, const ScriptRef<GUIContent>& content, Vector2 cursorPixelPosition) {
    return ORVEX_ICALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorStringIndex",
                       int32_t(void*, Rect*, ScriptObject*, Vector2*))(m_Ptr, &position, content.Object(), &cursorPixelPosition);
}

Vector2 GUIStyle::CalcSize(const ScriptRef<GUIContent>& content) {
    Vector2 result{};
    ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_CalcSize", void(void*, ScriptObject*, Vector2*))(m_Ptr, content.Object(), &result);
    return result;
}

float GUIStyle::CalcHeight(const ScriptRef<GUIContent>& content, float width) {
    return ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_CalcHeight", float(void*, ScriptObject*, float))(m_Ptr, content.Object(), width);
}

void GUIStyle::CalcMinMaxWidth(const ScriptRef<GUIContent>& content, float& minWidth, float& maxWidth) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_CalcMinMaxWidth", void(void*, ScriptObject*, float*, float*))(
        m_Ptr, content.Object(), &minWidth, &maxWidth);
}

bool GUIStyle::get_widthAffectsHeight() {
    return get_fixedHeight() == 0.0f && get_wordWrap() && get_imagePosition() != ORVEX_FILE_ID::kImageOnly;
}

ScriptRef<GUIStyle> GUIStyle::get_none() {
    if (!s_None) s_None = New<GUIStyle>();
    return s_None;
}

ScriptRef<ScriptString> GUIStyle::ToString() {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(1);
    args->Set(0, ScriptRef<ScriptObject>(get_name()));
    return OrvexString::Format("GUIStyle '{0}'"_s, ScriptRef<ScriptArray>::FromObject(args.Object()));
}

void GUIStyle::SetDefaultFont(const ScriptRef<Font>& font) {
    ORVEX_ICALL("OrvexEngine.GUIStyle::SetDefaultFont", void(ScriptObject*))(font.Object());
}

float GUIStyle::Internal_GetCursorFlashOffset() { return ORVEX_ICALL("OrvexEngine.GUIStyle::Internal_GetCursorFlashOffset", float())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIStyle, kEngineImage, "OrvexEngine", "GUIStyle") {
    using namespace OrvexEngine;
    using ContentRef = const ScriptRef<GUIContent>&;
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .nonSerialized(ORVEX_FIELD(Private, m_Normal)).nonSerialized(ORVEX_FIELD(Private, m_Hover))
     .nonSerialized(ORVEX_FIELD(Private, m_Active)).nonSerialized(ORVEX_FIELD(Private, m_Focused))
     .nonSerialized(ORVEX_FIELD(Private, m_OnNormal)).nonSerialized(ORVEX_FIELD(Private, m_OnHover))
     .nonSerialized(ORVEX_FIELD(Private, m_OnActive)).nonSerialized(ORVEX_FIELD(Private, m_OnFocused))
     .nonSerialized(ORVEX_FIELD(Private, m_Border)).nonSerialized(ORVEX_FIELD(Private, m_Padding))
     .nonSerialized(ORVEX_FIELD(Private, m_Margin)).nonSerialized(ORVEX_FIELD(Private, m_Overflow))
     .nonSerialized(ORVEX_FIELD(Private, m_FontInternal))
     .field(ORVEX_FIELD(Internal, s_KeyboardFocusShown)).field(ORVEX_FIELD(Private, s_None))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<GUIStyle>&)), {"other"})
     .method(ORVEX_METHOD(Private, Finalize))
     .property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor)
     .property("margin", ORVEX_METHOD(Public, get_margin), ORVEX_METHOD(Public, set_margin))
     .property("padding", ORVEX_METHOD(Public, get_padding), kNoAccessor)
     .property("name", ORVEX_METHOD(Public, get_name), ORVEX_METHOD(Public, set_name))
     .property("imagePosition", ORVEX_METHOD(Public, get_imagePosition), kNoAccessor)
     .property("alignment", kNoAccessor, ORVEX_METHOD(Public, set_alignment))
     .property("wordWrap", ORVEX_METHOD(Public, get_wordWrap), ORVEX_METHOD(Public, set_wordWrap))
     .property("contentOffset", ORVEX_METHOD(Public, get_contentOffset), ORVEX_METHOD(Public, set_contentOffset))
     .property("Internal_clipOffset", kNoAccessor, ORVEX_METHOD(Internal, set_Internal_clipOffset))
     .property("fixedWidth", ORVEX_METHOD(Public, get_fixedWidth), kNoAccessor)
     .property("fixedHeight", ORVEX_METHOD(Public, get_fixedHeight), ORVEX_METHOD(Public, set_fixedHeight))
     .property("stretchWidth", ORVEX_METHOD(Public, get_stretchWidth), ORVEX_METHOD(Public, set_stretchWidth))
     .property("stretchHeight", ORVEX_METHOD(Public, get_stretchHeight), ORVEX_METHOD(Public, set_stretchHeight))
     .property("fontStyle", kNoAccessor, ORVEX_METHOD(Public, set_fontStyle))
     .property("lineHeight", ORVEX_METHOD(Public, get_lineHeight), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, Draw, void(Rect, bool, bool, bool, bool)), {"position", "isHover", "isActive", "on", "hasKeyboardFocus"})
     .method(ORVEX_OVERLOAD(Public, Draw, void(Rect, ContentRef, bool, bool, bool, bool)),
             {"position", "content", "isHover", "isActive", "on", "hasKeyboardFocus"})
     .method(ORVEX_OVERLOAD(Public, Draw, void(Rect, ContentRef, int32_t)), {"position", "content", "controlID"})
     .method(ORVEX_OVERLOAD(Public, Draw, void(Rect, ContentRef, int32_t, bool)), {"position", "content", "controlID", "on"})
     .method(ORVEX_METHOD(Public, DrawCursor), {"position", "content", "controlID", "Character"})
     .method(ORVEX_OVERLOAD(Public, DrawWithTextSelection, void(Rect, ContentRef, int32_t, int32_t, int32_t, bool)),
             {"position", "content", "controlID", "firstSelectedCharacter", "lastSelectedCharacter", "drawSelectionAsComposition"})
     .method(ORVEX_OVERLOAD(Public, DrawWithTextSelection, void(Rect, ContentRef, int32_t, int32_t, int32_t)),
             {"position", "content", "controlID", "firstSelectedCharacter", "lastSelectedCharacter"})
     .method(ORVEX_METHOD(Public, GetCursorPixelPosition), {"position", "content", "cursorStringIndex"})
     .method(ORVEX_METHOD(Public, GetCursorStringIndex), {"position", "content", "cursorPixelPosition"})
     .method(ORVEX_METHOD(Public, CalcSize), {"content"})
     .method(ORVEX_METHOD(Public, CalcHeight), {"content", "width"})
     .method(ORVEX_METHOD(Public, CalcMinMaxWidth), {"content", "minWidth", "maxWidth"})
     .property("widthAffectsHeight", ORVEX_METHOD(Public, get_widthAffectsHeight), kNoAccessor)
     .property("none", ORVEX_STATIC_METHOD(Public, get_none), kNoAccessor)
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_STATIC_METHOD(Internal, SetDefaultFont), {"font"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetCursorFlashOffset));
}
