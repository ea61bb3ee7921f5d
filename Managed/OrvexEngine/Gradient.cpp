/*
 * Wraps a native gradient: each method passes this object, and where needed its key arrays, to an
 * internal call. The constructor sets up the native side and Finalize cleans it up, so evaluation
 * and key access belong between the two. Typed key arrays are converted to and from the untyped
 * form that the calls use by two small helpers.
 */
#include "Managed/OrvexEngine/Gradient.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// Key is deduced from the argument, so one helper serves colour and alpha keys. Null passes
// through as null.
template <class Key> ScriptArray* ArrayOf(ScriptArrayOf<Key>* keys) { return reinterpret_cast<ScriptArray*>(keys); }
// Key cannot be deduced here and must be named by the caller; it has to match the elements that
// the internal call really returns.
template <class Key> ScriptRef<ScriptArrayOf<Key>> KeysOf(ScriptArray* array) {
    return ScriptRef<ScriptArrayOf<Key>>::FromObject(array);
}
}}  // namespace ::ORVEX_FILE_ID

// Must run before any other method, since it initialises the native state they work on.
void Gradient::ctor() { ORVEX_ICALL("OrvexEngine.Gradient::Init", void(ScriptObject*))(this); }

// The counterpart of Init, run by the runtime when the object is finalized; scripts have no public
// method here for releasing it earlier.
void Gradient::Finalize() { ORVEX_ICALL("OrvexEngine.Gradient::Cleanup", void(ScriptObject*))(this); }

// The colour is returned by value, not through a pointer, so the signature must keep Color as its
// return type.
Color Gradient::Evaluate(float time) { return ORVEX_ICALL("OrvexEngine.Gradient::Evaluate", Color(ScriptObject*, float))(this, time); }

ScriptRef<ScriptArrayOf<GradientColorKey>> Gradient::get_colorKeys() {
    return ORVEX_FILE_ID::KeysOf<GradientColorKey>(ORVEX_ICALL("OrvexEngine.Gradient::get_colorKeys", ScriptArray*(ScriptObject*))(this));
}

void Gradient::set_colorKeys(const ScriptRef<ScriptArrayOf<GradientColorKey>>& value) {
    // No null check is made on this side: a null value reaches the internal call as a null array.
    ORVEX_ICALL("OrvexEngine.Gradient::set_colorKeys", void(ScriptObject*, ScriptArray*))(this, ORVEX_FILE_ID::ArrayOf(value.Get()));
}

ScriptRef<ScriptArrayOf<GradientAlphaKey>> Gradient::get_alphaKeys() {
    return ORVEX_FILE_ID::KeysOf<GradientAlphaKey>(ORVEX_ICALL("OrvexEngine.Gradient::get_alphaKeys", ScriptArray*(ScriptObject*))(this));
}

void Gradient::set_alphaKeys(const ScriptRef<ScriptArrayOf<GradientAlphaKey>>& value) {
    ORVEX_ICALL("OrvexEngine.Gradient::set_alphaKeys", void(ScriptObject*, ScriptArray*))(this, ORVEX_FILE_ID::ArrayOf(value.Get()));
}

void Gradient::SetKeys(const ScriptRef<ScriptArrayOf<GradientColorKey>>& colorKeys,
                       const ScriptRef<ScriptArrayOf<GradientAlphaKey>>& alphaKeys) {
    // Colour keys go first, then alpha keys. Both have become ScriptArray pointers by now, so the
    // compiler would not notice a swap.
    ORVEX_ICALL("OrvexEngine.Gradient::SetKeys", void(ScriptObject*, ScriptArray*, ScriptArray*))(
        this, ORVEX_FILE_ID::ArrayOf(colorKeys.Get()), ORVEX_FILE_ID::ArrayOf(alphaKeys.Get()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Gradient, kEngineImage, "OrvexEngine", "Gradient") {
    // m_Ptr is registered along with the methods, which lets the runtime know the field by name;
    // renaming it affects more than this class.
    c.field(ORVEX_FIELD(Internal, m_Ptr)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize))
     .method(ORVEX_METHOD(Public, Evaluate), {"time"})
     .method(ORVEX_METHOD(Public, get_colorKeys)).method(ORVEX_METHOD(Public, set_colorKeys), {"value"})
     .method(ORVEX_METHOD(Public, get_alphaKeys)).method(ORVEX_METHOD(Public, set_alphaKeys), {"value"})
     .method(ORVEX_METHOD(Public, SetKeys), {"colorKeys", "alphaKeys"});
}
