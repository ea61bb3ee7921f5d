/*
 * Holds what a builder's layers have in common: two shapes, the output arrays and default answers
 * that describe a layer which builds nothing. A shape is kept both as a reference and by its
 * object's name, so that ResolveShapes can look for it again once the reference is gone.
 * CopyGeometry and CopyGeometryWithColors place a layer's arrays into shared ones from its first
 * vertex on. RefuseSetting and AcceptSettings work as a pair that reports a bad setting once until
 * it has been put right.
 */
#include "Managed/MeshKit/MeshDeformLayer.h"

#include <algorithm>
#include <string>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/PublicMemberCopy.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

// Coinciding points leave a length of rounding noise, a few ten-millionths.
constexpr float kMinimumLength = 1e-5f;

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::IsLiveReference;

void MeshDeformLayer::ctor() {
    layerName = "Layer"_s;
    pathShapeName = ""_s;
    sectionShapeName = ""_s;
    active = true;
}

void MeshDeformLayer::RememberShapeName(const ScriptRef<MeshDeformShape>& shape, ScriptRef<ScriptString>& name) {
    // A dead reference leaves the old name in place, which is what ResolveShape later searches by.
    if (IsLiveReference(shape)) name = shape->get_gameObject()->get_name();
}

// Both layers then refer to the same shapes. A name is overwritten when its shape is live and
// otherwise stays this layer's own.
void MeshDeformLayer::CopyShapesFrom(const ScriptRef<MeshDeformLayer>& source) {
    pathShape = source->pathShape;
    sectionShape = source->sectionShape;
    RememberShapeName(pathShape, pathShapeName);
    RememberShapeName(sectionShape, sectionShapeName);
}

ScriptRef<MeshDeformLayer> MeshDeformLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>&) { return nullptr; }

ScriptRef<MeshDeformLayer> MeshDeformLayer::AddCopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    // GetClass gives the type of the actual object, so a derived layer is copied as its own kind
    // and not as this base.
    const ScriptRef<MeshDeformLayer> copy = script_cast<MeshDeformLayer>(target->AddComponent(System::Type::Of(GetClass())));
    CopyComponent(ScriptRef<MeshDeformLayer>(this), copy);
    return copy;
}

void MeshDeformLayer::CopyGeometryWithColors(Points& allVertices, Uvs& allUvs, Colors& allColors, int32_t first) {
    CopyGeometry(allVertices, allUvs, first);
    // Colors start at the same index as the vertices, which keeps the two paired.
    CopyIntoArray(colors, *allColors, first);
}

// The target arrays must have room for this layer: one that starts at 100 with 50 vertices fills
// 100 to 149.
void MeshDeformLayer::CopyGeometry(Points& allVertices, Uvs& allUvs, int32_t first) {
    CopyIntoArray(vertices, *allVertices, first);
    CopyIntoArray(uvs, *allUvs, first);
}

void MeshDeformLayer::ResolveShape(ScriptRef<MeshDeformShape>& shape, const ScriptRef<ScriptString>& name) {
    // A live reference wins over the name, so a renamed or duplicated object does not replace a
    // shape that is still there.
    if (IsLiveReference(shape) || System::String::IsNullOrEmpty(name)) return;
    const ScriptRef<OrvexEngine::GameObject> found = OrvexEngine::GameObject::Find(name);
    // An object of that name without a shape component leaves the reference empty.
    if (IsLiveReference(found)) shape = found->GetComponent<MeshDeformShape>();
}

void MeshDeformLayer::ResolveShapes() {
    ResolveShape(pathShape, pathShapeName);
    ResolveShape(sectionShape, sectionShapeName);
}

// The submesh number is ignored here and in GetMaterial, which fits a submesh count of 1.
MeshDeformLayer::Indices MeshDeformLayer::GetTriangles(int32_t) { return triangles; }

ScriptRef<OrvexEngine::Material> MeshDeformLayer::GetMaterial(int32_t) { return material; }

int32_t MeshDeformLayer::GetSubmeshCount() { return 1; }

int32_t MeshDeformLayer::GetVertexCount() { return ArrayLength(vertices); }

bool MeshDeformLayer::CanBuild() { return false; }

bool MeshDeformLayer::UsesBuilder(const Builder&) { return false; }

bool MeshDeformLayer::UsesLayer(const ScriptRef<MeshDeformLayer>&) { return false; }

bool MeshDeformLayer::SameShape(const ScriptRef<MeshDeformShape>& a, const ScriptRef<MeshDeformShape>& b) {
    using OrvexEngine::Object;
    // Compared as engine objects, through the engine's own equality and not as bare references.
    return Object::op_Equality(ScriptRef<Object>::FromObject(a.Object()), ScriptRef<Object>::FromObject(b.Object()));
}

bool MeshDeformLayer::UsesShape(const ScriptRef<MeshDeformShape>& shape) { return SameShape(shape, pathShape) || SameShape(shape, sectionShape); }

// Nothing is written, so the next free vertex index is still the one passed in.
int32_t MeshDeformLayer::Build(const Builder&, int32_t first) { return first; }

bool MeshDeformLayer::Prepare(const Builder&) { return false; }

OrvexEngine::Vector3 MeshDeformLayer::EvaluateSurface(const Builder&, float, float) { return Vector3(0, 0, 0); }

// Returns false on both paths, so a check can report a problem and fail in one statement.
bool MeshDeformLayer::RefuseSetting(const char* problem) {
    const std::string text = ToUtf8(get_gameObject()->get_name()) + ": " + problem;
    // The same text is logged once, however often the layer is tried. The object's name is part of
    // it, so a renamed object reports again.
    if (reportedProblem && ToUtf8(reportedProblem) == text) return false;
    reportedProblem = ScriptString::FromUtf8(text);
    OrvexEngine::Debug::LogWarning(reportedProblem);
    return false;
}

bool MeshDeformLayer::AcceptSettings() {
    // Forgetting the last report lets the same problem be logged anew if it comes back later.
    reportedProblem = nullptr;
    return true;
}

// Cuts a huge count to the smallest that still passes the vertex limit, so the builder's refusal
// is kept while the numbers stay small. If the limit were 1000 and a copy had 300 vertices, the
// cap would be 1000 / 300 + 1 = 4 copies, or 1200 vertices. Copies without vertices have nothing
// to divide by and keep their count.
int32_t MeshDeformLayer::CopiesToSize(int32_t copies, int32_t verticesPerCopy) {
    if (verticesPerCopy <= 0) return copies;
    return std::min(copies, MeshDeformBuilder::kMaxVertices / verticesPerCopy + 1);
}

// A plain test against 0 would accept a spline whose points coincide, because of the rounding
// noise in its length.
bool MeshDeformLayer::HasLength(const ScriptRef<MeshDeformSpline>& spline) { return spline->length > ORVEX_FILE_ID::kMinimumLength; }

bool MeshDeformLayer::HasFirstKnot(const ScriptRef<MeshDeformSpline>& spline) {
    return spline && spline->points && spline->points->get_Count() > 0;
}

// The shape itself must exist. An empty spline list is caught before item 0 is read.
bool MeshDeformLayer::HasFirstSplineKnot(const ScriptRef<MeshDeformShape>& shape) {
    return shape->splines->get_Count() > 0 && HasFirstKnot(shape->splines->get_Item(0));
}

// The enabled state is set apart from the public members. Private fields stay the target's own, so
// a copy also reports its refusals for itself.
void MeshDeformLayer::CopyComponent(const ScriptRef<OrvexEngine::MonoBehaviour>& source, const ScriptRef<OrvexEngine::MonoBehaviour>& target) {
    const bool enabled = source->get_enabled();
    target->set_enabled(enabled);
    CopyPublicMembers(source, target);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformLayer, MeshKit::kMeshKitImage, "", "MeshDeformLayer") {
    // The output arrays are not public, so a copied layer makes its own at its first build.
    c.field(ORVEX_FIELD(Public, layerName)).field(ORVEX_FIELD(Private, vertices)).field(ORVEX_FIELD(Private, uvs))
     .field(ORVEX_FIELD(Private, colors)).field(ORVEX_FIELD(Private, triangles)).field(ORVEX_FIELD(Public, material))
     .field(ORVEX_FIELD(Public, pathShape)).field(ORVEX_FIELD(Public, sectionShape)).field(ORVEX_FIELD(Public, pathShapeName))
     .field(ORVEX_FIELD(Public, sectionShapeName)).field(ORVEX_FIELD(Public, active)).field(ORVEX_FIELD(Public, frozen))
     .nonSerialized(ORVEX_FIELD(Private, reportedProblem))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, CopyShapesFrom), {"source"}).method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, CopyGeometryWithColors), {"allVertices", "allUvs", "allColors", "first"})
     .method(ORVEX_METHOD(Public, CopyGeometry), {"allVertices", "allUvs", "first"})
     .method(ORVEX_METHOD(Public, ResolveShapes)).method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, GetMaterial), {"submesh"}).method(ORVEX_METHOD(Public, GetSubmeshCount))
     .method(ORVEX_METHOD(Public, GetVertexCount)).method(ORVEX_METHOD(Public, CanBuild))
     .method(ORVEX_METHOD(Public, UsesBuilder), {"builder"}).method(ORVEX_METHOD(Public, UsesLayer), {"layer"})
     .method(ORVEX_METHOD(Public, UsesShape), {"shape"}).method(ORVEX_METHOD(Public, Build), {"builder", "first"})
     .method(ORVEX_METHOD(Public, Prepare), {"builder"}).method(ORVEX_METHOD(Public, EvaluateSurface), {"builder", "u", "v"})
     .method(ORVEX_STATIC_METHOD(Public, CopyComponent), {"source", "target"});
}
