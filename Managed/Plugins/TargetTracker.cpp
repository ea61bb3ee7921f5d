/*
 * Sets up and steers the trigger area that finds targets for a tracker, and hands out the first
 * few of them on request. Awake builds the area as a child object with its collider; enabling and
 * disabling the tracker then switches the area on and off. The setters store their value first and
 * pass it on only while the area exists, so values set before Awake are applied by Awake. Changes
 * to the style, shape or size also raise the area's changed flag.
 */
#include "Managed/Plugins/TargetTracker.h"

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/CapsuleCollider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetList.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

constexpr std::string_view kAreaSuffix = "_TargetArea";

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::BoxCollider;
using OrvexEngine::CapsuleCollider;
using OrvexEngine::Collider;
using OrvexEngine::Object;
using OrvexEngine::SphereCollider;
using OrvexEngine::Vector3;
using TargetKit::TargetList;

// The list made here is the one get_targets refills at every call. The defaults give a sphere of
// radius 1 that yields the single nearest target.
void TargetTracker::ctor() {
    targets = New<TargetList>();
    numberOfTargets = 1;
    sortingStyle = SortingStyle::Nearest;
    sortInterval = 0.1f;
    areaSize = Vector3::get_one();
    areaShape = kSphere;
}

void TargetTracker::Awake() {
    cachedTransform = get_transform();
    auto areaObject = New<OrvexEngine::GameObject>(ScriptString::FromUtf8(get_name()->ToUtf8() + std::string(ORVEX_FILE_ID::kAreaSuffix)));
    ScriptRef<OrvexEngine::Transform> areaTransform = areaObject->get_transform();
    areaTransform->set_parent(cachedTransform);
    areaObject->SetActive(false);
    areaObject->SetActive(true);
    // Set after parenting, since the offsets are relative to the tracker's transform.
    areaTransform->set_localPosition(areaPositionOffset);
    areaTransform->set_localEulerAngles(areaRotationOffset);
    areaObject->set_layer(areaLayer);
    area = areaObject->AddComponent<TargetArea>();
    area->tracker = this;
    // The area stays off until OnEnable switches it on, so it follows the tracker's own enabled
    // state.
    area->set_enabled(false);
    // Comes last because it works through area and reads the stored shape and size.
    BuildCollider();
}

void TargetTracker::OnEnable() {
    if (HasArea()) area->set_enabled(true);
}

void TargetTracker::OnDisable() {
    if (!HasArea()) return;
    // Emptied before it is switched off, so the held targets hear that they are lost and
    // get_targets yields nothing while the tracker is off.
    area->Clear();
    area->set_enabled(false);
}

// Returns the same list object each time, cleared and refilled, so a caller that wants to keep a
// result must copy it. The early return hands back the empty list without raising onPostSort.
ScriptRef<TargetList> TargetTracker::get_targets() {
    targets->Clear();
    if (!HasArea() || numberOfTargets == 0 || area->get_Count() == 0) return targets;
    // -1 asks for all targets; other numbers are held between 0 and the area's count. With 2
    // targets in the area, 5 gives 2, 1 gives 1 and -3 gives 0.
    const int32_t count = numberOfTargets == -1 ? area->get_Count() : std::min(std::max(numberOfTargets, 0), area->get_Count());
    for (int32_t i = 0; i < count; ++i) targets->Add(area->get_Item(i));
    // Handlers receive the very list that is returned, so what they remove or reorder is what the
    // caller sees.
    RaiseEvent(onPostSort, targets);
    if (debugLevel > 1) OrvexEngine::Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " targets " + targets->ToString()->ToUtf8()));
    return targets;
}

void TargetTracker::set_sortingStyle(SortingStyle value) {
    sortingStyle = value;
    if (HasArea()) area->changed = true;
}

void TargetTracker::set_areaSize(Vector3 value) {
    areaSize = value;
    if (HasArea()) SizeCollider();
}

// The shape may need another kind of collider, so this goes through BuildCollider, where a new
// size only needs SizeCollider.
void TargetTracker::set_areaShape(int32_t value) {
    areaShape = value;
    if (HasArea()) BuildCollider();
}

void TargetTracker::set_areaPositionOffset(Vector3 value) {
    areaPositionOffset = value;
    if (HasArea()) area->get_transform()->set_localPosition(value);
}

void TargetTracker::set_areaRotationOffset(Vector3 value) {
    areaRotationOffset = value;
    if (HasArea()) area->get_transform()->set_localEulerAngles(value);
}

void TargetTracker::set_areaLayer(int32_t value) {
    areaLayer = value;
    if (HasArea()) area->get_gameObject()->set_layer(value);
}

ScriptRef<ScriptString> TargetTracker::ToString() {
    // Without an area the text ends in the empty list form, as in "Tower []" for a tracker named
    // Tower.
    return ScriptString::FromUtf8(get_name()->ToUtf8() + " " + (HasArea() ? area->ToString()->ToUtf8() : TargetList::Wrapped({})));
}

// False before Awake has made the area and again once the area is destroyed, so callers test this
// before touching it.
bool TargetTracker::HasArea() { return Object::op_Implicit(area); }

// Keeps a collider that already has the right kind and replaces any other. Needs a live area,
// which its callers ensure.
void TargetTracker::BuildCollider() {
    ScriptRef<OrvexEngine::GameObject> areaObject = area->get_gameObject();
    ScriptRef<Collider> collider = area->get_collider();
    // A missing collider fails each cast, so the first build comes through here as a mismatch too.
    // Shape numbers other than capsule and box count as a sphere, here and where the collider is
    // added.
    const bool fits = areaShape == kCapsule ? bool(as_cast<CapsuleCollider>(collider))
                    : areaShape == kBox     ? bool(as_cast<BoxCollider>(collider))
                                            : bool(as_cast<SphereCollider>(collider));
    if (!fits) {
        if (Object::op_Implicit(collider)) {
            // A trigger that goes tells nobody its objects left: the new one takes in those it holds.
            area->Clear();
            // At once, so that sizing finds the new collider rather than the old one.
            Object::DestroyImmediate(collider);
        }
        if (areaShape == kCapsule) collider = areaObject->AddComponent<CapsuleCollider>();
        else if (areaShape == kBox) collider = areaObject->AddComponent<BoxCollider>();
        else collider = areaObject->AddComponent<SphereCollider>();
    }
    // Needed for a kept collider as well as a new one: the area learns of objects through trigger
    // events.
    collider->set_isTrigger(true);
    area->changed = true;
    SizeCollider();
}

// Goes by the collider's actual kind, not by areaShape, so BuildCollider must have put the right
// one in place first.
void TargetTracker::SizeCollider() {
    ScriptRef<Collider> collider = area->get_collider();
    if (ScriptRef<SphereCollider> sphere = as_cast<SphereCollider>(collider)) {
        // Only x counts for a sphere; y and z are ignored.
        sphere->set_radius(areaSize.x);
    } else if (ScriptRef<BoxCollider> box = as_cast<BoxCollider>(collider)) {
        // x and z are half extents, but y is the full height: a size of (3, 2, 4) makes a box of 6
        // by 2 by 8.
        box->set_size(Vector3(areaSize.x * 2, areaSize.y, areaSize.z * 2));
    } else if (ScriptRef<CapsuleCollider> capsule = as_cast<CapsuleCollider>(collider)) {
        // x is the radius and y half the height, with z unused: (3, 5, 4) gives radius 3 and
        // height 10.
        capsule->set_radius(areaSize.x);
        capsule->set_height(areaSize.y * 2);
    } else {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(get_name()->ToUtf8() + ": the target area's collider is of no supported kind"));
    }
    area->changed = true;
}

}  // namespace Plugins

// The fields expose the stored values themselves, while the properties of the same names go
// through the setters, which also bring the area up to date.
ORVEX_REGISTER(Plugins::TargetTracker, Plugins::kPluginsImage, "", "TargetTracker") {
    c.field(ORVEX_FIELD(Public, targets)).field(ORVEX_FIELD(Public, cachedTransform)).event(ORVEX_EVENT_OF(Public, onPostSort))
     .field(ORVEX_FIELD(Public, area)).field(ORVEX_FIELD(Public, numberOfTargets)).field(ORVEX_FIELD(Public, sortingStyle))
     .field(ORVEX_FIELD(Public, sortInterval)).field(ORVEX_FIELD(Public, areaSize)).field(ORVEX_FIELD(Public, targetLayers))
     .field(ORVEX_FIELD(Public, areaShape)).field(ORVEX_FIELD(Public, areaPositionOffset))
     .field(ORVEX_FIELD(Public, areaRotationOffset)).field(ORVEX_FIELD(Public, areaLayer)).field(ORVEX_FIELD(Public, debugLevel))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Protected, OnEnable)).method(ORVEX_METHOD(Protected, Awake)).method(ORVEX_METHOD(Protected, OnDisable))
     .method(ORVEX_METHOD(Public, get_targets))
     .property("sortingStyle", ORVEX_METHOD(Public, get_sortingStyle), ORVEX_METHOD(Public, set_sortingStyle))
     .property("areaSize", ORVEX_METHOD(Public, get_areaSize), ORVEX_METHOD(Public, set_areaSize))
     .property("areaShape", ORVEX_METHOD(Public, get_areaShape), ORVEX_METHOD(Public, set_areaShape))
     .property("areaPositionOffset", ORVEX_METHOD(Public, get_areaPositionOffset), ORVEX_METHOD(Public, set_areaPositionOffset))
     .property("areaRotationOffset", ORVEX_METHOD(Public, get_areaRotationOffset), ORVEX_METHOD(Public, set_areaRotationOffset))
     .property("areaLayer", ORVEX_METHOD(Public, get_areaLayer), ORVEX_METHOD(Public, set_areaLayer))
     .method(ORVEX_METHOD(Public, ToString));
}
