// What the targeting library passes around about one target: its object, where it was found and
// who fired at or detonated on it. Two records are the same target when their objects are.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace Plugins {

class DetonatingTracker;
class FireController;
class Targetable;
class TargetTracker;

namespace TargetKit {

struct Target {
    ScriptRef<OrvexEngine::GameObject> gameObject;
    ScriptRef<OrvexEngine::Transform> transform;
    ScriptRef<Targetable> targetable;
    ScriptRef<TargetTracker> targetTracker;
    ScriptRef<FireController> fireController;
    ScriptRef<DetonatingTracker> detonator;

    Target() = default;
    // The object's targetable, if any; the tracker is the detonator when it is a detonating one.
    Target(const ScriptRef<OrvexEngine::Transform>& transform, const ScriptRef<TargetTracker>& tracker);
    Target(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<OrvexEngine::Transform>& transform,
           const ScriptRef<Targetable>& targetable, const ScriptRef<TargetTracker>& targetTracker,
           const ScriptRef<FireController>& fireController, const ScriptRef<DetonatingTracker>& detonator);

    // Every field empty; equal to any target whose object is missing.
    static Target get_Null() { return Target(); }
    // Live and active in the hierarchy.
    bool get_isValid() const;

    // By the objects alone, under the engine's object equality.
    static bool Same(const Target& a, const Target& b);
    static int32_t HashOf(const Target& target);
    bool Equals(const Target& other) { return Same(*this, other); }
    // False for anything that is no target.
    bool Equals(const ScriptRef<ScriptObject>& other);
    int32_t GetHashCode() { return HashOf(*this); }
    static bool op_Equality(const Target& a, const Target& b) { return Same(a, b); }
    static bool op_Inequality(const Target& a, const Target& b) { return !Same(a, b); }
    bool operator==(const Target& other) const { return Same(*this, other); }
};

}  // namespace TargetKit
}  // namespace Plugins

// Lists of targets search, remove and hash by the target's own equality.
template <> struct System::Collections::Generic::EqualityComparer<Plugins::TargetKit::Target> {
    static bool Equals(const Plugins::TargetKit::Target& a, const Plugins::TargetKit::Target& b) { return Plugins::TargetKit::Target::Same(a, b); }
    static int32_t GetHashCode(const Plugins::TargetKit::Target& target) { return Plugins::TargetKit::Target::HashOf(target); }
};
