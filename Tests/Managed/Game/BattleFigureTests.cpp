// The battle's figures and particle parts as the data builder makes them, cloned into a scene:
// each enemy's and the vehicle's model is one mesh skinned to the bones below the model child by
// their names, every vertex's weights summing to one on bones of the mesh, its colours white; the
// model relay finds the mesh and washes a tint out of it; the vehicle's gaits play their dust
// systems alone; and the trail emitter the weapons find sheds red particles that die out.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModelEventRelay.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleUpdate.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/Game/TrailEmitterReset.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleParticles.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BattleVehicle.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Transform;

// What a figure is built from, without the sounds the battle's other assets carry.
BattleAssets FigureAssets(BuildObjects& objects) {
    BattleAssets assets;
    assets.shaders = MakeBattleShaders(objects);
    assets.textures = MakeBattleTextures(objects);
    assets.clips = MakeBattleClips(objects);
    assets.models = MakeSkinnedModelAssets(objects, ColorRGBAf(0.35f, 0.5f, 0.8f, 1.0f), 3.0f);
    return assets;
}

GameObject* ChildNamed(GameObject& parent, const char* name) {
    ::Transform& transform = *parent.GetTransformPtr();
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (std::string(transform.GetChild(i)->GetGameObject().GetName()) == name) return &transform.GetChild(i)->GetGameObject();
    return nullptr;
}

// The bone's path below the model ("" for the model itself).
std::string PathBelow(::Transform& bone, ::Transform& model) {
    std::string path;
    for (::Transform* at = &bone; at != nullptr && at != &model; at = at->GetParent())
        path = path.empty() ? std::string(at->GetGameObject().GetName()) : std::string(at->GetGameObject().GetName()) + "/" + path;
    return path;
}

class BattleFigureTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, Names::kEnemyTag);
        MakeConfig();
        Game::AppManager::Instance();
        scene.RunFrame();
    }
    void TearDown() override {
        for (const ScriptRef<OrvexEngine::GameObject>& made : clones)
            if (Game::IsLive(made)) OrvexEngine::Object::DestroyImmediate(made);
        Game::PlayerVehicle::Current = nullptr;
        ResetTagsAndLayers();
        GameWorldTest::TearDown();
        physics.reset();   // after every collider of the world is gone
    }

    // For a test whose behaviours cast rays or move bodies.
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;

    // A clone in the scene of the built object, awake.
    GameObject& Clone(GameObject& built) {
        auto original = ScriptRef<OrvexEngine::Object>::FromObject(ObjectToScriptingObject(&built));
        auto clone = script_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(original));
        clones.push_back(clone);
        return *ScriptingObjectToObject<GameObject>(clone.Get());
    }

    // The model's skinned renderer, checked: its bones are the model and the named transforms below
    // it, one bind pose each, every vertex white with weights on bones of the mesh summing to one,
    // and every bone moving some vertices. The bones' paths below the model come back in `paths`.
    static SkinnedMeshRenderer* ExpectSkinned(GameObject& model, std::vector<std::string>& paths) {
        SkinnedMeshRenderer* renderer = SkinOf(model);
        Mesh* mesh = renderer != nullptr ? renderer->GetMesh().Get() : nullptr;
        if (mesh == nullptr) {
            ADD_FAILURE() << "no skinned mesh on " << model.GetName();
            return nullptr;
        }
        const size_t bones = renderer->GetBones().size();
        EXPECT_EQ(mesh->GetBindposes().size(), bones);
        for (const PPtr<::Transform>& bone : renderer->GetBones()) {
            ::Transform* transform = bone.Get();
            EXPECT_NE(transform, nullptr);
            if (transform != nullptr) paths.push_back(PathBelow(*transform, *model.GetTransformPtr()));
        }
        const int vertices = int(mesh->GetVertexCount());
        EXPECT_GT(vertices, 0);
        if (mesh->GetBoneWeights().size() != size_t(vertices)) {
            ADD_FAILURE() << "the weights do not cover the vertices of " << model.GetName();
            return nullptr;
        }
        std::vector<float> moved(bones, 0.0f);
        for (const BoneInfluence& influence : mesh->GetBoneWeights()) {
            float sum = 0;
            for (int i = 0; i < 4; ++i) {
                sum += influence.weight[i];
                if (influence.weight[i] == 0) continue;
                EXPECT_GE(influence.boneIndex[i], 0);
                EXPECT_LT(size_t(influence.boneIndex[i]), bones);
                if (influence.boneIndex[i] >= 0 && size_t(influence.boneIndex[i]) < bones) moved[size_t(influence.boneIndex[i])] += influence.weight[i];
            }
            EXPECT_NEAR(sum, 1.0f, 1e-5f);
        }
        for (size_t bone = 0; bone < bones; ++bone) EXPECT_GT(moved[bone], 0.0f) << "bone " << bone << " moves nothing";
        std::vector<ColorRGBA32> colours(size_t(vertices), ColorRGBA32(0, 0, 0, 0));
        EXPECT_TRUE(mesh->IsAvailable(kChannelColor));
        mesh->GetColors32(colours.data());
        for (const ColorRGBA32& c : colours) EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255);
        return renderer;
    }

    // Builds a data folder of one level whose content `make` adds (true when it could), with the
    // figures' assets filed in its shared assets; the built objects stay for the test.
    template <class Make> bool Build(Make make) {
        return BuildLevelsDataFolder(folder.Join("Data"), {"Assets/Battle.scene"}, [&](BuildObjectTable& table) {
            BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
            assets = FigureAssets(objects);
            std::vector<Object*> files = assets.models.All();
            const std::vector<Object*> clips = assets.clips.All();
            files.insert(files.end(), clips.begin(), clips.end());
            files.push_back(assets.shaders.particleGlow);
            files.push_back(assets.textures.glow);
            return !assets.models.All().empty() && !clips.empty() &&
                   table.AssignConsecutive(files, LevelSharedAssetsFileName(0), kFirstFigureAssetPathID) && make(table, scripts);
        });
    }

    static constexpr int kFirstFigureAssetPathID = 5000;
    static constexpr int kFirstPrefabPathID = 8000;
    OrvexTest::TemporaryFolder folder;
    BuildObjects objects;
    BattleAssets assets;
    std::vector<ScriptRef<OrvexEngine::GameObject>> clones;
};

TEST_F(BattleFigureTest, EachEnemysModelIsSkinnedToItsNamedBonesAndTheRelaysColourResetRestoresItsWhite) {
    struct Case {
        const char* name;
        float size;
        bool shooter;
        std::set<std::string> bones;
    } cases[] = {{"Walker", 1.5f, false, {"", "Head"}},
                 {"Shooter", 2.0f, true, {"", Names::kShooterUpperBody, std::string(Names::kShooterUpperBody) + "/Head"}}};
    std::vector<GameObject*> built;
    ASSERT_TRUE(Build([&](BuildObjectTable& table, BuildScripts& scripts) {
        SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), kFirstPrefabPathID);
        for (const Case& c : cases) {
            GameObject* model = nullptr;
            built.push_back(AddEnemyRoot(prefabs, assets, c.name, c.size, c.shooter, model));
            if (built.back() == nullptr) return false;
        }
        return prefabs.Finish();
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        GameObject& root = Clone(*built[i]);
        GameObject* clonedModel = ChildNamed(root, Names::kVehicleModelChild);
        ASSERT_NE(clonedModel, nullptr);
        std::vector<std::string> paths;
        SkinnedMeshRenderer* renderer = ExpectSkinned(*clonedModel, paths);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), c.bones);
        EXPECT_EQ(paths.size(), c.bones.size());
        EXPECT_EQ(paths.front(), "");
        if (c.shooter) {
            // The attack layer's clips rest the upper-body bone at its height on the model.
            GameObject* spine = ChildNamed(*clonedModel, Names::kShooterUpperBody);
            ASSERT_NE(spine, nullptr);
            EXPECT_NEAR(spine->GetTransformPtr()->GetLocalPosition().y, kShooterUpperBodyHeight, 1e-6f);
        }

        // A tint on the shared mesh, then the relay's reset: white again, every vertex.
        auto modelTransform = ScriptRef<Transform>::FromObject(ObjectToScriptingObject(clonedModel->GetTransformPtr()));
        ScriptRef<Game::ModelEventRelay> relay = modelTransform->GetComponent<Game::ModelEventRelay>();
        ASSERT_TRUE(relay);
        ASSERT_TRUE(Game::IsLive(relay->sharedMesh));
        EXPECT_EQ(relay->sharedMesh->GetInstanceID(), renderer->GetMesh().GetInstanceID());
        const int32_t count = relay->sharedMesh->get_vertexCount();
        auto tint = ScriptArrayOf<OrvexEngine::Color>::Create(count);
        for (int32_t i = 0; i < count; ++i) (*tint)[i] = relay->flashColour;
        relay->sharedMesh->set_colors(tint);
        EXPECT_EQ(relay->sharedMesh->get_colors()->GetLength() > 0 ? (*relay->sharedMesh->get_colors())[0].g : 1.0f, 0.0f);
        relay->ResetColours();
        std::vector<std::string> again;
        ExpectSkinned(*clonedModel, again);
    }
}

TEST_F(BattleFigureTest, TheVehicleIsSkinnedToItsChestAndTurretAndEachGaitPlaysItsOwnDust) {
    GameObject* built = nullptr;
    ASSERT_TRUE(Build([&](BuildObjectTable& table, BuildScripts& scripts) {
        SceneBuild level(objects, table, scripts, 0, kExtraScenePathID);
        return AddVehicle(level, assets, Vector3f(0, 11.0f, 0), built) && level.Finish();
    }));
    // The vehicle's fixed updates cast rays at the ground.
    physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    GameObject& vehicleObject = Clone(*built);
    scene.RunFrame();
    GameObject* model = ChildNamed(vehicleObject, Names::kVehicleModelChild);
    ASSERT_NE(model, nullptr);
    std::vector<std::string> paths;
    ASSERT_NE(ExpectSkinned(*model, paths), nullptr);
    const std::string turret = std::string(Names::kVehicleMixChest) + "/" + kVehicleTurretChild;
    EXPECT_EQ(paths, (std::vector<std::string>{"", Names::kVehicleMixChest, turret}));

    auto own = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&vehicleObject));
    ScriptRef<Game::PlayerVehicle> vehicle = own->GetComponent<Game::PlayerVehicle>();
    ASSERT_TRUE(vehicle);
    // The clone's fields name its own parts: the chest as the upper body, the feet on its rig.
    ASSERT_TRUE(Game::IsLive(vehicle->upperBody));
    EXPECT_EQ(ToUtf8(vehicle->upperBody->get_name()), Names::kVehicleMixChest);
    EXPECT_EQ(vehicle->upperBody->get_parent()->get_parent()->GetInstanceID(), own->get_transform()->GetInstanceID());
    ASSERT_TRUE(Game::IsLive(vehicle->frontFoot) && Game::IsLive(vehicle->rearFoot));
    EXPECT_EQ(vehicle->rig->GetInstanceID(), own->get_transform()->GetInstanceID());

    const ScriptRef<OrvexEngine::ParticleSystem> dust[] = {vehicle->dustSlow, vehicle->dustMedium, vehicle->dustFastLeft, vehicle->dustFastRight};
    for (const auto& system : dust) ASSERT_TRUE(Game::IsLive(system));
    for (const auto& effect : {vehicle->stunEffect, vehicle->shieldEffect, vehicle->hitEffect, vehicle->deathEffect, vehicle->spawnEffect})
        EXPECT_TRUE(Game::IsLive(effect));
    auto playing = [](const ScriptRef<OrvexEngine::ParticleSystem>& system) {
        const ParticleSystem& native = *ScriptingObjectToObject<ParticleSystem>(system.Get());
        return native.GetState().playing && !native.GetState().stopEmitting;
    };
    // Throttle -> the one dust system that plays: slow, medium, and the fast spray of the direction.
    // A gait held across a change of sign keeps its spray; the stop plays none.
    struct Case { float throttle; int plays; } cases[] = {{0.3f, 0}, {0.5f, 1}, {0.9f, 3}, {-0.9f, 3}, {-0.5f, 1},
                                                          {-0.9f, 2}, {-0.3f, 0}, {0.0f, -1}};
    for (const Case& c : cases) {
        vehicle->throttle = c.throttle;
        vehicle->UpdateDrive(c.throttle);
        if (c.plays < 0) vehicle->SetGait(0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(playing(dust[i]), i == c.plays) << "throttle " << c.throttle << ", dust " << i;
    }
}

TEST_F(BattleFigureTest, TheTrailEmitterTheWeaponsFindShedsShortLivedRedParticlesOnlyAtWhatItTracks) {
    GameObject* built = nullptr;
    ASSERT_TRUE(Build([&](BuildObjectTable& table, BuildScripts& scripts) {
        SceneBuild level(objects, table, scripts, 0, kExtraScenePathID);
        built = AddTrailEmitter(level, assets);
        return built != nullptr && level.Finish();
    }));
    OrvexTest::ResetTrailEmitter();
    GameObject& trailObject = Clone(*built);
    auto own = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&trailObject));
    const ScriptRef<Game::TrailEmitter> trail = Game::TrailEmitter::get_Instance();
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->GetInstanceID(), own->GetComponent<Game::TrailEmitter>()->GetInstanceID());
    auto* emitter = static_cast<ParticleEmitter*>(trailObject.QueryComponentDerived(kClassParticleEmitter));
    ASSERT_NE(emitter, nullptr);
    // Frames with the legacy emitters' step, as the player loop runs it.
    auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame();
            ParticleEmitterUpdateAll();
        }
    };
    frames(10);
    EXPECT_TRUE(emitter->GetParticles().empty());

    GameObject& shot = scene.Make("shot");
    const ScriptRef<Transform> target = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&shot))->get_transform();
    target->set_position(OrvexEngine::Vector3{3.0f, 4.0f, 0.0f});
    trail->Register(target);
    frames(10);
    EXPECT_GE(emitter->GetParticles().size(), size_t(5));
    for (const LegacyParticle& particle : emitter->GetParticles()) {
        EXPECT_TRUE(particle.color.r == 255 && particle.color.g == 0 && particle.color.b == 0);
        EXPECT_NEAR(particle.position.x, 3.0f, 1.0f);
    }
    // The longest life is a second: once the shot is no longer tracked its trail dies out.
    trail->Unregister(target);
    frames(90);
    EXPECT_TRUE(emitter->GetParticles().empty());
    OrvexTest::ResetTrailEmitter();
}

}}  // namespace ::ORVEX_FILE_ID
