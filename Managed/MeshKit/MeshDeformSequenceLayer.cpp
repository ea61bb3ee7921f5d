// The sequence layer's rules: the sources read from their objects, sorted by placement, picked
// piece by piece until the requested length is covered.
#include "Managed/MeshKit/MeshDeformSequenceLayer.h"

#include <cmath>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformSourceMesh.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Zero-length pieces allowed in one build before the sequence gives up.
constexpr int32_t kZeroLengthBudget = 20;
constexpr const char* kZeroLengthText = "Sequence pieces have no length along the axis: the sequence stops here";

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::IsLiveReference;

// The base is set up first, then each list gets its own object, as the methods below clear and
// read them without a null test.
void MeshDeformSequenceLayer::ctor() {
    MeshDeformLayer::ctor();
    for (Sources* list : {&sources, &sequence, &startSources, &randomSources, &everyNthSources, &positionSources, &endSources})
        *list = New<System::List<Source>>();
    materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
    twistCurve = FlatCurve(0);
    scaleFactor = 1;
    scale = Vector3(1, 1, 1);
    slopeFactor = 1;
    tangentStep = 0.1f;
}

void MeshDeformSequenceLayer::LoadSources() {
    materials->Clear();
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        const Source e = sources->get_Item(i);
        // Cleared before the mesh is looked up, so an entry that has lost its mesh adds no
        // submeshes of its last load.
        e->submeshes->Clear();
        const ScriptRef<OrvexEngine::Mesh> mesh = MeshDeformSourceMesh::Find(e->sourceObject);
        if (!mesh) continue;
        e->bounds = mesh->get_bounds();
        e->vertices = mesh->get_vertices();
        e->uv = mesh->get_uv();
        e->triangles = mesh->get_triangles();
        // Entries load in list order into one shared material list. GetTriangles counts submeshes
        // in that same order, so materials and submeshes must stay in step.
        MeshDeformSourceMesh::Load(mesh, e->sourceObject, e->materials, *materials, *e->submeshes);
    }
}

// Refills the placement lists from the enabled entries. An entry can be in one of them at most, as
// its placement picks a single case.
void MeshDeformSequenceLayer::SortSources() {
    for (Sources* list : {&startSources, &randomSources, &everyNthSources, &positionSources, &endSources}) (*list)->Clear();
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        const Source e = sources->get_Item(i);
        // An entry whose object has no mesh would be laid from an old copy or none: it is left out.
        if (!e->enabled || !IsLiveReference(e->sourceObject) || !MeshDeformSourceMesh::Find(e->sourceObject)) continue;
        switch (e->placement) {
            case MeshDeformPlacement::Start: startSources->Add(e); break;
            case MeshDeformPlacement::End: endSources->Add(e); break;
            case MeshDeformPlacement::Random: randomSources->Add(e); break;
            case MeshDeformPlacement::EveryNth: everyNthSources->Add(e); break;
            case MeshDeformPlacement::AtPosition: positionSources->Add(e); break;
        }
    }
    // Running totals let one draw pick by weight: weights 1, 3 and 2 become 1, 4 and 6.
    float sum = 0;
    for (int32_t i = 0; i < randomSources->get_Count(); ++i) {
        sum += randomSources->get_Item(i)->weight;
        randomSources->get_Item(i)->cumulativeWeight = sum;
    }
}

// Only the first start entry in list order is used; the end entry is picked the same way.
MeshDeformSequenceLayer::Source MeshDeformSequenceLayer::GetStartSource() {
    return startSources->get_Count() > 0 ? startSources->get_Item(0) : nullptr;
}

MeshDeformSequenceLayer::Source MeshDeformSequenceLayer::GetEndSource() { return endSources->get_Count() > 0 ? endSources->get_Item(0) : nullptr; }

// Gives a position entry once, at the first piece that begins beyond its position. With pieces 2
// long and a position of 5, the distances 0, 2 and 4 pass it by and 6 places it. When several are
// due, the first in the list goes now and another waits for a later call.
MeshDeformSequenceLayer::Source MeshDeformSequenceLayer::GetPositionSource(float distance) {
    for (int32_t i = 0; i < positionSources->get_Count(); ++i) {
        const Source e = positionSources->get_Item(i);
        // A distance before the position means a new run, so the entry may be placed again.
        if (distance < e->position) e->placed = false;
        if (distance > e->position && !e->placed) {
            e->placed = true;
            return e;
        }
    }
    return nullptr;
}

MeshDeformSequenceLayer::Source MeshDeformSequenceLayer::GetRandomSource() {
    const int32_t count = randomSources->get_Count();
    if (count == 0) return nullptr;
    // A lone entry takes no draw, so adding a second one also shifts the random numbers that
    // follow.
    if (count == 1) return randomSources->get_Item(0);
    // With totals 1, 4 and 6, a draw of 0.5 gives a target of 3 and so the second entry. The last
    // entry needs no test: it takes what is left, including a target equal to the total and a list
    // whose weights are all 0.
    const float target = OrvexEngine::Random::get_value() * randomSources->get_Item(count - 1)->cumulativeWeight;
    for (int32_t i = 0; i < count - 1; ++i)
        if (target < randomSources->get_Item(i)->cumulativeWeight) return randomSources->get_Item(i);
    return randomSources->get_Item(count - 1);
}

// The largest interval that divides the index wins, and the earlier entry on a tie. With intervals
// 3 and 4, index 9 gives the first, index 8 the second and index 12 the second again. Index 0 is
// divisible by every interval, so the largest one opens the sequence; null means no entry is due.
MeshDeformSequenceLayer::Source MeshDeformSequenceLayer::GetEveryNthSource(int32_t index) {
    int32_t best = 0;
    Source chosen;
    for (int32_t i = 0; i < everyNthSources->get_Count(); ++i) {
        const Source e = everyNthSources->get_Item(i);
        // A negative interval can never beat best; skipping it also keeps the smallest index by -1
        // from trapping in the remainder.
        if (e->interval <= 0) continue;
        if (index % e->interval == 0 && e->interval > best) {
            best = e->interval;
            chosen = e;
        }
    }
    return chosen;
}

// Chooses the pieces for the given length and counts how often each entry is used. It needs loaded
// and sorted sources, since it reads their bounds, vertices and placement lists. A length of 0 or
// below leaves just the start and end pieces.
void MeshDeformSequenceLayer::BuildSequence(float length) {
    sequence->Clear();
    // Every pass places its own position entries: one at a position of 0 or below is never passed
    // from below again, so a mark left from the last pass kept it out of every later one.
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        sources->get_Item(i)->useCount = 0;
        sources->get_Item(i)->placed = false;
    }
    // One piece past the builder's vertex limit is enough for it to refuse the layers; more would
    // only be sized (or overflow the sizes), however long the length asked.
    double placedVertices = 0;
    const auto append = [&](const Source& e) {
        sequence->Add(e);
        ++e->useCount;
        placedVertices += ArrayLength(e->vertices);
    };
    // The start piece uses up no distance and no index: the loop below still begins at 0.
    if (const Source start = GetStartSource()) append(start);
    float distance = 0;
    int32_t index = 0, zeroBudget = ORVEX_FILE_ID::kZeroLengthBudget;
    while (distance < length && placedVertices <= MeshDeformBuilder::kMaxVertices) {
        // The order is the precedence: a due position entry comes before an every-nth one, and a
        // random one fills the rest. When none of them has a piece, the sequence ends short of the
        // length.
        Source piece = GetPositionSource(distance);
        if (!piece) piece = GetEveryNthSource(index);
        if (!piece) piece = GetRandomSource();
        if (!piece) break;
        append(piece);
        const float size = piece->bounds.get_size().get_Item(axis);
        // Gaps are fractions of the piece's size, and the entry's scale is added to the layer's. A
        // size of 2 with gaps of 0.25 on both sides, a summed scale of 1 and a factor of 1 steps
        // by 3. The absolute value keeps mirrored pieces moving forward.
        const float step = std::fabs((size + (piece->gapBefore + piece->gapAfter) * size) * (scale.get_Item(axis) + piece->scale.get_Item(axis)) *
                                     scaleFactor);
        // A step lost to the distance's precision is as good as none: it would never reach the length.
        if (distance + step == distance && --zeroBudget < 0) {
            OrvexEngine::Debug::Log(ScriptString::FromUtf8(ORVEX_FILE_ID::kZeroLengthText));
            break;
        }
        distance += step;
        ++index;
    }
    // Added after the length is covered, and also when the loop stopped early.
    if (const Source end = GetEndSource()) append(end);
}

// Runs a build's preparation in its required order: the seed before any draw, so the same seed and
// sources choose the same pieces, then loading, sorting and choosing, and last the arrays, whose
// sizes depend on the choice.
void MeshDeformSequenceLayer::PrepareSequence(float length) {
    OrvexEngine::Random::set_seed(seed);
    LoadSources();
    SortSources();
    BuildSequence(length);
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        const Source e = sources->get_Item(i);
        for (int32_t r = 0; r < e->submeshes->get_Count(); ++r) {
            const ScriptRef<MeshDeformSubmesh> record = e->submeshes->get_Item(r);
            record->filled = 0;
            // Sized for every use of the entry in the sequence: 36 source indices used 5 times
            // take 180. An unused entry gets an empty array but keeps its place in the submesh
            // numbering.
            record->triangles = ScriptArrayOf<int32_t>::Create(ArrayLength(record->sourceTriangles) * e->useCount);
        }
    }
    // Summed over the sequence rather than the sources, so a repeated entry counts once for each
    // placement.
    int32_t vertexTotal = 0, indexTotal = 0;
    for (int32_t i = 0; i < sequence->get_Count(); ++i) {
        vertexTotal += ArrayLength(sequence->get_Item(i)->vertices);
        indexTotal += ArrayLength(sequence->get_Item(i)->triangles);
    }
    ReuseArray(vertices, vertexTotal);
    ReuseArray(uvs, vertexTotal);
    ReuseArray(triangles, indexTotal);
}

// Gives the reason the axis cannot be used, or null when it can. BuildSequence takes the axis as a
// component index without testing it.
const char* MeshDeformSequenceLayer::AxisProblem() const {
    return axis < 0 || axis > 2 ? "the piece axis is not 0, 1 or 2" : nullptr;
}

int32_t MeshDeformSequenceLayer::GetSubmeshCount() { return materials->get_Count(); }

ScriptRef<OrvexEngine::Material> MeshDeformSequenceLayer::GetMaterial(int32_t submesh) { return materials->get_Item(submesh); }

// Turns a layer-wide submesh number into an entry and its own submesh. With entries of 2, 1 and 3
// submeshes, number 3 becomes 1, then 0, and is the third entry's first. A number past the end
// gives null.
MeshDeformLayer::Indices MeshDeformSequenceLayer::GetTriangles(int32_t submesh) {
    for (int32_t i = 0; i < sources->get_Count(); ++i) {
        const Source e = sources->get_Item(i);
        if (submesh < e->submeshes->get_Count()) return e->submeshes->get_Item(submesh)->triangles;
        submesh -= e->submeshes->get_Count();
    }
    return nullptr;
}

// The copy is made on the target by AddCopyTo; the null result gives the caller no reference to
// it.
ScriptRef<MeshDeformLayer> MeshDeformSequenceLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSequenceLayer, MeshKit::kMeshKitImage, "", "MeshDeformSequenceLayer") {
    // The rule lists, the sequence, the materials and the build's matrices are derived: a copy
    // makes its own.
    c.field(ORVEX_FIELD(Public, sources)).nonSerialized(ORVEX_FIELD(Private, sequence)).nonSerialized(ORVEX_FIELD(Private, startSources))
     .nonSerialized(ORVEX_FIELD(Private, randomSources)).nonSerialized(ORVEX_FIELD(Private, everyNthSources))
     .nonSerialized(ORVEX_FIELD(Private, positionSources)).nonSerialized(ORVEX_FIELD(Private, endSources))
     .nonSerialized(ORVEX_FIELD(Private, materials)).field(ORVEX_FIELD(Public, twistCurve)).field(ORVEX_FIELD(Public, seed))
     .field(ORVEX_FIELD(Public, scaleFactor)).field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, scale))
     .field(ORVEX_FIELD(Public, startAlpha)).field(ORVEX_FIELD(Public, slopeFactor)).field(ORVEX_FIELD(Public, fillFraction))
     .field(ORVEX_FIELD(Public, tangentStep)).field(ORVEX_FIELD(Public, twist)).field(ORVEX_FIELD(Public, useTwist))
     .field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, offset)).nonSerialized(ORVEX_FIELD(Private, inverseLength))
     .nonSerialized(ORVEX_FIELD(Private, rotationMatrix)).nonSerialized(ORVEX_FIELD(Private, spaceMatrix))
     .nonSerialized(ORVEX_FIELD(Private, twistRotation)).nonSerialized(ORVEX_FIELD(Private, placeMatrix))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetSubmeshCount))
     .method(ORVEX_METHOD(Public, GetMaterial), {"submesh"}).method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, CopyTo), {"target"}).method(ORVEX_METHOD(Public, LoadSources)).method(ORVEX_METHOD(Public, SortSources))
     .method(ORVEX_METHOD(Public, GetStartSource)).method(ORVEX_METHOD(Public, GetEndSource))
     .method(ORVEX_METHOD(Public, GetPositionSource), {"distance"}).method(ORVEX_METHOD(Public, GetRandomSource))
     .method(ORVEX_METHOD(Public, GetEveryNthSource), {"index"}).method(ORVEX_METHOD(Public, BuildSequence), {"length"});
}
