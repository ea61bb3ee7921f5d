/*
 * Builds the scene the cloth tests run in and takes it down again. SetUp puts a time manager and
 * then a physics manager into their slots on top of the drawing fixture, and the Make functions
 * add meshes, game objects and cloths. Meshes and materials go to KeepForCleanup, while game
 * objects are remembered by instance ID and destroyed first in TearDown, before the managers go.
 * Step runs the simulation and AdvanceFrame the frame clock; neither drives the other.
 */
#include "Tests/Runtime/Physics/ClothTestSupport.h"

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// Passes the vertex colour through unlit. With culling off both sides of a cloth show, and with
// depth neither tested nor written the later triangle wins where two overlap.
const char* const kColourShader = R"(Shader "Test/VertexColour" {
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
uniform mat4 glstate_matrix_mvp;
varying lowp vec4 v_Colour;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Colour = _glesColor; }
#endif
#ifdef FRAGMENT
varying lowp vec4 v_Colour;
void main() { gl_FragColor = v_Colour; }
#endif
" } } } } })";

// The sum abs(z) + 1 is at least 1 and min cuts it back to 1: a normal with z of 1 or -1 gives 2,
// then full red. The normal is thus read without changing the picture.
const char* const kFlatShader = R"(Shader "Test/Flat" {
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
uniform mat4 glstate_matrix_mvp;
varying lowp float v_Lit;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Lit = abs(_glesNormal.z) + 1.0; }
#endif
#ifdef FRAGMENT
varying lowp float v_Lit;
void main() { gl_FragColor = vec4(min(v_Lit, 1.0), 0.0, 0.0, 1.0); }
#endif
" } } } } })";

Material& MakeMaterial(const char* text, Shader*& shader) {
    // Built on the first call only and kept in the caller's static pointer; the material is new at
    // each call.
    if (shader == nullptr) shader = OrvexTest::MakeShader(OrvexTest::WithES3SubPrograms(text));
    return *Material::CreateMaterial(*shader, 0);
}

template <class T>
T* ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    // The manager is in its slot before Reset and FinishLoad run, so a lookup through the slot
    // during them finds it.
    SetManagerPtrInContext(slot, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return manager;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

void ClothTest::SetUp() {
    DrawingTest::SetUp();
    time = ORVEX_FILE_ID::ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex);
    time->SetFixedDeltaTime(0.02f);
    physics = ORVEX_FILE_ID::ProduceManager<PhysicsManager>(kClassPhysicsManager, kPhysicsManagerIndex);
}

void ClothTest::TearDown() {
    // A test may have destroyed an object itself; its ID then finds nothing and is skipped, where
    // a stored pointer would dangle.
    for (int id : m_GameObjects)
        if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
    m_GameObjects.clear();
    // Each slot is emptied before its manager is destroyed, so it never points at a dead one.
    // Physics goes before time, the reverse of SetUp.
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(physics);
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(time);
    DrawingTest::TearDown();
}

Material& ClothTest::ColourMaterial() {
    static Shader* shader = nullptr;
    Material& material = ORVEX_FILE_ID::MakeMaterial(ORVEX_FILE_ID::kColourShader, shader);
    KeepForCleanup(material);
    return material;
}

Material& ClothTest::FlatMaterial() {
    static Shader* shader = nullptr;
    Material& material = ORVEX_FILE_ID::MakeMaterial(ORVEX_FILE_ID::kFlatShader, shader);
    KeepForCleanup(material);
    return material;
}

Mesh& ClothTest::MakeMesh(const std::vector<Vector3f>& positions, const std::vector<Vector2f>& uvs,
                          const std::vector<uint16_t>& triangles) {
    Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh.Reset();
    mesh.FinishLoad(kAwakeFromInstantiate);
    KeepForCleanup(mesh);
    // Every vertex gets the same normal, whichever way the mesh lies, so a horizontal grid does
    // not carry its true one.
    std::vector<Vector3f> normals(positions.size(), Vector3f(0, 0, 1));
    mesh.SetVertices(positions.data(), positions.size());
    mesh.SetNormals(normals.data(), normals.size());
    if (!uvs.empty()) mesh.SetUv(0, uvs.data(), uvs.size());
    mesh.SetSubMeshCount(1);
    mesh.SetIndices(triangles.data(), triangles.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

// The side must be at least 2, since n - 1 divides, and at most 256, since the last index n * n -
// 1 must fit in 16 bits. The defaults, 5 and 2.0, give a step of 0.5, x and z from -1 to 1, and 16
// cells of two triangles each.
Mesh& ClothTest::MakeGrid(const GridOptions& options) {
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> triangles;
    const int n = options.side;
    const float step = options.size / float(n - 1);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            if (options.vertical)
                positions.emplace_back(column * step, row * step, 0.0f);
            else
                positions.emplace_back(-0.5f * options.size + column * step, 0.0f, -0.5f * options.size + row * step);
            uvs.emplace_back(float(column) / float(n - 1), float(row) / float(n - 1));
        }
    for (int row = 0; row + 1 < n; ++row)
        for (int column = 0; column + 1 < n; ++column) {
            // The cell's lower left vertex; i + n is the one a row further. For side 5, row 1,
            // column 2 this is 7, and the cell uses 7, 12, 8 and 13.
            const uint16_t i = uint16_t(row * n + column);
            triangles.insert(triangles.end(), {i, uint16_t(i + n), uint16_t(i + 1), uint16_t(i + 1), uint16_t(i + n),
                                               uint16_t(i + n + 1)});
        }
    Mesh& mesh = MakeMesh(positions, options.uvs ? uvs : std::vector<Vector2f>(), triangles);
    if (options.colours) {
        std::vector<ColorRGBA32> colours(positions.size(), ColorRGBA32(255, 0, 0, 255));
        mesh.SetColors32(colours.data(), colours.size());
    }
    return mesh;
}

GameObject& ClothTest::MakeObject(const char* name, const Vector3f& position, const char* component, const char* second) {
    // The list of component names ends at the first null, so a null second just ends it sooner.
    GameObject& object = *CreateGameObject(name, "Transform", component, second, nullptr);
    object.GetTransformPtr()->SetLocalPosition(position);
    m_GameObjects.push_back(object.GetInstanceID());
    return object;
}

InteractiveCloth& ClothTest::MakeCloth(Mesh& mesh, const Vector3f& position, float tearFactor, bool enabled) {
    GameObject& object = MakeObject("Cloth", position, "InteractiveCloth");
    auto& cloth = *static_cast<InteractiveCloth*>(object.QueryComponentDerived(kClassInteractiveCloth));
    // Mesh, tear factor and enabled state are set before FinishLoad, so the load already finds
    // them in place.
    cloth.SetMesh(&mesh);
    cloth.SetTearFactor(tearFactor);
    if (!enabled) cloth.SetEnabled(false);
    cloth.FinishLoad(kAwakeFromRead);
    return cloth;
}

void ClothTest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        GetFixedBehaviourManager().Update();
        physics->FixedStep();
    }
}

void ClothTest::AdvanceFrame() {
    GetDeviceClock().AdvanceRefresh();
    time->Update();
}

}  // namespace OrvexTest
