// Internal calls of the managed AnimationClip, AnimationEvent, AnimationInfo and Animator classes,
// and the one-shot clip sample of GameObject.
#include <zlib.h>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ScriptingNativeRecord.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// A wrapper without a usable clip ends the call with a managed exception, so the callers use the
// reference without a test.
AnimationClip& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<AnimationClip>(self); }

// The class ID a managed type names (114 for script classes), or -1.
int ClassIDOfType(ScriptingManager& manager, ScriptClass* klass) {
    // Engine classes are answered by the manager. Only a type it has no ID for is tested as a
    // script class, so a class derived from MonoBehaviour gives 114 and an unrelated one -1.
    // `klass` must not be null.
    const int classID = manager.ScriptingClassToClassID(klass);
    if (classID >= 0) return classID;
    const ScriptClass* behaviour = GetCommonScriptingClasses().Class(kCommonMonoBehaviour);
    return behaviour != nullptr && klass->IsSubclassOf(behaviour) ? kClassMonoBehaviour : -1;
}

// Null when the managed curve has no engine curve (or is null).
const AnimationCurve* EngineCurve(ScriptObject* curve) {
    // The slot is the place in the managed object that holds the native pointer. A missing slot
    // and an empty one both give null, which AnimationClip::SetCurve takes as a removal.
    void** slot = FindNativeRecordSlot(curve);
    return slot != nullptr ? static_cast<const AnimationCurve*>(*slot) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::Internal_CreateAnimationClip", void, (ScriptObject* self)) {
    auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
    clip->Reset();
    ConnectScriptingWrapper(self, clip);
    // Marks the range as not computed. Without it the initial (0, 0) would pass for an answer, and
    // a new clip without curves would report a length of 0 instead of 1.
    clip->FinishLoad(kAwakeFromInstantiate);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::get_length", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetLength(); }
// Start and stop come from the curves and events, while the length of an animator clip comes from
// its muscle clip, so stop minus start need not equal the length. A legacy clip keyed from 1 to 3
// has start 1, stop 3 and length 3.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::get_startTime", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetRange().first;
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::get_stopTime", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetRange().second;
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::get_frameRate", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetSampleRate();
}
// Key times are in seconds and stay as they are; the rate counts in the range only as the duration
// of the last object key.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::set_frameRate", void, (ScriptObject* self, float rate)) {
    ORVEX_FILE_ID::Self(self).SetSampleRate(rate);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::SetCurve", void,
                    (ScriptObject* self, ScriptString* path, ScriptObject* type, ScriptString* property, ScriptObject* curve)) {
    AnimationClip& clip = ORVEX_FILE_ID::Self(self);
    ScriptingNullCheck(type);
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* klass = manager != nullptr ? manager->GetTypeRegistry().GetTypeFromReflectionType(type) : nullptr;
    // A class is found only through a manager, so the dereference is reached only when there is
    // one. An unresolved type goes on as -1, which the clip refuses with a message.
    const int classID = klass != nullptr ? ORVEX_FILE_ID::ClassIDOfType(*manager, klass) : -1;
    // Stays empty for engine components. It is part of what identifies a float curve, so two
    // scripts with a property of the same name on one path keep separate curves.
    PPtr<MonoScript> script;
    if (classID == kClassMonoBehaviour) {
        MonoScript* found = manager->FindScriptByClass(klass);
        // Leaves before the clip is touched, so a failed lookup changes no curve.
        if (found == nullptr) {
            ErrorString("The script class couldn't be found");
            return;
        }
        script = found;
    }
    clip.SetCurve(ScriptingStringToCpp(path), classID, script, ScriptingStringToCpp(property), ORVEX_FILE_ID::EngineCurve(curve));
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::INTERNAL_CALL_EnsureQuaternionContinuity", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Self(self).EnsureQuaternionContinuity();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::INTERNAL_CALL_ClearCurves", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Self(self).ClearCurves();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::get_wrapMode", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetWrapMode(); }
// States already made keep their own wrap mode.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::set_wrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetWrapMode(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::AddEvent", void, (ScriptObject* self, ScriptObject* event)) {
    AnimationClip& clip = ORVEX_FILE_ID::Self(self);
    void** slot = FindNativeRecordSlot(ScriptingNullCheck(event), kAnimationEventRecordField);
    // Covers an event whose native record was already destroyed: Destroy leaves null in the slot.
    if (slot == nullptr || *slot == nullptr) RaiseNullException("Animation Event is out of scope");
    // The clip stores a copy, so the script goes on owning its record and may change or destroy it
    // without effect on the clip.
    clip.AddEvent(*static_cast<const AnimationEvent*>(*slot));
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::INTERNAL_get_localBounds", void, (ScriptObject* self, AABB* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetBounds();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationClip::INTERNAL_set_localBounds", void, (ScriptObject* self, AABB* bounds)) {
    // Stored as given; nothing here derives the bounds from the curves.
    ORVEX_FILE_ID::Self(self).SetBounds(*bounds);
}

// Event records that scripts own are made under the animation label.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationEvent::Destroy", void, (ScriptObject* self)) {
    // Clearing the slot after the delete makes a second call return here instead of freeing the
    // record twice.
    void** slot = FindNativeRecordSlot(self, kAnimationEventRecordField);
    if (slot == nullptr || *slot == nullptr) return;
    ORVEX_DELETE(static_cast<AnimationEvent*>(*slot), kMemAnimation);
    *slot = nullptr;
}

// The class is tested on the object: a bound wrapper of any class would pass the wrapper test.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationInfo::ClipInstanceToScriptingObject", ScriptObject*, (int32_t instanceID)) {
    return ObjectToScriptingObject(PPtr<AnimationClip>(instanceID).Get());
}

// The bytes are the UTF-8 text, which for ASCII are the code units' low bytes.
ORVEX_INTERNAL_CALL("OrvexEngine.Animator::StringToHash", int32_t, (ScriptString* name)) {
    if (name == nullptr) return 0;
    // The same 32 bits read as signed, so hashes from 0x80000000 up come out negative: "123456789"
    // hashes to 0xCBF43926, which scripts see as -873187034.
    return int32_t(kinemar::NameHash(ScriptingStringToCpp(name)));
}

// Plain CRC-32 over the bytes, without a terminator, so the result depends on case and on the
// exact encoding.
uint32_t kinemar::NameHash(const char* bytes, size_t length) {
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes), uInt(length)));
}

// Continues a CRC where it stopped, so a path can be hashed piece by piece: the hash of "Root"
// with "/Hips" appended equals the hash of "Root/Hips".
uint32_t kinemar::NameHashAppend(uint32_t hash, const char* bytes, size_t length) {
    return uint32_t(crc32(uLong(hash), reinterpret_cast<const Bytef*>(bytes), uInt(length)));
}
