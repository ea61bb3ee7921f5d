#include "Tools/DataBuilder/ClothDemoScene.h"

#include <string>
#include <vector>

#include "Managed/Game/Demos/AnchorShuttle.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Physics/ClothRenderer.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SkinnedCloth.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/PhysicsDemoParts.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace { namespace ORVEX_FILE_ID {

// A flag's cells along and up it.
constexpr int kFlagColumns = 16;
constexpr int kFlagRows = 8;
constexpr float kPoleWidth = 0.2f;
constexpr float kPoleHeight = 12.0f;
// Thin enough that only the hoist edge's own particles lie on the pole.
constexpr float kFlagThickness = 0.05f;
constexpr float kFlagBending = 0.2f;
constexpr float kFlagDamping = 0.1f;
// An edge tears once stretched to 1.3 times its length, which the wind alone never does.
constexpr float kFlagTearFactor = 0.3f;
// The wind's gusts, drawn afresh each step round the steady wind.
const Vector3f kGusts(0.0f, 3.0f, 6.0f);
constexpr float kBlockSize = 1.6f;
// Each block sets off behind its flag and flies toward the camera, out of the view past its side.
constexpr float kThrowFrom = 2.0f;
constexpr float kThrowTo = -12.0f;
constexpr float kThrowSeconds = 2.4f;
// How far the banner's bottom edge may swing from where its figure carries it.
constexpr float kBannerSwing = 0.8f;

struct Looks {
    Material* floor = nullptr;
    Material* pole = nullptr;
    Material* block = nullptr;
    // The flags, the figure and its banner are drawn with the figures' material, shaded by cell.
    SkinnedModelAssets figures;
};

Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    Looks looks{assets.Colour(objects, "Floor", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
                assets.Colour(objects, "Pole", ColorRGBAf(0.55f, 0.58f, 0.62f, 1)),
                assets.Colour(objects, "Block", ColorRGBAf(0.25f, 0.45f, 0.9f, 1)),
                MakeSkinnedModelAssets(objects, ColorRGBAf(0.15f, 0.15f, 0.2f, 1), 3.0f)};
    const std::vector<Object*> figures = looks.figures.All();
    assets.made.insert(assets.made.end(), figures.begin(), figures.end());
    return looks;
}

bool AllMade(const Looks& looks) {
    return looks.floor != nullptr && looks.pole != nullptr && looks.block != nullptr && !looks.figures.All().empty();
}

OrvexEngine::Vector3 ScriptVector(const Vector3f& v) { return OrvexEngine::Vector3(v.x, v.y, v.z); }

// A flag in the plane z = 0 with its hoist's bottom at the origin, its front toward the camera,
// made of `stripes` from the bottom up: each stripe is a sheet of its own in its palette cell, so
// that where two meet, the seam runs through doubled vertices.
Mesh* MakeFlagMesh(SceneBuild& scene, const char* name, const std::vector<Shade>& stripes) {
    Mesh* mesh = scene.AddLevelObject<Mesh>(kClassMesh);
    if (mesh == nullptr) return nullptr;
    const int rowsEach = kFlagRows / int(stripes.size());
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices;
    for (size_t stripe = 0; stripe < stripes.size(); ++stripe) {
        const uint16_t first = uint16_t(positions.size());
        for (int y = 0; y <= rowsEach; ++y)
            for (int x = 0; x <= kFlagColumns; ++x) {
                const int row = int(stripe) * rowsEach + y;
                positions.emplace_back(kClothDemoFlagWidth * float(x) / kFlagColumns, kClothDemoFlagHeight * float(row) / kFlagRows, 0.0f);
                uvs.push_back(PaletteCellCentre(stripes[stripe]));
            }
        for (int y = 0; y < rowsEach; ++y)
            for (int x = 0; x < kFlagColumns; ++x) {
                const uint16_t lowerLeft = uint16_t(first + y * (kFlagColumns + 1) + x), upperLeft = uint16_t(lowerLeft + kFlagColumns + 1);
                for (uint16_t corner : {uint16_t(lowerLeft + 1), lowerLeft, upperLeft, uint16_t(lowerLeft + 1), upperLeft, uint16_t(upperLeft + 1)})
                    indices.push_back(corner);
            }
    }
    const std::vector<Vector3f> normals(positions.size(), Vector3f(0, 0, -1));
    mesh->SetName(name);
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetUv(0, uvs.data(), uvs.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    // The cloth reads the mesh's vertices when it is built.
    mesh->SetIsReadable(true);
    return mesh;
}

// A flag flying in the wind from the pole, held along its hoist edge.
bool AddFlag(SceneBuild& scene, const Looks& looks, const char* name, float bottom, const std::vector<Shade>& stripes, Collider& pole) {
    Mesh* mesh = MakeFlagMesh(scene, name, stripes);
    GameObject* object = mesh != nullptr ? scene.AddGameObject(name, Vector3f(kClothDemoPoleX, bottom, 0)) : nullptr;
    auto* cloth = object != nullptr ? scene.AddComponent<InteractiveCloth>(*object, kClassInteractiveCloth) : nullptr;
    auto* renderer = cloth != nullptr ? scene.AddComponent<ClothRenderer>(*object, kClassClothRenderer) : nullptr;
    if (renderer == nullptr) return false;
    cloth->SetMesh(PPtr<Mesh>(mesh));
    cloth->SetThickness(kFlagThickness);
    cloth->SetBendingStiffness(kFlagBending);
    cloth->SetDamping(kFlagDamping);
    cloth->SetTearFactor(kFlagTearFactor);
    cloth->SetExternalAcceleration(kClothDemoWind);
    cloth->SetRandomAcceleration(kGusts);
    cloth->GetAttachedColliders().push_back(ClothAttachment{PPtr<Collider>(&pole), false, false});
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(looks.figures.figure), 0);
    return true;
}

// A kinematic block carried from behind the flag's plane through `cut` toward the camera.
bool AddBlock(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const char* name, const Vector3f& cut, float startAt) {
    const Vector3f from = cut + Vector3f(0, 0, kThrowFrom), to = cut + Vector3f(0, 0, kThrowTo);
    GameObject* block = AddPhysicsDemoBox(scene, assets, name, from, Vector3f(kBlockSize, kBlockSize, kBlockSize), *looks.block);
    Rigidbody* body = block != nullptr ? scene.AddComponent<Rigidbody>(*block, kClassRigidbody) : nullptr;
    ScriptRef<Game::AnchorShuttle> flight = body != nullptr ? scene.AddScript<Game::AnchorShuttle>(*block) : nullptr;
    if (!flight) return false;
    body->SetIsKinematic(true);
    flight->from = ScriptVector(from);
    flight->to = ScriptVector(to);
    flight->startAt = startAt;
    flight->seconds = kThrowSeconds;
    return true;
}

bool AddFlags(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* pole = AddPhysicsDemoBox(scene, assets, "Pole", Vector3f(kClothDemoPoleX, kPoleHeight * 0.5f, 0),
                                  Vector3f(kPoleWidth, kPoleHeight, kPoleWidth), *looks.pole);
    auto* collider = pole != nullptr ? static_cast<Collider*>(pole->QueryComponentDerived(kClassCollider)) : nullptr;
    return collider != nullptr && AddFlag(scene, looks, "UpperFlag", kClothDemoUpperFlagBottom, {Shade::Amber}, *collider) &&
           AddFlag(scene, looks, "LowerFlag", kClothDemoLowerFlagBottom, {Shade::Violet, Shade::Sun}, *collider) &&
           AddBlock(scene, assets, looks, "UpperBlock", kClothDemoUpperCut, kClothDemoUpperThrow) &&
           AddBlock(scene, assets, looks, "LowerBlock", kClothDemoLowerCut, kClothDemoLowerThrow);
}

// A body, a head and an arm held out to the left, on the one bone of the figure itself.
ModelRecipe FigureRecipe() {
    const float armEnd = kClothDemoBannerTop.x - kClothDemoBannerWidth * 0.5f, armStart = -0.2f;
    return {"ClothFigure",
            {{"ClothFigure", -1, Vector3f(0, 0, 0)}},
            {{PartShape::Lathe, Shade::Steel, 0, -1, Vector3f(0, 0.8f, 0), Vector3f(0.6f, 1.6f, 0.5f), {}, CapsuleOutline(0.5f)},
             {PartShape::Lathe, Shade::Bone, 0, -1, Vector3f(0, 1.85f, 0), Vector3f(0.45f, 0.45f, 0.45f), {}, BallOutline()},
             {PartShape::Box, Shade::Charcoal, 0, -1, Vector3f((armStart + armEnd) * 0.5f, kClothDemoBannerTop.y, 0),
              Vector3f(armStart - armEnd, 0.08f, 0.08f), {}, {}}}};
}

ModelRecipe BannerRecipe() {
    return {"Banner",
            {{"Banner", -1, Vector3f(0, 0, 0)}},
            {{PartShape::Sheet, Shade::Crimson, 0, -1, Vector3f(0, -kClothDemoBannerHeight * 0.5f, 0),
              Vector3f(kClothDemoBannerWidth, kClothDemoBannerHeight, 0), {}, {}}}};
}

// The banner's skin swings as cloth: its top row held to the arm, each row below freer.
bool AddBannerCloth(SceneBuild& scene, GameObject& banner) {
    SkinnedMeshRenderer* skin = SkinOf(banner);
    auto* cloth = skin != nullptr ? scene.AddComponent<SkinnedCloth>(skin->GetGameObject(), kClassSkinnedCloth) : nullptr;
    if (cloth == nullptr) return false;
    cloth->SetBendingStiffness(kFlagBending);
    cloth->SetDamping(kFlagDamping);
    dynamic_array<ClothConstrainCoefficients>& coefficients = cloth->GetCoefficients();
    for (int row = 0; row <= kModelSheetCells; ++row)
        for (int column = 0; column <= kModelSheetCells; ++column) {
            ClothConstrainCoefficients coefficient;
            coefficient.maxDistance = kBannerSwing * float(kModelSheetCells - row) / kModelSheetCells;
            coefficients.push_back(coefficient);
        }
    return true;
}

bool AddFigure(SceneBuild& scene, const Looks& looks) {
    GameObject* figure = scene.AddGameObject("Figure", kClothDemoFigureStart);
    ScriptRef<Game::AnchorShuttle> walk = figure != nullptr ? scene.AddScript<Game::AnchorShuttle>(*figure) : nullptr;
    std::vector<GameObject*> bones;
    if (!walk || !AddSkinnedModel(scene, *figure, FigureRecipe(), *looks.figures.figure, bones)) return false;
    walk->from = ScriptVector(kClothDemoFigureStart);
    walk->to = ScriptVector(kClothDemoFigureEnd);
    walk->startAt = kClothDemoWalkStart;
    walk->seconds = kClothDemoWalkSeconds;
    GameObject* banner = scene.AddGameObject("Banner", kClothDemoBannerTop, 0, figure);
    return banner != nullptr && AddSkinnedModel(scene, *banner, BannerRecipe(), *looks.figures.figure, bones) && AddBannerCloth(scene, *banner);
}

bool BuildClothDemo(BuildObjects& objects, BuildObjectTable& table) {
    return BuildDemoStage(objects, table, MakeLooks, AllMade, [](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        const Vector3f at(0, kClothDemoViewHeight, 0);
        return AddDemoView(scene, at - Vector3f(0, 0, kClothDemoViewDistance), at).camera != nullptr &&
               AddDemoBlock(scene, assets, nullptr, "Floor", Vector3f(0, -0.1f, 0), Vector3f(12, 0.2f, 3), *looks.floor) != nullptr &&
               AddFlags(scene, assets, looks) && AddFigure(scene, looks) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunClothDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kClothDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildClothDemo(objects, table); });
}
