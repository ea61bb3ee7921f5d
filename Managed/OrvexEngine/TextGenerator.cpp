/*
 * Turns a text and its settings into vertices, characters and lines by driving a native generator
 * through internal calls. Populate skips the work when the request equals the last one; otherwise
 * PopulateUncached records the request, marks the three lists stale, corrects the settings for the
 * font and calls the engine. The list getters then fetch their data on first use and return the
 * same list objects until the next population. A constructor has to run first, because it creates
 * both the lists and the native record.
 */
#include "Managed/OrvexEngine/TextGenerator.h"

#include <algorithm>

#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Counted in characters; the constructor derives the vertex storage from it.
constexpr int32_t kDefaultCapacity = 50;
// Only a starting size for the line list: SetCount enlarges the storage when a text has more
// lines.
constexpr int32_t kLineCapacity = 20;
constexpr int32_t kLogWarning = 1;

// Swaps in a backing array of the given size, so that the first fills need no allocation while
// they fit. The list's count is not touched here; SetCount sets it later.
template <class T> ScriptRef<System::List<T>> NewListWithStorage(int32_t size) {
    ScriptRef<System::List<T>> list = NewList<T>();
    list->_items = ScriptRef<ScriptArray>::FromObject(ScriptArrayOf<T>::Create(size).Object());
    return list;
}

// The storage doubles until it holds the count; a new one replaces the old without a copy,
// since the caller fills it whole. An empty storage, which cannot double, takes the count.
template <class T> void SetCount(System::List<T>& list, int32_t count) {
    int32_t size = list.get_Capacity();
    if (count > size) {
        // A storage of 51 that must hold 120 grows to 102 and then to 204. Starting from 0 the
        // doubling loop would never end, so the size begins at the count itself.
        if (size < 1) size = count;
        while (size < count) size *= 2;
        list._items = ScriptRef<ScriptArray>::FromObject(ScriptArrayOf<T>::Create(size).Object());
    }
    // The count is set apart from the storage, which may be longer: after the growth above, the
    // list reports 120 elements over 204 slots.
    list._size = count;
    // The version rises even when the storage is kept, because the caller is about to overwrite
    // the elements under anyone still walking the list.
    ++list._version;
}

// Gives a typed reference to the list's own array, not a copy, so what the engine writes into it
// appears in the list. It spans the full capacity, not just the count.
template <class T> ScriptRef<ScriptArrayOf<T>> Storage(System::List<T>& list) {
    return ScriptRef<ScriptArrayOf<T>>::FromObject(list._items.Object());
}

void LogWarning(const char* message) {
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(
        kLogWarning, ScriptString::FromUtf8(message).Get(), nullptr);
}

// Uses the engine object's own conversion to bool instead of testing the reference, so the answer
// is the one the engine gives for the font as an object.
bool IsAlive(const ScriptRef<OrvexEngine::Font>& font) {
    return OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>::FromObject(font.Object()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// The default of 50 gives storage for 51 characters and 204 vertices.
void TextGenerator::ctor() { ctor(ORVEX_FILE_ID::kDefaultCapacity); }

void TextGenerator::ctor(int32_t initialCapacity) {
    using namespace ORVEX_FILE_ID;
    // A capacity below 0 gives empty storage.
    const int32_t characters = std::max(initialCapacity + 1, 0);
    // Four vertices are reserved for each character, one quad. An initial capacity of 10 gives 11
    // characters and 44 vertices; -1 gives 0 of both, which SetCount can still grow.
    m_Verts = NewListWithStorage<UIVertex>(characters * 4);
    m_Characters = NewListWithStorage<UICharInfo>(characters);
    m_Lines = NewListWithStorage<UILineInfo>(kLineCapacity);
    // The list getters use the three lists without a null test, so the lists are made here along
    // with the native record and not on demand.
    Init();
}

// The finalizer takes the same path as a script's own Dispose call. Nothing here remembers an
// earlier call, so the engine can be asked to dispose the same generator twice.
void TextGenerator::Finalize() { Dispose(); }
void TextGenerator::Init() { ORVEX_ICALL("OrvexEngine.TextGenerator::Init", void(ScriptObject*))(this); }
void TextGenerator::Dispose() { ORVEX_ICALL("OrvexEngine.TextGenerator::Dispose", void(ScriptObject*))(this); }

// Returns false for a repeated request, and otherwise whatever the engine returns. False therefore
// does not by itself tell the two cases apart.
bool TextGenerator::Populate(const ScriptRef<ScriptString>& text, const TextGenerationSettings& settings) {
    // The pointer test covers the same string object and two null texts. The contents are compared
    // only when both references are set, so Equals never runs on or with null.
    const bool sameText = m_LastString.Get() == text.Get() ||
                          (m_LastString && text && m_LastString->Equals(static_cast<const ScriptString*>(text.Get())));
    // The flag comes first: before the first population, or after Invalidate, even an equal
    // request is generated anew.
    if (m_HasGenerated && sameText && m_LastSettings.Equals(settings)) return false;
    return PopulateUncached(text, settings);
}

// Also the way to force a layout, since it compares nothing. The request is recorded before the
// engine is called and stays recorded whatever the engine returns.
bool TextGenerator::PopulateUncached(const ScriptRef<ScriptString>& text, const TextGenerationSettings& settings) {
    m_LastString = text;
    m_HasGenerated = true;
    // Clearing the flags makes each list getter fetch again. Without this they would go on
    // returning the previous text's data.
    m_CachedVerts = m_CachedCharacters = m_CachedLines = false;
    // Keeps the settings as the caller gave them, not the corrected ones. With a non-dynamic font
    // and size 20 the corrected size is 0; storing that would make the next identical request look
    // different, so it would be laid out and warned about every time.
    m_LastSettings = settings;
    const TextGenerationSettings checked = CheckedSettings(settings);
    // The wrap mode goes before the anchor here, the reverse of their order in the settings
    // struct.
    return Populate_Internal(text, checked.font, checked.color, checked.fontSize, checked.fontStyle, checked.richText,
                             checked.wrapMode, checked.textAnchor, checked.extents, checked.pivot);
}

TextGenerationSettings TextGenerator::CheckedSettings(const TextGenerationSettings& settings) {
    using namespace ORVEX_FILE_ID;
    // The font is tested first because get_dynamic is called through the reference. A dynamic font
    // takes the settings as they are.
    if (IsAlive(settings.font) && settings.font->get_dynamic()) return settings;
    TextGenerationSettings checked = settings;
    // Size 0 with the normal style means no override, so such settings pass without a warning.
    if (checked.fontSize != 0 || checked.fontStyle != FontStyle::Normal) {
        LogWarning("Font size and style overrides are only supported for dynamic fonts.");
        checked.fontSize = 0;
        checked.fontStyle = FontStyle::Normal;
    }
    // Of the five modes, these three resize and are replaced. WrapAndClip and Overflow work with
    // any font and are kept.
    if (checked.wrapMode == TextWrapMode::ShrinkToFit || checked.wrapMode == TextWrapMode::GrowToFit ||
        checked.wrapMode == TextWrapMode::BestFit) {
        LogWarning("Resizing wrap modes are only supported for dynamic fonts.");
        checked.wrapMode = TextWrapMode::WrapAndClip;
    }
    return checked;
}

// The count has to be set before the fetch, so that the array handed to the engine is large
// enough. The flag is raised only after the fetch. Callers share one list object, whose contents
// change when it is read again after a later population.
ScriptRef<System::List<UIVertex>> TextGenerator::get_vertexList() {
    if (!m_CachedVerts) {
        ORVEX_FILE_ID::SetCount(*m_Verts, get_vertexCount());
        GetVerts(ORVEX_FILE_ID::Storage(*m_Verts));
        m_CachedVerts = true;
    }
    return m_Verts;
}

// Has its own flag, so asking for characters does not fetch vertices or lines.
ScriptRef<System::List<UICharInfo>> TextGenerator::get_characterList() {
    if (!m_CachedCharacters) {
        ORVEX_FILE_ID::SetCount(*m_Characters, get_characterCount());
        GetCharacters(ORVEX_FILE_ID::Storage(*m_Characters));
        m_CachedCharacters = true;
    }
    return m_Characters;
}

// Follows the same steps with the line count; the storage starts at 20 lines and grows from there.
ScriptRef<System::List<UILineInfo>> TextGenerator::get_lineList() {
    if (!m_CachedLines) {
        ORVEX_FILE_ID::SetCount(*m_Lines, get_lineCount());
        GetLines(ORVEX_FILE_ID::Storage(*m_Lines));
        m_CachedLines = true;
    }
    return m_Lines;
}

// Asks the engine for the rectangle at each call and drops its position.
Vector2 TextGenerator::get_extentsSize() {
    const Rect extents = get_rectExtents();
    return {extents.width, extents.height};
}

// The colour and the two vectors go by address. They are this call's own by-value copies, so they
// outlive the engine call and the caller's settings stay untouched.
bool TextGenerator::Populate_Internal(const ScriptRef<ScriptString>& text, const ScriptRef<Font>& font, Color color,
                                      int32_t fontSize, FontStyle style, bool richText, TextWrapMode wrapMode,
                                      TextAnchor anchor, Vector2 extents, Vector2 pivot) {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::INTERNAL_CALL_Populate_Internal",
                       bool(ScriptObject*, ScriptString*, ScriptObject*, Color*, int32_t, FontStyle, bool, TextWrapMode,
                            TextAnchor, Vector2*, Vector2*))(this, text.Get(), font.Object(), &color, fontSize, style,
                                                             richText, wrapMode, anchor, &extents, &pivot);
}

Rect TextGenerator::get_rectExtents() {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::get_rectExtents", Rect(ScriptObject*))(this);
}
// The three counts are read from the engine at each call and are not cached. The list getters use
// them to size their storage.
int32_t TextGenerator::get_vertexCount() {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::get_vertexCount", int32_t(ScriptObject*))(this);
}
int32_t TextGenerator::get_characterCount() {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::get_characterCount", int32_t(ScriptObject*))(this);
}
int32_t TextGenerator::get_lineCount() {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::get_lineCount", int32_t(ScriptObject*))(this);
}
// Fills an array supplied by the caller, and the vertex list getter passes its own storage this
// way. That getter ignores the returned number and relies on get_vertexCount.
int32_t TextGenerator::GetVerts(const ScriptRef<ScriptArrayOf<UIVertex>>& vertices) {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::GetVerts", int32_t(ScriptObject*, ScriptObject*))(this, vertices.Object());
}
int32_t TextGenerator::GetCharacters(const ScriptRef<ScriptArrayOf<UICharInfo>>& characters) {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::GetCharacters", int32_t(ScriptObject*, ScriptObject*))(
        this, characters.Object());
}
int32_t TextGenerator::GetLines(const ScriptRef<ScriptArrayOf<UILineInfo>>& lines) {
    return ORVEX_ICALL("OrvexEngine.TextGenerator::GetLines", int32_t(ScriptObject*, ScriptObject*))(this, lines.Object());
}

}  // namespace OrvexEngine

// The names given here are those scripts see, so they differ in places from the C++ ones: the text
// parameter is called str. The lists, extents and counts are registered without a setter and are
// read-only to scripts.
ORVEX_REGISTER(OrvexEngine::TextGenerator, kEngineImage, "OrvexEngine", "TextGenerator") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).field(ORVEX_FIELD(Private, m_LastString))
     .field(ORVEX_FIELD(Private, m_LastSettings)).field(ORVEX_FIELD(Private, m_HasGenerated))
     .field(ORVEX_FIELD(Private, m_Verts)).field(ORVEX_FIELD(Private, m_Characters)).field(ORVEX_FIELD(Private, m_Lines))
     .field(ORVEX_FIELD(Private, m_CachedVerts)).field(ORVEX_FIELD(Private, m_CachedCharacters))
     .field(ORVEX_FIELD(Private, m_CachedLines))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t)), {"initialCapacity"})
     .method(ORVEX_METHOD(Private, Finalize))
     .method(ORVEX_METHOD(Private, Init))
     .method(ORVEX_METHOD(Public, Dispose))
     .method(ORVEX_METHOD(Public, Populate), {"str", "settings"})
     .method(ORVEX_METHOD(Private, PopulateUncached), {"str", "settings"})
     .method(ORVEX_METHOD(Private, CheckedSettings), {"settings"})
     .method(ORVEX_METHOD(Public, Invalidate))
     .method(ORVEX_METHOD(Private, Populate_Internal),
             {"str", "font", "color", "fontSize", "style", "richText", "wrapMode", "anchor", "extents", "pivot"})
     .property("vertexList", ORVEX_METHOD(Public, get_vertexList), kNoAccessor)
     .property("characterList", ORVEX_METHOD(Public, get_characterList), kNoAccessor)
     .property("lineList", ORVEX_METHOD(Public, get_lineList), kNoAccessor)
     .property("extentsSize", ORVEX_METHOD(Public, get_extentsSize), kNoAccessor)
     .property("rectExtents", ORVEX_METHOD(Public, get_rectExtents), kNoAccessor)
     .property("vertexCount", ORVEX_METHOD(Public, get_vertexCount), kNoAccessor)
     .property("characterCount", ORVEX_METHOD(Public, get_characterCount), kNoAccessor)
     .property("lineCount", ORVEX_METHOD(Public, get_lineCount), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetVerts), {"vertices"})
     .method(ORVEX_METHOD(Public, GetCharacters), {"characters"})
     .method(ORVEX_METHOD(Public, GetLines), {"lines"});
}
