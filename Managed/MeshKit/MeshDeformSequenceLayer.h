// The base of the layers that lay a rule-picked sequence of source meshes: the source entries,
// their placement rules and the sequence that covers a requested length. It writes no geometry
// itself; it answers the sub-mesh questions for its derived layers, one sub-mesh per source
// sub-mesh.
#pragma once
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformSequenceSource.h"
#include "Managed/MeshKit/MeshDeformSubmesh.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {
class AnimationCurve;
}

namespace MeshKit {

class MeshDeformSequenceLayer : public MeshDeformLayer {
    ORVEX_SCRIPT_CLASS(MeshDeformSequenceLayer);
public:
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;
    using Source = ScriptRef<MeshDeformSequenceSource>;
    using Sources = ScriptRef<System::List<Source>>;

    Sources sources;
    Sources sequence;
    Sources startSources;
    Sources randomSources;
    Sources everyNthSources;
    Sources positionSources;
    Sources endSources;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Material>>> materials;
    ScriptRef<OrvexEngine::AnimationCurve> twistCurve;
    int32_t seed;
    float scaleFactor;
    int32_t axis;
    Vector3 scale;
    float startAlpha;
    float slopeFactor;
    float fillFraction;
    float tangentStep;
    float twist;
    bool useTwist;
    Vector3 rotation;
    Vector3 offset;
    float inverseLength;
    Matrix4x4 rotationMatrix;
    Matrix4x4 spaceMatrix;
    Quaternion twistRotation;
    Matrix4x4 placeMatrix;

    void ctor();

    int32_t GetSubmeshCount() override;
    ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh) override;
    Indices GetTriangles(int32_t submesh) override;
    ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) override;

    void LoadSources();
    void SortSources();
    Source GetStartSource();
    Source GetEndSource();
    Source GetPositionSource(float distance);
    Source GetRandomSource();
    Source GetEveryNthSource(int32_t index);
    void BuildSequence(float length);

protected:
    // Seeds the generator, loads and sorts the sources, builds the sequence over `length` and
    // sizes the sub-mesh records and the output arrays for it.
    void PrepareSequence(float length);
    // What makes the axis unusable for measuring pieces; null when it is 0, 1 or 2.
    const char* AxisProblem() const;
    // Lays the sequence in order: for each piece, place(entry, vertex, shift, scale, offset) gives
    // each output vertex (shift in the source's units), and the piece's records take its indices
    // raised by the vertices before it and `first`.
    template <class Place> void LaySequence(int32_t first, Place&& place);
};

template <class Place> void MeshDeformSequenceLayer::LaySequence(int32_t first, Place&& place) {
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        const ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>> records = sources->get_Item(i)->submeshes;
        for (int32_t r = 0; r < records->get_Count(); ++r) records->get_Item(r)->filled = 0;
    }
    float d = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < sequence->get_Count(); ++i) {
        const Source e = sequence->get_Item(i);
        const Vector3 s = (scale + e->scale) * scaleFactor;
        const Vector3 o = Vector3::Scale(offset + e->offset, s);
        const float size = e->bounds.get_size().get_Item(axis);
        const float shift = d - e->bounds.get_min().get_Item(axis) + e->gapBefore * size;
        const int32_t before = n;
        const int32_t count = e->vertices ? e->vertices->GetLength() : 0;
        for (int32_t k = 0; k < count; ++k, ++n) {
            (*vertices)[n] = place(e, (*e->vertices)[k], shift, s, o);
            (*uvs)[n] = e->uv && k < e->uv->GetLength() ? (*e->uv)[k] : Vector2(0, 0);
        }
        for (int32_t r = 0; r < e->submeshes->get_Count(); ++r) e->submeshes->get_Item(r)->Append(before + first);
        d = shift + e->bounds.get_max().get_Item(axis) + e->gapAfter * size;
    }
}

}  // namespace MeshKit
