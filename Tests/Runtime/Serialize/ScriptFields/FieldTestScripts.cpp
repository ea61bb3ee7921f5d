/*
 * Registers the test image's enums, struct and classes with the script runtime, and defines the
 * callbacks that destroy objects during a transfer. Each registration states a type's fields with
 * their access and marks, because serialization goes by these and not by the C++ declarations. A
 * field added to the header therefore needs an entry here too. The destroying callbacks run from
 * within a read or write, which lets a test see how the transfer copes when an object goes away
 * midway.
 */
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"

#include <utility>

#include "Platform/ScriptRuntime/Metadata/Registration.h"

// The static member needs this one definition outside the class. It is also registered as a field,
// so that serialization has a static one to leave out.
int32_t FieldTestScripts::Skipped::shared = 0;

namespace { namespace ORVEX_FILE_ID {
// Given to the types that others hold as nested fields, such as Inner and Pair. Classes used only
// as the outermost object, such as Example, go without it.
constexpr uint32_t kSerializable = kTypePublic | kTypeSerializable;
}}  // namespace ::ORVEX_FILE_ID

using namespace FieldTestScripts;

// The values have to match the enum in the header, since nothing ties the two together.
ORVEX_REGISTER(Mode, kImage, "", "Mode") { c.constant("Off", 0).constant("On", 1).constant("Auto", 2); }
ORVEX_REGISTER(Small, kImage, "", "Small") { c.constant("A", 0).constant("B", 1).constant("C", 2); }
ORVEX_REGISTER(Wide, kImage, "", "Wide") { c.constant("Far", 1); }
ORVEX_REGISTER(Inner, kImage, "", "Inner") {
    c.field(ORVEX_FIELD(Public, a)).field(ORVEX_FIELD(Public, b)).attributes(ORVEX_FILE_ID::kSerializable);
}
ORVEX_REGISTER(Pair, kImage, "", "Pair") {
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)).attributes(ORVEX_FILE_ID::kSerializable);
}
ORVEX_REGISTER(Empty, kImage, "", "Empty") { c.attributes(ORVEX_FILE_ID::kSerializable); }
// Carries no serializable mark on purpose: Skipped has a field of this type that must be left out.
ORVEX_REGISTER(Plain, kImage, "", "Plain") { c.field(ORVEX_FIELD(Public, value)); }
ORVEX_REGISTER(Example, kImage, "", "Example") {
    // The attribute applies to the field registered just before it, so it marks the private letter
    // and not flag.
    c.field(ORVEX_FIELD(Public, number))
     .field(ORVEX_FIELD(Private, letter)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Public, flag)).field(ORVEX_FIELD(Public, values));
}
ORVEX_REGISTER(EveryKind, kImage, "", "EveryKind") {
    c.field(ORVEX_FIELD(Public, flag)).field(ORVEX_FIELD(Public, byte)).field(ORVEX_FIELD(Public, number))
     .field(ORVEX_FIELD(Public, single)).field(ORVEX_FIELD(Public, precise)).field(ORVEX_FIELD(Public, text))
     .field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, small)).field(ORVEX_FIELD(Public, v2))
     .field(ORVEX_FIELD(Public, v3)).field(ORVEX_FIELD(Public, v4)).field(ORVEX_FIELD(Public, rect))
     .field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, matrix)).field(ORVEX_FIELD(Public, bounds))
     .field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, color32)).field(ORVEX_FIELD(Public, mask))
     .field(ORVEX_FIELD(Public, curve)).field(ORVEX_FIELD(Public, gradient)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, other)).field(ORVEX_FIELD(Public, inner))
     .field(ORVEX_FIELD(Public, pair)).field(ORVEX_FIELD(Public, numbers)).field(ORVEX_FIELD(Public, numberList))
     .field(ORVEX_FIELD(Public, flags)).field(ORVEX_FIELD(Public, texts)).field(ORVEX_FIELD(Public, matrices))
     .field(ORVEX_FIELD(Public, pairs)).field(ORVEX_FIELD(Public, inners)).field(ORVEX_FIELD(Public, innerList))
     .field(ORVEX_FIELD(Public, others)).field(ORVEX_FIELD(Public, offsets)).field(ORVEX_FIELD(Public, styles))
     .field(ORVEX_FIELD(Public, curves));
}
ORVEX_REGISTER(Target, kImage, "", "Target") { c.field(ORVEX_FIELD(Public, value)); }
ORVEX_REGISTER(TargetHolder, kImage, "", "TargetHolder") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, targets));
}
ORVEX_REGISTER(Skipped, kImage, "", "Skipped") {
    // The access given here is what counts: hidden is a public member in C++ but registered as
    // private, and so it is skipped. The value marked nonSerialized is public and skipped for that
    // mark alone.
    c.field(ORVEX_FIELD(Public, kept)).field(ORVEX_FIELD(Private, hidden)).field(ORVEX_FIELD(Public, shared))
     .nonSerialized(ORVEX_FIELD(Public, transientValue)).field(ORVEX_FIELD(Public, callback))
     .field(ORVEX_FIELD(Public, self)).field(ORVEX_FIELD(Public, shortValue)).field(ORVEX_FIELD(Public, unsignedValue))
     .field(ORVEX_FIELD(Public, longValue)).field(ORVEX_FIELD(Public, character)).field(ORVEX_FIELD(Public, plain))
     .field(ORVEX_FIELD(Public, jagged)).field(ORVEX_FIELD(Public, wide)).field(ORVEX_FIELD(Public, small));
}
// Lists only the field it adds; the inherited ones come from the registration of Skipped.
ORVEX_REGISTER(DerivedSkipped, kImage, "", "DerivedSkipped") { c.field(ORVEX_FIELD(Public, own)); }
ORVEX_REGISTER(PrivateFields, kImage, "", "PrivateFields") {
    // The attribute covers the private field of this class only. The inherited hidden stays out,
    // because Skipped does not carry the mark.
    c.field(ORVEX_FIELD(Private, secret)).attribute<OrvexEngine::SerializePrivateVariables>();
}
ORVEX_REGISTER(Callbacks, kImage, "", "Callbacks") {
    // The two counters are not serialized, so reading an object does not overwrite the counts its
    // callbacks have made.
    c.field(ORVEX_FIELD(Public, value)).nonSerialized(ORVEX_FIELD(Public, before)).nonSerialized(ORVEX_FIELD(Public, after))
     .implements<OrvexEngine::ISerializationCallbackReceiver>()
     .method(ORVEX_METHOD(Public, OnBeforeSerialize)).method(ORVEX_METHOD(Public, OnAfterDeserialize));
}
// Called with 1 before a write and 2 after a read. An object whose destroyWhen is 2 passes through
// the write callback unharmed, since 2 != 1, and is destroyed by the read callback.
void DestroyedWhileCopied::DestroyIf(int32_t when) {
    // The left side is tested first, so a write callback does not use up the shared flag. The
    // exchange clears it, so just one read instance is destroyed for each time it is set.
    const bool armed = when == 2 && std::exchange(destroyOnNextRead, false);
    if (destroyWhen != when && !armed) return;
    // Cleared before the destruction, so a further callback on this object no longer matches: the
    // argument is 1 or 2, never 0.
    destroyWhen = 0;
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>::FromObject(this));
}
ORVEX_REGISTER(DestroyedWhileCopied, kImage, "", "DestroyedWhileCopied") {
    c.field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, destroyWhen))
     .implements<OrvexEngine::ISerializationCallbackReceiver>()
     .method(ORVEX_METHOD(Public, OnBeforeSerialize)).method(ORVEX_METHOD(Public, OnAfterDeserialize));
}
void DestroysOtherWhenRead::OnAfterDeserialize() {
    // An empty reference is left alone. The object is wrapped again as the base Object type that
    // DestroyImmediate is given.
    if (other) OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>::FromObject(other.Object()));
}
ORVEX_REGISTER(DestroysOtherWhenRead, kImage, "", "DestroysOtherWhenRead") {
    c.field(ORVEX_FIELD(Public, other))
     .implements<OrvexEngine::ISerializationCallbackReceiver>()
     .method(ORVEX_METHOD(Public, OnBeforeSerialize)).method(ORVEX_METHOD(Public, OnAfterDeserialize));
}
// Ping and Pong are both marked serializable and refer to each other, so only the nesting limit
// ends the descent. The depth field lets a test label each Ping along the chain.
ORVEX_REGISTER(Ping, kImage, "", "Ping") {
    c.field(ORVEX_FIELD(Public, pong)).field(ORVEX_FIELD(Public, depth)).attributes(ORVEX_FILE_ID::kSerializable);
}
ORVEX_REGISTER(Pong, kImage, "", "Pong") { c.field(ORVEX_FIELD(Public, ping)).attributes(ORVEX_FILE_ID::kSerializable); }
ORVEX_REGISTER(Wide6A, kImage, "", "Wide6A") {
    // Each of the six fields leads to the other class, which has six leading back. Following them
    // all gives 6, 36, then 216 paths in three levels, so the cost of a descent grows much faster
    // than with Ping and Pong.
    c.field(ORVEX_FIELD(Public, b0)).field(ORVEX_FIELD(Public, b1)).field(ORVEX_FIELD(Public, b2))
     .field(ORVEX_FIELD(Public, b3)).field(ORVEX_FIELD(Public, b4)).field(ORVEX_FIELD(Public, b5))
     .attributes(ORVEX_FILE_ID::kSerializable);
}
ORVEX_REGISTER(Wide6B, kImage, "", "Wide6B") {
    c.field(ORVEX_FIELD(Public, a0)).field(ORVEX_FIELD(Public, a1)).field(ORVEX_FIELD(Public, a2))
     .field(ORVEX_FIELD(Public, a3)).field(ORVEX_FIELD(Public, a4)).field(ORVEX_FIELD(Public, a5))
     .attributes(ORVEX_FILE_ID::kSerializable);
}
ORVEX_REGISTER(NullHolder, kImage, "", "NullHolder") {
    // Puts a nested class, wrappers, arrays, a list and the recursive Ping side by side, so one
    // object shows how each kind is treated when its reference is null.
    c.field(ORVEX_FIELD(Public, inner)).field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, curve))
     .field(ORVEX_FIELD(Public, inners)).field(ORVEX_FIELD(Public, others)).field(ORVEX_FIELD(Public, numbers))
     .field(ORVEX_FIELD(Public, empties)).field(ORVEX_FIELD(Public, ping));
}
ORVEX_REGISTER(Wrappers, kImage, "", "Wrappers") {
    c.field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, offsets)).field(ORVEX_FIELD(Public, curve));
}
