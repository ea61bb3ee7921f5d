#include "Tools/DataBuilder/FlaresDemoScene.h"

#include <vector>

#include "Managed/Game/BloomGlowEffect.h"
#include "Managed/Game/Demos/BehaviourSequence.h"
#include "Managed/Game/PlainShaderEffect.h"
#include "Managed/Game/SquaredStrengthEffect.h"
#include "Managed/Game/SwirlDistortionEffect.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/FlareLayer.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/ImageEffectShaders.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SoftDiscTexture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kFlareTextureSize = 64;
// A layout of 2 is a grid of one cell: every element shows the whole texture.
constexpr int kOneCellLayout = 2;
// Enough to spread the halos' light over the blocks without washing them out.
constexpr float kGlowStrength = 0.5f;

// The view looks down at the blocks from above and behind them.
const Vector3f kEye(0, 3, -4), kLookAt(0, 1, 4);
// The sun: a white block far up the sky to the left of the view, along this direction from the eye.
const Vector3f kSunDirection(-0.24f, 0.2f, 1.08f);
constexpr float kSunDistance = 40.0f, kSunSide = 2.0f;

struct FlareElementLook {
    float position, size;
    ColorRGBAf colour;
};

// Elements of the one texture, tinted by the light's colour.
Flare* MakeFlare(BuildObjects& objects, std::vector<Object*>& made, Texture2D& texture, const char* name,
                 const std::vector<FlareElementLook>& looks) {
    Flare* flare = objects.Make<Flare>(kClassFlare);
    if (flare == nullptr) return nullptr;
    flare->SetName(name);
    flare->SetTexture(&texture);
    flare->SetTextureLayout(kOneCellLayout);
    std::vector<FlareElement> elements(looks.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        elements[i].m_Position = looks[i].position;
        elements[i].m_Size = looks[i].size;
        elements[i].m_Color = looks[i].colour;
    }
    flare->SetElements(elements);
    made.push_back(flare);
    return flare;
}

struct Flares {
    Flare* lamp = nullptr;
    Flare* sun = nullptr;
};

// The lamp's: a glow on the lamp, a faint small one on the way to the middle of the view and one past
// it, as far beyond the middle as the lamp is halfway to it. The sun's: a glow round the sun and a
// faint small one a third of the way to the middle.
Flares MakeFlares(BuildObjects& objects, std::vector<Object*>& made) {
    Texture2D* texture = MakeSoftDiscTexture(objects, "FlareGlow", kFlareTextureSize, true);
    if (texture == nullptr) return {};
    made.push_back(texture);
    const ColorRGBAf white(1, 1, 1, 1), faint(0.5f, 0.5f, 0.5f, 1);
    return {MakeFlare(objects, made, *texture, "LampFlare", {{0.0f, 40.0f, white}, {0.75f, 10.0f, faint}, {1.5f, 16.0f, white}}),
            MakeFlare(objects, made, *texture, "SunFlare", {{0.0f, 12.0f, white}, {0.35f, 4.0f, faint}})};
}

// A white block that lights nothing, far off: its flare is an infinite one, of a directional light
// on it along its direction towards the view that lights nothing either (its culling mask is empty).
bool AddSun(SceneBuild& scene, const DemoAssets& assets, Material& white, Flare& flare) {
    const Vector3f direction = Normalize(kSunDirection);
    GameObject* sun = AddDemoBlock(scene, assets, nullptr, "Sun", kEye + direction * kSunDistance, Vector3f(kSunSide, kSunSide, kSunSide), white);
    Light* light = sun != nullptr ? scene.AddComponent<Light>(*sun, kClassLight) : nullptr;
    if (light == nullptr) return false;
    sun->GetTransformPtr()->SetLocalRotation(DemoLookAlong(-direction));
    light->SetType(kLightDirectional);
    light->SetColor(ColorRGBAf(1.0f, 0.9f, 0.7f, 1));
    light->SetCullingMask(0);
    light->SetFlare(&flare);
    return true;
}

// The unlit shader's white, as bright as the frame goes.
Material* MakeWhite(BuildObjects& objects, std::vector<Object*>& made) {
    Shader* unlit = objects.Make<Shader>(kClassShader);
    Material* white = unlit != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (white == nullptr) return nullptr;
    unlit->SetScript(DemoUnlitTextureShaderText());
    white->SetName("SunWhite");
    white->SetShader(unlit);
    made.insert(made.end(), {unlit, white});
    return white;
}

Light* AddPointLight(SceneBuild& scene, const char* name, const Vector3f& at, const ColorRGBAf& colour, float range, bool halo) {
    GameObject* object = scene.AddGameObject(name, at);
    Light* light = object != nullptr ? scene.AddComponent<Light>(*object, kClassLight) : nullptr;
    if (light == nullptr) return nullptr;
    light->SetType(kLightPoint);
    light->SetColor(colour);
    light->SetRange(range);
    light->SetIntensity(1.5f);
    light->SetDrawHalo(halo);
    return light;
}

// The hidden lamp's flare would shine over the screen in front of it, were the screen's collider
// not in the way of the view.
bool AddLights(SceneBuild& scene, Light& sun, Flare& flare) {
    sun.SetIntensity(0.2f);
    Light* lamp = AddPointLight(scene, "Lamp", Vector3f(-1.5f, 2.2f, 5), ColorRGBAf(1.0f, 0.8f, 0.5f, 1), 2.5f, true);
    Light* beacon = AddPointLight(scene, "Beacon", Vector3f(2.2f, 1.2f, 3), ColorRGBAf(0.4f, 0.7f, 1.0f, 1), 2.0f, true);
    Light* hidden = AddPointLight(scene, "HiddenLamp", Vector3f(2.6f, 2.6f, 7), ColorRGBAf(1.0f, 0.8f, 0.5f, 1), 2.0f, false);
    if (lamp == nullptr || beacon == nullptr || hidden == nullptr || scene.AddLevelObject<HaloManager>(kClassHaloManager) == nullptr)
        return false;
    lamp->SetFlare(&flare);
    hidden->SetFlare(&flare);
    return true;
}

bool AddBlocks(SceneBuild& scene, DemoAssets& assets, BuildObjects& objects) {
    struct Block {
        const char* name;
        Vector3f at, size;
        ColorRGBAf colour;
    };
    const Block blocks[] = {{"Floor", Vector3f(0, -0.1f, 5), Vector3f(14, 0.2f, 14), ColorRGBAf(0.35f, 0.35f, 0.4f, 1)},
                            {"RedBlock", Vector3f(-2.2f, 0.5f, 3), Vector3f(1, 1, 1), ColorRGBAf(0.9f, 0.15f, 0.1f, 1)},
                            {"GreenBlock", Vector3f(0, 0.6f, 4), Vector3f(1.2f, 1.2f, 1.2f), ColorRGBAf(0.15f, 0.8f, 0.2f, 1)},
                            {"BlueBlock", Vector3f(2.4f, 0.4f, 5), Vector3f(0.8f, 0.8f, 0.8f), ColorRGBAf(0.15f, 0.3f, 0.95f, 1)},
                            {"Screen", Vector3f(2.25f, 2.65f, 5.5f), Vector3f(1.2f, 1.2f, 0.2f), ColorRGBAf(0.3f, 0.3f, 0.3f, 1)}};
    GameObject* screen = nullptr;
    for (const Block& block : blocks) {
        Material* look = assets.Colour(objects, block.name, block.colour);
        screen = look != nullptr ? AddDemoBlock(scene, assets, nullptr, block.name, block.at, block.size, *look) : nullptr;
        if (screen == nullptr) return false;
    }
    // The last block, the screen, also stops the flares' rays.
    return scene.AddComponent<BoxCollider>(*screen, kClassBoxCollider) != nullptr;
}

ScriptRef<OrvexEngine::Shader> EffectShader(const BuildObjectTable& table, const char* name) {
    Object* shader = FindImageEffectAsset(table, kClassShader, name);
    return shader != nullptr ? SceneBuild::Handle<OrvexEngine::Shader>(*shader) : nullptr;
}

// Switched off until the sequence switches it on.
template <class T>
ScriptRef<T> AddEffect(SceneBuild& scene, GameObject& camera) {
    ScriptRef<T> effect = scene.AddScript<T>(camera);
    if (effect) effect->set_enabled(false);
    return effect;
}

// The effects in the order they are drawn and switched on, then the sequence that switches them on.
bool AddEffects(SceneBuild& scene, const BuildObjectTable& table, Camera& camera) {
    GameObject& object = camera.GetGameObject();
    ScriptRef<Game::BloomGlowEffect> glow = AddEffect<Game::BloomGlowEffect>(scene, object);
    ScriptRef<Game::SwirlDistortionEffect> swirl = glow ? AddEffect<Game::SwirlDistortionEffect>(scene, object) : nullptr;
    ScriptRef<Game::SquaredStrengthEffect> desaturate = swirl ? AddEffect<Game::SquaredStrengthEffect>(scene, object) : nullptr;
    ScriptRef<Game::PlainShaderEffect> invert = desaturate ? AddEffect<Game::PlainShaderEffect>(scene, object) : nullptr;
    ScriptRef<Game::BehaviourSequence> sequence = invert ? scene.AddScript<Game::BehaviourSequence>(object) : nullptr;
    if (!sequence || scene.AddComponent<FlareLayer>(object, kClassFlareLayer) == nullptr) return false;
    glow->glowCompositeShader = EffectShader(table, "Hidden/Glow Compose");
    glow->glowBlurShader = EffectShader(table, "Hidden/Glow Blur");
    glow->glowDownsampleShader = EffectShader(table, "Hidden/Glow Downsample");
    glow->glowStrength = kGlowStrength;
    swirl->shader = EffectShader(table, "Hidden/Swirl Effect");
    desaturate->shader = EffectShader(table, "Hidden/Desaturate Effect");
    desaturate->strength = 1.0f;
    invert->shader = EffectShader(table, "Hidden/Invert Effect");
    sequence->framesPerStep = kFlaresDemoFramesPerEffect;
    return glow->glowCompositeShader && glow->glowBlurShader && glow->glowDownsampleShader && swirl->shader && desaturate->shader &&
           invert->shader;
}

bool BuildFlaresDemo(BuildObjects& objects, BuildObjectTable& table) {
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    const Flares flares = made ? MakeFlares(objects, assets.made) : Flares();
    Material* white = flares.lamp != nullptr && flares.sun != nullptr ? MakeWhite(objects, assets.made) : nullptr;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    if (white == nullptr || !AddBlocks(scene, assets, objects) || !PlaceDemoAssets(assets, table, kDemoFirstAssetPathID)) return false;
    const DemoView view = AddDemoView(scene, kEye, kLookAt);
    return view.camera != nullptr && AddLights(scene, *view.sun, *flares.lamp) && AddSun(scene, assets, *white, *flares.sun) &&
           AddEffects(scene, table, *view.camera) && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunFlaresDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kFlaresDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildFlaresDemo(objects, table); });
}
