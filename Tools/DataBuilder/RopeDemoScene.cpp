#include "Tools/DataBuilder/RopeDemoScene.h"

#include <string>

#include "Managed/Game/Demos/AnchorShuttle.h"
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/DemoTube.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kPostWidth = 0.3f;
constexpr float kRopeRadius = 0.08f;
constexpr int kRopeSegments = 24;
constexpr float kTubeDiameter = 0.25f;
constexpr float kTubeHandleLength = 2.0f;
// Heavy enough for its masses that the springs' damping stays stable over a time step.
constexpr float kRopeMass = 1.0f;
// Stiff enough to hang nearly taut before the post moves.
constexpr float kRopeStiffness = 20.0f;
constexpr float kRopeDrag = 0.97f;

struct Looks {
    Material* floor = nullptr;
    Material* post = nullptr;
    Material* rope = nullptr;
    Material* tube = nullptr;
    // Empty until the rope's tube visual, and the tube, fill them.
    Mesh* ropeMesh = nullptr;
    Mesh* tubeMesh = nullptr;
};

Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "Floor", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
            assets.Colour(objects, "Post", ColorRGBAf(0.55f, 0.58f, 0.62f, 1)),
            assets.Colour(objects, "Rope", ColorRGBAf(0.95f, 0.85f, 0.2f, 1)),
            assets.Colour(objects, "Tube", ColorRGBAf(0.2f, 0.8f, 0.85f, 1)),
            assets.Empty(objects, "RopeMesh"), assets.Empty(objects, "TubeMesh")};
}

bool AllMade(const Looks& looks) {
    return looks.floor != nullptr && looks.post != nullptr && looks.rope != nullptr && looks.tube != nullptr && looks.ropeMesh != nullptr &&
           looks.tubeMesh != nullptr;
}

// A post standing on the floor with its top at `tie`: the tie is the post's own transform.
GameObject* AddPost(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const char* name, const Vector3f& tie) {
    GameObject* post = scene.AddGameObject(name, tie);
    if (post == nullptr ||
        AddDemoBlock(scene, assets, post, "Look", Vector3f(0, -tie.y * 0.5f, 0), Vector3f(kPostWidth, tie.y, kPostWidth), *looks.post) == nullptr)
        return nullptr;
    return post;
}

bool AddRope(SceneBuild& scene, const Looks& looks, GameObject& left, GameObject& right) {
    GameObject* object = scene.AddGameObject("Rope");
    ScriptRef<MeshKit::MeshDeformRope> rope =
        object != nullptr && AddPrimitive(scene, *object, *looks.ropeMesh, *looks.rope) ? scene.AddScript<MeshKit::MeshDeformRope>(*object) : nullptr;
    if (!rope) return false;
    rope->startPoint = SceneBuild::Handle<OrvexEngine::Transform>(*left.GetTransformPtr());
    rope->endPoint = SceneBuild::Handle<OrvexEngine::Transform>(*right.GetTransformPtr());
    rope->mesh = SceneBuild::Handle<OrvexEngine::Mesh>(*looks.ropeMesh);
    rope->segments = kRopeSegments;
    rope->mass = kRopeMass;
    // Tied at both ends, not held upright at its start.
    rope->holdStart = false;
    rope->stiffness = kRopeStiffness;
    rope->constraintIterations = 8;
    // Verlet keeps the momentum the ties give the masses, so the rope swings on once the post has
    // stopped; its drag, the share of the last step's motion kept, brings it to rest in seconds.
    rope->integratorType = MeshKit::MeshDeformRopeIntegratorType::Verlet;
    rope->drag = kRopeDrag;
    rope->radius = kRopeRadius;
    rope->showGizmos = false;
    return true;
}

// An anchor of the tube at `at` (under `parent`) facing along `side` x: the path leaves each
// anchor the way it faces, so the start faces +x and the end back along -x.
GameObject* AddTubeAnchor(SceneBuild& scene, const char* name, const Vector3f& at, GameObject* parent, float side) {
    GameObject* anchor = scene.AddGameObject(name, at, 0, parent);
    if (anchor != nullptr) anchor->GetTransformPtr()->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), side * 1.5707964f));
    return anchor;
}

// Behind the rope, a tube from the floor by the left post up to the right post, its end carried
// along by the post, so that it bends anew while the post slides.
bool AddTube(SceneBuild& scene, const Looks& looks, GameObject& right) {
    GameObject* start = AddTubeAnchor(scene, "TubeStart", kRopeDemoTubeStart, nullptr, 1.0f);
    GameObject* end = start != nullptr ? AddTubeAnchor(scene, "TubeEnd", kRopeDemoTubeEndOnPost, &right, -1.0f) : nullptr;
    return end != nullptr && AddDemoTube(scene, *start, *end, {looks.tubeMesh, looks.tube, kTubeDiameter, kTubeHandleLength});
}

bool AddStage(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* left = AddPost(scene, assets, looks, "LeftPost", kRopeDemoLeftTie);
    GameObject* right = left != nullptr ? AddPost(scene, assets, looks, "RightPost", kRopeDemoRightTieStart) : nullptr;
    ScriptRef<Game::AnchorShuttle> slide = right != nullptr ? scene.AddScript<Game::AnchorShuttle>(*right) : nullptr;
    if (!slide) return false;
    slide->from = OrvexEngine::Vector3(kRopeDemoRightTieStart.x, kRopeDemoRightTieStart.y, kRopeDemoRightTieStart.z);
    slide->to = OrvexEngine::Vector3(kRopeDemoRightTieEnd.x, kRopeDemoRightTieEnd.y, kRopeDemoRightTieEnd.z);
    slide->startAt = kRopeDemoSlideStart;
    slide->seconds = kRopeDemoSlideSeconds;
    return AddDemoBlock(scene, assets, nullptr, "Floor", Vector3f(0, -0.1f, 0), Vector3f(12, 0.2f, 3), *looks.floor) != nullptr &&
           AddRope(scene, looks, *left, *right) && AddTube(scene, looks, *right);
}

bool BuildRopeDemo(BuildObjects& objects, BuildObjectTable& table) {
    return BuildDemoStage(objects, table, MakeLooks, AllMade, [](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        const Vector3f at(0, kRopeDemoViewHeight, 0);
        return AddDemoView(scene, at - Vector3f(0, 0, kRopeDemoViewDistance), at).camera != nullptr && AddStage(scene, assets, looks) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunRopeDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kRopeDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildRopeDemo(objects, table); });
}
