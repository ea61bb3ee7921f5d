#include "Managed/OrvexEngine/Transform.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDegreesToRadians = 0.0174532924f;

template <Orvex::Script::LiteralText Name> OrvexEngine::Vector3 Convert(ScriptObject* self, OrvexEngine::Vector3 value) {
    return ORVEX_ICALL(Name, OrvexEngine::Vector3(ScriptObject*, OrvexEngine::Vector3*))(self, &value);
}
template <Orvex::Script::LiteralText Name> void RotateCall(ScriptObject* self, OrvexEngine::Vector3 axis, float angle) {
    ORVEX_ICALL(Name, void(ScriptObject*, OrvexEngine::Vector3*, float))(self, &axis, angle);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;

Vector3 Transform::get_position() { return GetValue<Vector3, "OrvexEngine.Transform::INTERNAL_get_position">(this); }
void Transform::set_position(Vector3 value) { SetValue<Vector3, "OrvexEngine.Transform::INTERNAL_set_position">(this, value); }
Vector3 Transform::get_localPosition() { return GetValue<Vector3, "OrvexEngine.Transform::INTERNAL_get_localPosition">(this); }
void Transform::set_localPosition(Vector3 value) { SetValue<Vector3, "OrvexEngine.Transform::INTERNAL_set_localPosition">(this, value); }
Vector3 Transform::get_eulerAngles() { return get_rotation().get_eulerAngles(); }
void Transform::set_eulerAngles(Vector3 value) { set_rotation(Quaternion::Euler(value)); }
Vector3 Transform::get_localEulerAngles() { return GetValue<Vector3, "OrvexEngine.Transform::INTERNAL_get_localEulerAngles">(this); }
void Transform::set_localEulerAngles(Vector3 value) {
    SetValue<Vector3, "OrvexEngine.Transform::INTERNAL_set_localEulerAngles">(this, value);
}
Vector3 Transform::get_right() { return get_rotation() * Vector3::get_right(); }
void Transform::set_right(Vector3 value) { set_rotation(Quaternion::FromToRotation(Vector3::get_right(), value)); }
Vector3 Transform::get_up() { return get_rotation() * Vector3::get_up(); }
void Transform::set_up(Vector3 value) { set_rotation(Quaternion::FromToRotation(Vector3::get_up(), value)); }
Vector3 Transform::get_forward() { return get_rotation() * Vector3::get_forward(); }
void Transform::set_forward(Vector3 value) { set_rotation(Quaternion::LookRotation(value)); }
Quaternion Transform::get_rotation() { return GetValue<Quaternion, "OrvexEngine.Transform::INTERNAL_get_rotation">(this); }
void Transform::set_rotation(Quaternion value) { SetValue<Quaternion, "OrvexEngine.Transform::INTERNAL_set_rotation">(this, value); }
Quaternion Transform::get_localRotation() { return GetValue<Quaternion, "OrvexEngine.Transform::INTERNAL_get_localRotation">(this); }
void Transform::set_localRotation(Quaternion value) {
    SetValue<Quaternion, "OrvexEngine.Transform::INTERNAL_set_localRotation">(this, value);
}
Vector3 Transform::get_localScale() { return GetValue<Vector3, "OrvexEngine.Transform::INTERNAL_get_localScale">(this); }
void Transform::set_localScale(Vector3 value) { SetValue<Vector3, "OrvexEngine.Transform::INTERNAL_set_localScale">(this, value); }
ScriptRef<Transform> Transform::get_parent() { return ObjectResult<Transform, "OrvexEngine.Transform::get_parent">(this); }
void Transform::set_parent(const ScriptRef<Transform>& value) {
    ORVEX_ICALL("OrvexEngine.Transform::set_parent", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
Matrix4x4 Transform::get_worldToLocalMatrix() {
    return GetValue<Matrix4x4, "OrvexEngine.Transform::INTERNAL_get_worldToLocalMatrix">(this);
}
Matrix4x4 Transform::get_localToWorldMatrix() {
    return GetValue<Matrix4x4, "OrvexEngine.Transform::INTERNAL_get_localToWorldMatrix">(this);
}

void Transform::Translate(Vector3 translation) { Translate(translation, Space::Self); }
void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(get_position() + translation);
    else
        set_position(get_position() + TransformDirection(translation));
}
void Transform::Translate(float x, float y, float z) { Translate(x, y, z, Space::Self); }
void Transform::Translate(float x, float y, float z, Space relativeTo) { Translate(Vector3{x, y, z}, relativeTo); }
void Transform::Translate(Vector3 translation, const ScriptRef<Transform>& relativeTo) {
    if (Object::op_Implicit(relativeTo))
        set_position(get_position() + relativeTo->TransformDirection(translation));
    else
        set_position(get_position() + translation);
}
void Transform::Translate(float x, float y, float z, const ScriptRef<Transform>& relativeTo) {
    Translate(Vector3{x, y, z}, relativeTo);
}

void Transform::Rotate(Vector3 eulerAngles) { Rotate(eulerAngles, Space::Self); }
void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerAngles.x, eulerAngles.y, eulerAngles.z);
    if (relativeTo == Space::Self) {
        set_localRotation(get_localRotation() * q);
        return;
    }
    // Three separate reads, grouped as the managed library groups them.
    const Quaternion r1 = get_rotation();
    const Quaternion r2 = get_rotation();
    const Quaternion r3 = get_rotation();
    set_rotation(r1 * ((Quaternion::Inverse(r2) * q) * r3));
}
void Transform::Rotate(float xAngle, float yAngle, float zAngle) { Rotate(xAngle, yAngle, zAngle, Space::Self); }
void Transform::Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo) {
    Rotate(Vector3{xAngle, yAngle, zAngle}, relativeTo);
}
void Transform::RotateAroundInternal(Vector3 axis, float angle) {
    ORVEX_FILE_ID::RotateCall<"OrvexEngine.Transform::INTERNAL_CALL_RotateAroundInternal">(this, axis, angle);
}
void Transform::Rotate(Vector3 axis, float angle) { Rotate(axis, angle, Space::Self); }
void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        RotateAroundInternal(get_transform()->TransformDirection(axis), angle * ORVEX_FILE_ID::kDegreesToRadians);
    else
        RotateAroundInternal(axis, angle * ORVEX_FILE_ID::kDegreesToRadians);
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Vector3 position = get_position();
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 offset = position - point;
    offset = q * offset;
    position = point + offset;
    set_position(position);
    RotateAroundInternal(axis, angle * ORVEX_FILE_ID::kDegreesToRadians);
}
void Transform::LookAt(const ScriptRef<Transform>& target) { LookAt(target, Vector3::get_up()); }
void Transform::LookAt(const ScriptRef<Transform>& target, Vector3 worldUp) {
    if (Object::op_Implicit(target)) LookAt(target->get_position(), worldUp);
}
void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    ORVEX_ICALL("OrvexEngine.Transform::INTERNAL_CALL_LookAt", void(ScriptObject*, Vector3*, Vector3*))(this, &worldPosition, &worldUp);
}
void Transform::LookAt(Vector3 worldPosition) { LookAt(worldPosition, Vector3::get_up()); }

Vector3 Transform::TransformDirection(Vector3 direction) {
    return ORVEX_FILE_ID::Convert<"OrvexEngine.Transform::INTERNAL_CALL_TransformDirection">(this, direction);
}
Vector3 Transform::TransformDirection(float x, float y, float z) { return TransformDirection(Vector3{x, y, z}); }
Vector3 Transform::InverseTransformDirection(Vector3 direction) {
    return ORVEX_FILE_ID::Convert<"OrvexEngine.Transform::INTERNAL_CALL_InverseTransformDirection">(this, direction);
}
Vector3 Transform::InverseTransformDirection(float x, float y, float z) { return InverseTransformDirection(Vector3{x, y, z}); }
Vector3 Transform::TransformPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<"OrvexEngine.Transform::INTERNAL_CALL_TransformPoint">(this, position);
}
Vector3 Transform::TransformPoint(float x, float y, float z) { return TransformPoint(Vector3{x, y, z}); }
Vector3 Transform::InverseTransformPoint(Vector3 position) {
    return ORVEX_FILE_ID::Convert<"OrvexEngine.Transform::INTERNAL_CALL_InverseTransformPoint">(this, position);
}
Vector3 Transform::InverseTransformPoint(float x, float y, float z) { return InverseTransformPoint(Vector3{x, y, z}); }

ScriptRef<Transform> Transform::get_root() { return ObjectResult<Transform, "OrvexEngine.Transform::get_root">(this); }
int32_t Transform::get_childCount() { return CountResult<"OrvexEngine.Transform::get_childCount">(this); }
void Transform::DetachChildren() { Command<"OrvexEngine.Transform::DetachChildren">(this); }
void Transform::SetAsFirstSibling() { Command<"OrvexEngine.Transform::SetAsFirstSibling">(this); }
void Transform::SetAsLastSibling() { Command<"OrvexEngine.Transform::SetAsLastSibling">(this); }
void Transform::SetSiblingIndex(int32_t index) {
    ORVEX_ICALL("OrvexEngine.Transform::SetSiblingIndex", void(ScriptObject*, int32_t))(this, index);
}
int32_t Transform::GetSiblingIndex() { return CountResult<"OrvexEngine.Transform::GetSiblingIndex">(this); }
ScriptRef<Transform> Transform::Find(const ScriptRef<ScriptString>& name) {
    return ScriptRef<Transform>::FromObject(
        ORVEX_ICALL("OrvexEngine.Transform::Find", ScriptObject*(ScriptObject*, ScriptString*))(this, name.Get()));
}
Vector3 Transform::get_lossyScale() { return GetValue<Vector3, "OrvexEngine.Transform::INTERNAL_get_lossyScale">(this); }
bool Transform::IsChildOf(const ScriptRef<Transform>& parent) {
    return ORVEX_ICALL("OrvexEngine.Transform::IsChildOf", bool(ScriptObject*, ScriptObject*))(this, parent.Object());
}
bool Transform::get_hasChanged() { return ORVEX_ICALL("OrvexEngine.Transform::get_hasChanged", bool(ScriptObject*))(this); }
void Transform::set_hasChanged(bool value) {
    ORVEX_ICALL("OrvexEngine.Transform::set_hasChanged", void(ScriptObject*, bool))(this, value);
}
ScriptRef<Transform> Transform::FindChild(const ScriptRef<ScriptString>& name) { return Find(name); }
ScriptRef<System::Collections::IEnumerator> Transform::GetEnumerator() { return New<ChildEnumerator>(ScriptRef<Transform>(this)); }
void Transform::RotateAround(Vector3 axis, float angle) {
    ORVEX_FILE_ID::RotateCall<"OrvexEngine.Transform::INTERNAL_CALL_RotateAround">(this, axis, angle);
}
void Transform::RotateAroundLocal(Vector3 axis, float angle) {
    ORVEX_FILE_ID::RotateCall<"OrvexEngine.Transform::INTERNAL_CALL_RotateAroundLocal">(this, axis, angle);
}
ScriptRef<Transform> Transform::GetChild(int32_t index) {
    return ScriptRef<Transform>::FromObject(
        ORVEX_ICALL("OrvexEngine.Transform::GetChild", ScriptObject*(ScriptObject*, int32_t))(this, index));
}
int32_t Transform::GetChildCount() { return CountResult<"OrvexEngine.Transform::GetChildCount">(this); }

void Transform::ChildEnumerator::ctor(const ScriptRef<Transform>& outerTransform) {
    outer = outerTransform;
    currentIndex = -1;
}
ScriptRef<ScriptObject> Transform::ChildEnumerator::get_Current() { return outer->GetChild(currentIndex); }
bool Transform::ChildEnumerator::MoveNext() {
    const int32_t childCount = outer->get_childCount();
    return ++currentIndex < childCount;
}
void Transform::ChildEnumerator::Reset() { currentIndex = -1; }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Space, kEngineImage, "OrvexEngine", "Space") { c.constant("World", 0).constant("Self", 1); }
ORVEX_REGISTER(OrvexEngine::Transform, kEngineImage, "OrvexEngine", "Transform") {
    using namespace OrvexEngine;
    using TransformRef = const ScriptRef<Transform>&;
    c.implements<System::Collections::IEnumerable>()
     .property("position", ORVEX_METHOD(Public, get_position), ORVEX_METHOD(Public, set_position))
     .property("localPosition", ORVEX_METHOD(Public, get_localPosition), ORVEX_METHOD(Public, set_localPosition))
     .property("eulerAngles", ORVEX_METHOD(Public, get_eulerAngles), ORVEX_METHOD(Public, set_eulerAngles))
     .property("localEulerAngles", ORVEX_METHOD(Public, get_localEulerAngles), ORVEX_METHOD(Public, set_localEulerAngles))
     .property("right", ORVEX_METHOD(Public, get_right), ORVEX_METHOD(Public, set_right))
     .property("up", ORVEX_METHOD(Public, get_up), ORVEX_METHOD(Public, set_up))
     .property("forward", ORVEX_METHOD(Public, get_forward), ORVEX_METHOD(Public, set_forward))
     .property("rotation", ORVEX_METHOD(Public, get_rotation), ORVEX_METHOD(Public, set_rotation))
     .property("localRotation", ORVEX_METHOD(Public, get_localRotation), ORVEX_METHOD(Public, set_localRotation))
     .property("localScale", ORVEX_METHOD(Public, get_localScale), ORVEX_METHOD(Public, set_localScale))
     .property("parent", ORVEX_METHOD(Public, get_parent), ORVEX_METHOD(Public, set_parent))
     .property("worldToLocalMatrix", ORVEX_METHOD(Public, get_worldToLocalMatrix), kNoAccessor)
     .property("localToWorldMatrix", ORVEX_METHOD(Public, get_localToWorldMatrix), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, Translate, void(Vector3)), {"translation"})
     .method(ORVEX_OVERLOAD(Public, Translate, void(Vector3, Space)), {"translation", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, Translate, void(float, float, float)), {"x", "y", "z"})
     .method(ORVEX_OVERLOAD(Public, Translate, void(float, float, float, Space)), {"x", "y", "z", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, Translate, void(Vector3, TransformRef)), {"translation", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, Translate, void(float, float, float, TransformRef)), {"x", "y", "z", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(Vector3)), {"eulerAngles"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(Vector3, Space)), {"eulerAngles", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(float, float, float)), {"xAngle", "yAngle", "zAngle"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(float, float, float, Space)), {"xAngle", "yAngle", "zAngle", "relativeTo"})
     .method(ORVEX_METHOD(Private, RotateAroundInternal), {"axis", "angle"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(Vector3, float)), {"axis", "angle"})
     .method(ORVEX_OVERLOAD(Public, Rotate, void(Vector3, float, Space)), {"axis", "angle", "relativeTo"})
     .method(ORVEX_OVERLOAD(Public, RotateAround, void(Vector3, Vector3, float)), {"point", "axis", "angle"})
     .method(ORVEX_OVERLOAD(Public, LookAt, void(TransformRef)), {"target"})
     .method(ORVEX_OVERLOAD(Public, LookAt, void(TransformRef, Vector3)), {"target", "worldUp"})
     .method(ORVEX_OVERLOAD(Public, LookAt, void(Vector3, Vector3)), {"worldPosition", "worldUp"})
     .method(ORVEX_OVERLOAD(Public, LookAt, void(Vector3)), {"worldPosition"})
     .method(ORVEX_OVERLOAD(Public, TransformDirection, Vector3(Vector3)), {"direction"})
     .method(ORVEX_OVERLOAD(Public, TransformDirection, Vector3(float, float, float)), {"x", "y", "z"})
     .method(ORVEX_OVERLOAD(Public, InverseTransformDirection, Vector3(Vector3)), {"direction"})
     .method(ORVEX_OVERLOAD(Public, InverseTransformDirection, Vector3(float, float, float)), {"x", "y", "z"})
     .method(ORVEX_OVERLOAD(Public, TransformPoint, Vector3(Vector3)), {"position"})
     .method(ORVEX_OVERLOAD(Public, TransformPoint, Vector3(float, float, float)), {"x", "y", "z"})
     .method(ORVEX_OVERLOAD(Public, InverseTransformPoint, Vector3(Vector3)), {"position"})
     .method(ORVEX_OVERLOAD(Public, InverseTransformPoint, Vector3(float, float, float)), {"x", "y", "z"})
     .property("root", ORVEX_METHOD(Public, get_root), kNoAccessor)
     .property("childCount", ORVEX_METHOD(Public, get_childCount), kNoAccessor)
     .method(ORVEX_METHOD(Public, DetachChildren))
     .method(ORVEX_METHOD(Public, SetAsFirstSibling))
     .method(ORVEX_METHOD(Public, SetAsLastSibling))
     .method(ORVEX_METHOD(Public, SetSiblingIndex), {"index"})
     .method(ORVEX_METHOD(Public, GetSiblingIndex))
     .method(ORVEX_METHOD(Public, Find), {"name"})
     .property("lossyScale", ORVEX_METHOD(Public, get_lossyScale), kNoAccessor)
     .method(ORVEX_METHOD(Public, IsChildOf), {"parent"})
     .property("hasChanged", ORVEX_METHOD(Public, get_hasChanged), ORVEX_METHOD(Public, set_hasChanged))
     .method(ORVEX_METHOD(Public, FindChild), {"name"})
     .method(ORVEX_METHOD(Public, GetEnumerator))
     .method(ORVEX_OVERLOAD(Public, RotateAround, void(Vector3, float)), {"axis", "angle"})
     .method(ORVEX_METHOD(Public, RotateAroundLocal), {"axis", "angle"})
     .method(ORVEX_METHOD(Public, GetChild), {"index"})
     .method(ORVEX_METHOD(Public, GetChildCount));
}
ORVEX_REGISTER(OrvexEngine::Transform::ChildEnumerator, kEngineImage, "", "ChildEnumerator") {
    c.nestedIn<OrvexEngine::Transform>()
     .implements<System::Collections::IEnumerator>()
     .field(ORVEX_FIELD(Private, outer))
     .field(ORVEX_FIELD(Private, currentIndex))
     .ctor(ORVEX_METHOD(Public, ctor), {"outer"})
     .method(ORVEX_METHOD(Public, get_Current))
     .method(ORVEX_METHOD(Public, MoveNext))
     .method(ORVEX_METHOD(Public, Reset));
}
