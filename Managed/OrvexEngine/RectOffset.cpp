/*
 * Wraps four integer edges that the engine stores: accessors pass this object to an engine
 * function, and no edge is cached here. An object either has its engine data made by Init or
 * borrows it from a GUIStyle. The m_SourceStyle field records which, and Finalize relies on it to
 * release only data that is not borrowed.
 */
#include "Managed/OrvexEngine/RectOffset.h"

#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/OrvexString.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// Leaves m_SourceStyle unset, which marks the engine data as this object's own to clean up.
void RectOffset::ctor() { ORVEX_ICALL("OrvexEngine.RectOffset::Init", void(ScriptObject*))(this); }

// The borrowing form: Init is not called, and the data at source stays the style's. Without the
// style reference, Finalize would run Cleanup on data this object did not create.
void RectOffset::ctor(const ScriptRef<GUIStyle>& sourceStyle, void* source) {
    m_SourceStyle = sourceStyle;
    m_Ptr = source;
}

void RectOffset::ctor(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    // Init has to come first, since the setters act on the engine's side of the object.
    ctor();
    // The order is left, right, top, bottom: (1, 2, 3, 4) sets right to 2 and bottom to 4. As the
    // arguments share one type, a swapped pair compiles without complaint.
    set_left(left);
    set_right(right);
    set_top(top);
    set_bottom(bottom);
}

void RectOffset::Finalize() {
    // Borrowed data is left alone here; cleaning it up would pull it from under the style that
    // still uses it.
    if (!m_SourceStyle) ORVEX_ICALL("OrvexEngine.RectOffset::Cleanup", void(ScriptObject*))(this);
}

// Name and signature are both written out at the call, so the compiler cannot check them against
// the engine's function; change them together with it.
int32_t RectOffset::get_left() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_left", int32_t(ScriptObject*))(this); }
void RectOffset::set_left(int32_t value) { ORVEX_ICALL("OrvexEngine.RectOffset::set_left", void(ScriptObject*, int32_t))(this, value); }
int32_t RectOffset::get_right() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_right", int32_t(ScriptObject*))(this); }
void RectOffset::set_right(int32_t value) { ORVEX_ICALL("OrvexEngine.RectOffset::set_right", void(ScriptObject*, int32_t))(this, value); }
int32_t RectOffset::get_top() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_top", int32_t(ScriptObject*))(this); }
void RectOffset::set_top(int32_t value) { ORVEX_ICALL("OrvexEngine.RectOffset::set_top", void(ScriptObject*, int32_t))(this, value); }
int32_t RectOffset::get_bottom() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_bottom", int32_t(ScriptObject*))(this); }
void RectOffset::set_bottom(int32_t value) {
    ORVEX_ICALL("OrvexEngine.RectOffset::set_bottom", void(ScriptObject*, int32_t))(this, value);
}

// Asked of the engine as a value of its own, not added up here from the single edges.
int32_t RectOffset::get_horizontal() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_horizontal", int32_t(ScriptObject*))(this); }
int32_t RectOffset::get_vertical() { return ORVEX_ICALL("OrvexEngine.RectOffset::get_vertical", int32_t(ScriptObject*))(this); }
// The engine takes plain pointers, so the object is unwrapped from its reference and the rectangle
// goes by address. The result comes back by value.
Rect RectOffset::INTERNAL_CALL_Add(const ScriptRef<RectOffset>& self, Rect& rect) {
    return ORVEX_ICALL("OrvexEngine.RectOffset::INTERNAL_CALL_Add", Rect(ScriptObject*, Rect*))(self.Object(), &rect);
}
Rect RectOffset::INTERNAL_CALL_Remove(const ScriptRef<RectOffset>& self, Rect& rect) {
    return ORVEX_ICALL("OrvexEngine.RectOffset::INTERNAL_CALL_Remove", Rect(ScriptObject*, Rect*))(self.Object(), &rect);
}

ScriptRef<ScriptString> RectOffset::ToString() {
    // Format takes its arguments as an array of objects, so each integer has to be boxed.
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(4);
    // Each edge is read and stored before the next is read.
    auto store = [&](int32_t index, int32_t value) {
        args->Set(index, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &value));
    };
    // The index is the placeholder's number in the format string below, so edges 1, 2, 3 and 4
    // print as "RectOffset (l:1 r:2 t:3 b:4)". Reorder the two together.
    store(0, get_left());
    store(1, get_right());
    store(2, get_top());
    store(3, get_bottom());
    return OrvexString::Format("RectOffset (l:{0} r:{1} t:{2} b:{3})"_s, ScriptRef<ScriptArray>::FromObject(args.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::RectOffset, kEngineImage, "OrvexEngine", "RectOffset") {
    // The constructor that takes a style is Internal, so scripts outside the engine image are
    // offered only the forms that own their data.
    c.field(ORVEX_FIELD(Internal, m_Ptr)).field(ORVEX_FIELD(Private, m_SourceStyle))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).method(ORVEX_METHOD(Private, Finalize))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t, int32_t, int32_t)), {"left", "right", "top", "bottom"})
     .ctor(ORVEX_OVERLOAD(Internal, ctor, void(const ScriptRef<OrvexEngine::GUIStyle>&, void*)), {"sourceStyle", "source"})
     .method(ORVEX_METHOD(Public, get_left)).method(ORVEX_METHOD(Public, set_left), {"value"})
     .method(ORVEX_METHOD(Public, get_right)).method(ORVEX_METHOD(Public, set_right), {"value"})
     .method(ORVEX_METHOD(Public, get_top)).method(ORVEX_METHOD(Public, set_top), {"value"})
     .method(ORVEX_METHOD(Public, get_bottom)).method(ORVEX_METHOD(Public, set_bottom), {"value"})
     .method(ORVEX_METHOD(Public, get_horizontal)).method(ORVEX_METHOD(Public, get_vertical))
     .method(ORVEX_METHOD(Public, Add), {"rect"}).method(ORVEX_METHOD(Public, Remove), {"rect"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Add), {"self", "rect"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Remove), {"self", "rect"})
     .method(ORVEX_METHOD(Public, ToString));
}
