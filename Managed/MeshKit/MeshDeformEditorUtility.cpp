/*
 * Helps an editor list and number the layers of a game object, and builds a rotation matrix. The
 * two list methods share one template and differ in what they make of a name. They read the
 * components afresh, whereas the sweep ordinal relies on the list the builder fetched at its last
 * Rebuild.
 */
#include "Managed/MeshKit/MeshDeformEditorUtility.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformLayer;

constexpr const char* kNoLayerLabel = "(none)";

// The first label, then one entry per layer of the live target, each made from its name.
template <class E, class Make> ScriptRef<ScriptArrayOf<E>> LayerEntries(const ScriptRef<OrvexEngine::GameObject>& target, Make make) {
    const ScriptRef<ScriptString> label = ScriptString::FromUtf8(kNoLayerLabel);
    // A missing target still gives a list of one entry, so position 0 exists in either case.
    if (!OrvexEngine::IsLiveReference(target)) {
        ScriptRef<ScriptArrayOf<E>> single = ScriptArrayOf<E>::Create(1);
        single->Set(0, make(label));
        return single;
    }
    const auto layers = target->GetComponents<MeshDeformLayer>();
    ScriptRef<ScriptArrayOf<E>> entries = ScriptArrayOf<E>::Create(layers->GetLength() + 1);
    entries->Set(0, make(label));
    // Layer k sits at position k + 1, so a chosen position must be lowered by one to index the
    // layers, and 0 means no layer.
    for (int32_t k = 0; k < layers->GetLength(); ++k) entries->Set(k + 1, make(layers->Get(k)->layerName));
    return entries;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;
using OrvexEngine::GUIContent;

ScriptRef<ScriptArrayOf<ScriptRef<GUIContent>>> MeshDeformEditorUtility::GetLayerContents(const ScriptRef<OrvexEngine::GameObject>& target) {
    return LayerEntries<ScriptRef<GUIContent>>(target, [](const ScriptRef<ScriptString>& text) { return New<GUIContent>(text); });
}

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> MeshDeformEditorUtility::GetLayerNames(const ScriptRef<OrvexEngine::GameObject>& target) {
    return LayerEntries<ScriptRef<ScriptString>>(target, [](const ScriptRef<ScriptString>& text) { return text; });
}

// Counts the sweep layers up to and including index, then makes the count zero-based. For sweep,
// other, sweep, index 2 gives 1 and index 1 gives 0, the nearest sweep before it. With no sweep so
// far the answer is -1.
int32_t MeshDeformEditorUtility::GetSweepLayerOrdinal(const ScriptRef<MeshDeformBuilder>& builder, int32_t index) {
    if (!OrvexEngine::IsLiveReference(builder)) return -1;
    int32_t count = 0;
    // The builder must have fetched its layers, and index must lie within them. The class is
    // compared exactly, so a class derived from the sweep layer would not count.
    for (int32_t i = 0; i <= index; ++i)
        if (builder->layers->Get(i)->GetClass() == MeshDeformSweepLayer::StaticClass()) ++count;
    return count - 1;
}

// Takes radians. A quarter turn, about 1.5708, puts 1 at (0, 1) and -1 at (1, 0), with both
// diagonal items near 0.
OrvexEngine::Matrix4x4 MeshDeformEditorUtility::RotationZ(float angle) {
    OrvexEngine::Matrix4x4 m = OrvexEngine::Matrix4x4::get_identity();
    const float c = OrvexEngine::Mathf::Cos(angle), s = OrvexEngine::Mathf::Sin(angle);
    m.set_Item(0, 0, c);
    m.set_Item(0, 1, s);
    m.set_Item(1, 0, -s);
    m.set_Item(1, 1, c);
    return m;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformEditorUtility, MeshKit::kMeshKitImage, "", "MeshDeformEditorUtility") {
    c.method(ORVEX_STATIC_METHOD(Public, GetLayerContents), {"target"}).method(ORVEX_STATIC_METHOD(Public, GetLayerNames), {"target"})
     .method(ORVEX_STATIC_METHOD(Public, GetSweepLayerOrdinal), {"builder", "index"})
     .method(ORVEX_STATIC_METHOD(Public, RotationZ), {"angle"});
}
