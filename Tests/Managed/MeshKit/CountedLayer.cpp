/*
 * Predictable geometry comes out of this layer, so tests can tell which vertices and indices a
 * build wrote. Prepare sizes the arrays from vertexTotal and Build fills them, so Prepare has to
 * run first and vertexTotal must not grow in between.
 */
#include "Tests/Managed/MeshKit/CountedLayer.h"

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Material.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKitTests {

void CountedLayer::ctor() {
    vertexTotal = 4;
    submeshes = 1;
    firsts = New<System::List<int32_t>>();
    MeshDeformLayer::ctor();
}

bool CountedLayer::CanBuild() { return active; }

bool CountedLayer::Prepare(const Builder&) {
    MeshKit::ReuseArray(vertices, vertexTotal);
    MeshKit::ReuseArray(uvs, vertexTotal);
    MeshKit::ReuseArray(colors, vertexTotal);
    // Fewer than three vertices make no triangle: a vertexTotal of 2 gives an empty index array,
    // and Build's last loop then writes nothing.
    MeshKit::ReuseArray(triangles, vertexTotal >= 3 ? 3 : 0);
    return true;
}

int32_t CountedLayer::Build(const Builder&, int32_t first) {
    firsts->Add(first);
    for (int32_t i = 0; i < vertexTotal; ++i) {
        (*vertices)[i] = Vector3(float(first + i), 0, float(i % 2));
        (*uvs)[i] = Vector2(float(i), 0);
        (*colors)[i] = Color(1, 0, 0, 1);
    }
    // Indices are shifted by first: with first = 4 the triangle is 4, 5, 6.
    for (int32_t k = 0; k < triangles->GetLength(); ++k) (*triangles)[k] = first + k;
    return first;
}

int32_t CountedLayer::GetSubmeshCount() { return submeshes; }

CountedLayer::Indices CountedLayer::GetTriangles(int32_t) { return triangles; }

// Without a materials array each sub-mesh shares the one material.
ScriptRef<OrvexEngine::Material> CountedLayer::GetMaterial(int32_t submesh) { return materials ? materials->Get(submesh) : material; }

// An unset followed answers false even for a null builder.
bool CountedLayer::UsesBuilder(const Builder& builder) { return followed && builder.Object() == followed.Object(); }

ScriptRef<MeshKit::MeshDeformLayer> CountedLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    AddCopyTo(target);
    return nullptr;
}

}  // namespace MeshKitTests

ORVEX_REGISTER(MeshKitTests::CountedLayer, MeshKit::kMeshKitImage, "MeshKitTests", "CountedLayer") {
    c.field(ORVEX_FIELD(Public, vertexTotal)).field(ORVEX_FIELD(Public, submeshes)).field(ORVEX_FIELD(Public, followed))
     .field(ORVEX_FIELD(Public, materials)).field(ORVEX_FIELD(Public, firsts)).ctor(ORVEX_METHOD(Public, ctor));
}
