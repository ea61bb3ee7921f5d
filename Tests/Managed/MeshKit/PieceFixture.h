// The piece layers' tests' scene: a builder object, a straight path shape along z and scene
// objects carrying small piece meshes that run along z from 0 to their length.
#pragma once
#include <limits>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformSequenceSource.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Random.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace MeshKitTests {

class PieceFixture : public testing::Test {
protected:
    void SetUp() override {
        object = &m_Scene.Make("pieces");
        builder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, *object);
        builder->alwaysRebuild = false;
        pathShape = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, m_Scene.Make("path"));
        SetPath(10);
    }
    void SetPath(float length) {
        pathShape->splines->Clear();
        pathShape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, length)));
        pathShape->splines->get_Item(0)->length = length;
    }
    // `count` vertices spread along z from `from` to `from` + `length`, one triangle per sub-mesh.
    static ScriptRef<OrvexEngine::Mesh> PieceMesh(int32_t count, float length, int32_t submeshes = 1, float from = 0) {
        ScriptRef<OrvexEngine::Mesh> mesh = New<OrvexEngine::Mesh>();
        auto points = ScriptArrayOf<Vector3>::Create(count);
        auto uv = ScriptArrayOf<OrvexEngine::Vector2>::Create(count);
        for (int32_t i = 0; i < count; ++i) {
            (*points)[i] = Vector3(float(i % 2), float(i % 3) * 0.5f, from + length * float(i) / float(count - 1));
            (*uv)[i] = OrvexEngine::Vector2(float(i), 0);
        }
        mesh->set_vertices(points);
        mesh->set_uv(uv);
        mesh->set_subMeshCount(submeshes);
        for (int32_t s = 0; s < submeshes; ++s) {
            auto triangle = ScriptArrayOf<int32_t>::Create(3);
            for (int32_t j = 0; j < 3; ++j) (*triangle)[j] = (s + j) % count;
            mesh->SetTriangles(triangle, s);
        }
        mesh->RecalculateBounds();
        return mesh;
    }
    // A scene object with the mesh in its filter and a renderer without materials.
    ScriptRef<OrvexEngine::GameObject> PieceObject(const char* name, const ScriptRef<OrvexEngine::Mesh>& mesh) {
        const ScriptRef<OrvexEngine::GameObject> piece = Handle(m_Scene.Make(name));
        piece->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
        piece->AddComponent<OrvexEngine::MeshRenderer>();
        return piece;
    }

    // An enabled entry for the object with the placement.
    static ScriptRef<MeshKit::MeshDeformSequenceSource> Entry(const ScriptRef<OrvexEngine::GameObject>& source, MeshKit::MeshDeformPlacement placement) {
        ScriptRef<MeshKit::MeshDeformSequenceSource> entry = New<MeshKit::MeshDeformSequenceSource>();
        entry->sourceObject = source;
        entry->placement = placement;
        entry->enabled = true;
        return entry;
    }

    // Copies of a mesh of no vertices write nothing, so none is drawn: after a build at a small
    // and at the largest count the next random number is the seed's first, and the mesh is empty.
    template <class Scatter>
    void ExpectAnEmptyMeshDrawsNoCopies(const ScriptRef<Scatter>& layer) {
        layer->mesh = New<OrvexEngine::Mesh>();
        layer->seed = 7;
        OrvexEngine::Random::set_seed(7);
        const float firstDraw = OrvexEngine::Random::get_value();
        for (const int32_t count : {5, std::numeric_limits<int32_t>::max()}) {
            layer->count = count;
            builder->dirty = true;
            builder->Rebuild();
            EXPECT_EQ(OrvexEngine::Random::get_value(), firstDraw) << count;
            EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << count;
        }
    }

    OrvexTest::BehaviourScene m_Scene;
    GameObject* object = nullptr;
    ScriptRef<MeshKit::MeshDeformBuilder> builder;
    ScriptRef<MeshKit::MeshDeformShape> pathShape;
};

}  // namespace MeshKitTests
