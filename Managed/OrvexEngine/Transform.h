// The managed face of the engine's transform: position, rotation and scale in local and world
// space, the parent-child hierarchy, and conversions of points and directions between spaces.
// Enumerating a transform walks its children.
#pragma once
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine {

// Translate treats every value but World as Self; Rotate every value but Self as World.
enum class Space : int32_t { World = 0, Self = 1 };

// Each read of the enumeration yields a plain ScriptObject, since GetEnumerator returns the
// general IEnumerator interface, so a caller casts every item back to Transform.
class Transform final : public Component, public System::Collections::IEnumerable {
    ORVEX_SCRIPT_CLASS(Transform);
public:
    // Declared here and defined after the class, because its members refer to a Transform.
    class ChildEnumerator;

    // Getters here hand back vectors and quaternions by value: changing a component of the result
    // leaves the transform as it was, until the whole value goes back through the matching setter.
    Vector3 get_position();
    void set_position(Vector3 value);
    Vector3 get_localPosition();
    void set_localPosition(Vector3 value);
    Vector3 get_eulerAngles();
    void set_eulerAngles(Vector3 value);
    Vector3 get_localEulerAngles();
    void set_localEulerAngles(Vector3 value);
    Vector3 get_right();
    void set_right(Vector3 value);
    Vector3 get_up();
    void set_up(Vector3 value);
    Vector3 get_forward();
    void set_forward(Vector3 value);
    Quaternion get_rotation();
    void set_rotation(Quaternion value);
    Quaternion get_localRotation();
    void set_localRotation(Quaternion value);
    Vector3 get_localScale();
    void set_localScale(Vector3 value);
    ScriptRef<Transform> get_parent();
    void set_parent(const ScriptRef<Transform>& value);
    // The two matrices have getters only and come back as copies, so a change goes in through
    // position, rotation, scale or parent instead.
    Matrix4x4 get_worldToLocalMatrix();
    Matrix4x4 get_localToWorldMatrix();

    void Translate(Vector3 translation);
    // A number outside the enum is not an error by the rule at Space: the value 2 acts as Self
    // here, yet as World in Rotate.
    void Translate(Vector3 translation, Space relativeTo);
    void Translate(float x, float y, float z);
    void Translate(float x, float y, float z, Space relativeTo);
    void Translate(Vector3 translation, const ScriptRef<Transform>& relativeTo);
    void Translate(float x, float y, float z, const ScriptRef<Transform>& relativeTo);
    void Rotate(Vector3 eulerAngles);
    void Rotate(Vector3 eulerAngles, Space relativeTo);
    void Rotate(float xAngle, float yAngle, float zAngle);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo);
    // Radians, about a world axis.
    void RotateAroundInternal(Vector3 axis, float angle);
    // The type of the second argument decides what the vector means: with a float it is an axis to
    // turn about, with a Space it holds three angles.
    void Rotate(Vector3 axis, float angle);
    void Rotate(Vector3 axis, float angle, Space relativeTo);
    // Dropping the point does not give the same call with a default pivot: the two-argument
    // overload further down takes its angle in radians.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(const ScriptRef<Transform>& target);
    void LookAt(const ScriptRef<Transform>& target, Vector3 worldUp);
    void LookAt(Vector3 worldPosition, Vector3 worldUp);
    void LookAt(Vector3 worldPosition);

    Vector3 TransformDirection(Vector3 direction);
    Vector3 TransformDirection(float x, float y, float z);
    Vector3 InverseTransformDirection(Vector3 direction);
    Vector3 InverseTransformDirection(float x, float y, float z);
    Vector3 TransformPoint(Vector3 position);
    Vector3 TransformPoint(float x, float y, float z);
    Vector3 InverseTransformPoint(Vector3 position);
    Vector3 InverseTransformPoint(float x, float y, float z);

    ScriptRef<Transform> get_root();
    int32_t get_childCount();
    void DetachChildren();
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int32_t index);
    int32_t GetSiblingIndex();
    ScriptRef<Transform> Find(const ScriptRef<ScriptString>& name);
    // Has no setter, unlike localScale, which is the scale that can be written.
    Vector3 get_lossyScale();
    bool IsChildOf(const ScriptRef<Transform>& parent);
    bool get_hasChanged();
    void set_hasChanged(bool value);
    ScriptRef<Transform> FindChild(const ScriptRef<ScriptString>& name);
    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;
    // Radians, passed on unchanged.
    void RotateAround(Vector3 axis, float angle);
    void RotateAroundLocal(Vector3 axis, float angle);
    ScriptRef<Transform> GetChild(int32_t index);
    int32_t GetChildCount();
};

// Reads the child list live: children added or removed meanwhile change the next steps.
class Transform::ChildEnumerator final : public ScriptObject, public System::Collections::IEnumerator {
    ORVEX_SCRIPT_CLASS(ChildEnumerator);
public:
    // This reference and the index are the whole state of a walk; no copy of the child list is
    // held. Code that detaches or reparents children inside a loop should therefore gather them
    // first.
    ScriptRef<Transform> outer;
    int32_t currentIndex;

    // An ordinary method, not a C++ constructor: creating the object does not supply the transform
    // to walk, so this has to run before the first MoveNext.
    void ctor(const ScriptRef<Transform>& outerTransform);
    // By the IEnumerator contract a walk begins before the first item, so MoveNext must have
    // returned true before this is read.
    ScriptRef<ScriptObject> get_Current() override;
    bool MoveNext() override;
    void Reset() override;
};

}  // namespace OrvexEngine
