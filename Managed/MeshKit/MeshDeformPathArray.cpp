/*
 * Keeps a row of child objects spread along one spline. The frame messages lead to
 * RefreshIfChanged, which does nothing until the row is marked dirty or its position has moved,
 * then calls Layout. Layout first has RebuildCopies make or reuse children when their number no
 * longer fits the spline, then places each one on its own stretch of the curve. The copies array
 * and count must agree, since Layout indexes one by the other.
 */
#include "Managed/MeshKit/MeshDeformPathArray.h"

#include <cmath>

#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/SurplusChildren.h"
#include "Managed/MeshKit/WholeCopies.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;

void MeshDeformPathArray::ctor() {
    scale = Vector3(1, 1, 1);
    // With sourceMin at zero, this gives a spacing of (1 - 0) * 1 * 1 = 1, so the default row has
    // a positive spacing to count with.
    sourceMax = Vector3(0, 1, 0);
    size = 1;
    up = Vector3(0, 1, 0);
    dirty = true;
    visible = true;
    lastPosition = -1;
}

void MeshDeformPathArray::OpenHelp() { MeshDeformHelp::Open("patharray.html"_s); }

// Forces a layout even when the position has not moved. The dirty flag is what guarantees it,
// since a position of -1 would equal the reset lastPosition. Children are remade only if Layout
// finds their number wrong.
void MeshDeformPathArray::Rebuild() {
    lastPosition = -1;
    dirty = true;
    Refresh();
}

void MeshDeformPathArray::Refresh() { RefreshIfChanged(); }

void MeshDeformPathArray::Start() { Refresh(); }

// The position advances even while the row is hidden or laid out in LateUpdate, so a row that
// comes back into view is where it would have been. Speed is in percent of the spline per second:
// 10 over half a second adds 5.
void MeshDeformPathArray::Update() {
    // A speed of no number, or an infinite one, would leave the shift of no number for good, and
    // every copy with it.
    if (animate) {
        const float next = position + speed * OrvexEngine::Time::get_deltaTime();
        if (std::isfinite(next)) position = next;
    }
    if ((visible || updateWhenInvisible) && !useLateUpdate) RefreshIfChanged();
}

void MeshDeformPathArray::LateUpdate() {
    if ((visible || updateWhenInvisible) && useLateUpdate) RefreshIfChanged();
}

void MeshDeformPathArray::OnBecameVisible() { visible = true; }

void MeshDeformPathArray::OnBecameInvisible() { visible = false; }

void MeshDeformPathArray::RefreshIfChanged() {
    // Returns before the flag is cleared, so a pending change waits until both the shape and the
    // source are there.
    if (!IsLiveReference(shape) || !IsLiveReference(source)) return;
    // Only position is compared. A change to scale, rotation, offset or another setting shows up
    // once dirty is set or the position moves.
    if (!dirty && lastPosition == position) return;
    dirty = false;
    lastPosition = position;
    Layout(shape);
}

// The spacing is the source's extent along y, scaled by scale.x and size; the other scale axes do
// not affect the count. A spline of length 10 with a y extent of 2 and unit scales holds 5 copies.
// The curve index must be valid for the target.
int32_t MeshDeformPathArray::CopyCount(const ScriptRef<MeshDeformShape>& target) {
    const float length = target->splines->get_Item(curveIndex)->length;
    const float spacing = (sourceMax.y - sourceMin.y) * scale.x * size;
    return WholeCopies(length, spacing);
}

void MeshDeformPathArray::Layout(const ScriptRef<MeshDeformShape>& target) {
    // Limited before CopyCount runs, because size is a factor of the spacing and a tiny value
    // would call for a huge number of copies.
    if (size < 0.1f) size = 0.1f;
    // A row loaded with a count its copies do not hold (none, or fewer or more) is made whole again,
    // where the layout raised on it every frame.
    if (CopyCount(target) != count || !copies || copies->GetLength() != count) RebuildCopies(target);
    const Quaternion q0 = Quaternion::Euler(rotation);
    const float start = position * 0.01f;
    // The offset is scaled like the spacing, so it keeps its proportion to the copies as they
    // grow.
    const Matrix4x4 base = Matrix4x4::TRS(offset * scale.x * size, q0, Vector3(1, 1, 1));
    float previous = start;
    for (int32_t i = 0; i < count; ++i) {
        // Copy i covers the stretch from previous to f. With 4 copies and position 25, start is
        // 0.25 and the first copy spans 0.25 to 0.5. An empty row never enters the loop, so there
        // is no division by zero.
        const float f = static_cast<float>(i + 1) / static_cast<float>(count) + start;
        Vector3 p;
        const Quaternion qL = GetSegmentFrame(f, previous, p, target);
        // Moved on before the liveness check, so a destroyed copy leaves a gap and does not
        // stretch the next one's piece.
        previous = f;
        const ScriptRef<Transform> copy = copies->Get(i);
        if (!IsLiveReference(copy)) continue;
        // The segment's frame is applied after base, so the offset turns with the curve; only the
        // resulting translation is read from the matrix.
        const Matrix4x4 m = Matrix4x4::TRS(p, qL, Vector3(1, 1, 1)) * base;
        const OrvexEngine::Vector4 column = m.GetColumn(3);
        copy->set_localPosition(Vector3(column.x, column.y, column.z));
        copy->set_localRotation(qL * q0);
        copy->set_localScale(scale * size);
    }
}

// Sets point to the earlier end, where the copy is placed, and returns the rotation facing from
// there to the later end. This is the chord between the ends, not the tangent, so longer pieces
// cut across bends.
OrvexEngine::Quaternion MeshDeformPathArray::GetSegmentFrame(float later, float earlier, Vector3& point,
                                                              const ScriptRef<MeshDeformShape>& target) {
    const ScriptRef<MeshDeformSpline> spline = target->splines->get_Item(curveIndex);
    const bool byDistance = shape->byDistance;
    int32_t segment = 0;
    point = spline->GetPoint(earlier, byDistance, segment);
    const Vector3 q = spline->GetPoint(later, byDistance, segment);
    return Quaternion::LookRotation(q - point, up);
}

void MeshDeformPathArray::RebuildCopies(const ScriptRef<MeshDeformShape>& target) {
    if (!IsLiveReference(source)) return;
    count = CopyCount(target);
    const ScriptRef<Transform> own = get_transform();
    DestroyChildrenFrom(own, count);
    copies = ScriptArrayOf<ScriptRef<Transform>>::Create(count);
    // Read after the surplus children are dealt with and before new ones are added, so it marks
    // where reuse ends: with 3 children and a count of 5, indices 0 to 2 are reused and 3 and 4
    // are created.
    const int32_t children = own->get_childCount();
    // A source without a renderer still lends its mesh; its copies have no materials to take. The
    // row was counted before the copies were made, so failing here left it empty for good.
    const ScriptRef<OrvexEngine::MeshRenderer> sourceRenderer = source->GetComponent<OrvexEngine::MeshRenderer>();
    for (int32_t j = 0; j < count; ++j) {
        if (j < children) {
            const ScriptRef<Transform> child = own->GetChild(j);
            child->get_gameObject()->SetActiveRecursively(true);
            copies->Set(j, child);
            continue;
        }
        const ScriptRef<OrvexEngine::GameObject> copy = New<OrvexEngine::GameObject>("PathArrayCopy"_s);
        const ScriptRef<OrvexEngine::MeshRenderer> renderer = copy->AddComponent<OrvexEngine::MeshRenderer>();
        copy->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(MeshDeformUtility::GetSharedMesh(source));
        if (sourceRenderer) renderer->set_sharedMaterial(sourceRenderer->get_sharedMaterial());
        // The new child's local placement does not matter here, as Layout overwrites its position,
        // rotation and scale right after.
        copy->get_transform()->set_parent(own);
        copies->Set(j, copy->get_transform());
    }
    // The shared random generator is left alone: nothing here draws from it.
    for (int32_t j = 0; j < count; ++j) {
        // Covers reused children as well as new ones, so older copies pick up the source's current
        // mesh and its whole material list, not just the first material.
        const ScriptRef<OrvexEngine::GameObject> child = own->GetChild(j)->get_gameObject();
        // A child put under the row by other means is taken for a copy; lacking a filter or a
        // renderer it shows nothing, and the copies after it still take the source's look.
        const ScriptRef<OrvexEngine::MeshFilter> filter = child->GetComponent<OrvexEngine::MeshFilter>();
        if (filter) filter->set_sharedMesh(MeshDeformUtility::GetSharedMesh(source));
        const ScriptRef<OrvexEngine::MeshRenderer> renderer = child->GetComponent<OrvexEngine::MeshRenderer>();
        if (renderer && sourceRenderer) renderer->set_sharedMaterials(sourceRenderer->get_sharedMaterials());
    }
}

}  // namespace MeshKit

// The private frame messages are registered along with the public methods, while the layout
// helpers stay callable from C++ only.
ORVEX_REGISTER(MeshKit::MeshDeformPathArray, MeshKit::kMeshKitImage, "", "MeshDeformPathArray") {
    c.field(ORVEX_FIELD(Public, shape)).field(ORVEX_FIELD(Public, source)).field(ORVEX_FIELD(Public, copies))
     .field(ORVEX_FIELD(Public, curveIndex)).field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, sourceMin)).field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, sourceMax))
     .field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, size)).field(ORVEX_FIELD(Public, useLateUpdate))
     .field(ORVEX_FIELD(Public, animate)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, up))
     .field(ORVEX_FIELD(Public, updateWhenInvisible)).field(ORVEX_FIELD(Public, dirty)).field(ORVEX_FIELD(Public, visible))
     .field(ORVEX_FIELD(Public, lastPosition)).field(ORVEX_FIELD(Public, count))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OpenHelp)).method(ORVEX_METHOD(Public, Rebuild))
     .method(ORVEX_METHOD(Public, Refresh)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, LateUpdate)).method(ORVEX_METHOD(Private, OnBecameVisible))
     .method(ORVEX_METHOD(Private, OnBecameInvisible));
}
