/*
 * Builds target records and defines when two of them are the same: equality and hash look at the
 * game object alone, so records with different trackers or detonators still match. Lists can
 * therefore find an entry from a partly filled record.
 */
#include "Managed/Plugins/Target.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins::TargetKit {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;

// Needs a live transform, as the object and targetable are read from it. The fire controller stays
// empty, and so does the detonator when the tracker is of another kind.
Target::Target(const ScriptRef<Transform>& transform_, const ScriptRef<TargetTracker>& tracker)
    : gameObject(transform_->get_gameObject()), transform(transform_), targetable(transform_->GetComponent<Targetable>()),
      targetTracker(tracker), detonator(as_cast<DetonatingTracker>(tracker)) {}

Target::Target(const ScriptRef<GameObject>& gameObject_, const ScriptRef<Transform>& transform_, const ScriptRef<Targetable>& targetable_,
               const ScriptRef<TargetTracker>& targetTracker_, const ScriptRef<FireController>& fireController_,
               const ScriptRef<DetonatingTracker>& detonator_)
    : gameObject(gameObject_), transform(transform_), targetable(targetable_), targetTracker(targetTracker_),
      fireController(fireController_), detonator(detonator_) {}

// The object is tested first because a reference to a destroyed object can be non-null yet
// unusable.
bool Target::get_isValid() const { return OrvexEngine::Object::op_Implicit(gameObject) && gameObject->get_activeInHierarchy(); }

bool Target::Same(const Target& a, const Target& b) { return OrvexEngine::Object::op_Equality(a.gameObject, b.gameObject); }

// Missing objects all hash alike, as they all compare equal.
int32_t Target::HashOf(const Target& target) {
    // The mask clears the sign bit, so the hash is never negative: -1 becomes 0x7FFFFFFF.
    return OrvexEngine::Object::op_Implicit(target.gameObject) ? target.gameObject->GetHashCode() & 0x7FFFFFFF : 0;
}

bool Target::Equals(const ScriptRef<ScriptObject>& other) {
    ScriptClass* k = Orvex::Script::ClassOfType<Target>();
    // Null is unequal even to a record without an object. The class must match before the boxed
    // value is read as a Target below.
    if (!other || other->GetClass() != k) return false;
    return Same(*this, *static_cast<const Target*>(UnboxAddress(other.Object(), k)));
}

}  // namespace Plugins::TargetKit

ORVEX_REGISTER(Plugins::TargetKit::Target, Plugins::kPluginsImage, "TargetKit", "Target") {
    using Plugins::TargetKit::Target;
    // Both Equals overloads share one script name, so each is picked by its signature.
    c.field(ORVEX_FIELD(Public, gameObject)).field(ORVEX_FIELD(Public, transform)).field(ORVEX_FIELD(Public, targetable))
     .field(ORVEX_FIELD(Public, targetTracker)).field(ORVEX_FIELD(Public, fireController)).field(ORVEX_FIELD(Public, detonator))
     .method(ORVEX_STATIC_METHOD(Public, get_Null)).method(ORVEX_METHOD(Public, get_isValid))
     .method(ORVEX_OVERLOAD(Public, Equals, bool(const Target&)), {"other"})
     .method(ORVEX_OVERLOAD(Public, Equals, bool(const ScriptRef<ScriptObject>&)), {"other"})
     .method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_STATIC_METHOD(Public, op_Equality), {"a", "b"}).method(ORVEX_STATIC_METHOD(Public, op_Inequality), {"a", "b"});
}
