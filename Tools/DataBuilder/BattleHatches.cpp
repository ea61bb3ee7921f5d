#include "Tools/DataBuilder/BattleHatches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/DelayedMessageTimer.h"
#include "Managed/Game/EnemyBehavior_Hatch.h"
#include "Managed/Game/EnemyBehavior_HatchBoss.h"
#include "Managed/Game/EnemyFSM_T6.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/MessageAction.h"
#include "Managed/Game/MessageArgument.h"
#include "Managed/Game/MessageList.h"
#include "Managed/Game/ProjectileBlocker.h"
#include "Managed/Game/TriggerMessageZone.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PreplacedPoolItem.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/SkinnedModels.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Unlit: the strip's texture at its tiling and offset, moved along by the lamp's symbol, times the
// tint that darkens a spent lamp.
std::string StripShaderText() {
    const std::string symbol = Names::kKeyLampProperty;
    const std::string strip = Names::kKeyStripTexture;
    return "Shader \"Battle/Symbol Strip\" {\nProperties {\n    _Color (\"Tint\", Color) = (1, 1, 1, 1)\n    " + strip +
           " (\"Strip (RGB)\", 2D) = \"white\" {}\n    " + symbol + " (\"Symbol\", Float) = 0\n}\nSubShader {\n"
           "    Tags { \"RenderType\" = \"Opaque\" }\n    Pass {\n        Lighting Off\n" +
           BuiltinPassPrograms("mediump vec2 uv;",
                               "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0;\nuniform mat4 glstate_matrix_mvp;\n"
                               "uniform vec4 " + strip + "_ST; uniform float " + symbol + ";\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex;\n"
                               "uv = _glesMultiTexCoord0.xy * " + strip + "_ST.xy + " + strip + "_ST.zw + vec2(" + symbol + ", 0.0); }",
                               "uniform sampler2D " + strip + "; uniform lowp vec4 _Color;\n"
                               "void main() { gl_FragColor = vec4(texture2D(" + strip + ", uv).rgb * _Color.rgb, 1.0); }") +
           "\n    }\n}\n"
           // Where programs do not run, the strip as it is.
           "SubShader {\n    Pass { SetTexture [" + strip + "] { combine texture } }\n}\nFallback Off\n}\n";
}

uint8_t Byte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The four keys' symbols (ring, diamond, square, cross, each in a colour of its own), then the
// lamp's verdicts on a hit: a green disc for a match, a red cross for a miss.
void PaintSymbol(int cell, float x, float y, unsigned char* rgb) {
    const float r = std::hypot(x, y), ax = std::fabs(x), ay = std::fabs(y);
    struct Look { bool inside; float red, green, blue; };
    const Look looks[] = {{std::fabs(r - 0.55f) < 0.16f, 0.2f, 0.9f, 1.0f},
                          {ax + ay < 0.7f, 1.0f, 0.85f, 0.15f},
                          {std::max(ax, ay) < 0.5f, 0.95f, 0.3f, 0.9f},
                          {(ax < 0.17f && ay < 0.72f) || (ay < 0.17f && ax < 0.72f), 0.4f, 1.0f, 0.4f},
                          {r < 0.65f, 0.1f, 0.85f, 0.2f},
                          {r < 0.8f && (std::fabs(x - y) < 0.22f || std::fabs(x + y) < 0.22f), 0.95f, 0.15f, 0.1f}};
    const Look& look = looks[cell % 6];
    rgb[0] = Byte(look.inside ? look.red : 0.12f);
    rgb[1] = Byte(look.inside ? look.green : 0.12f);
    rgb[2] = Byte(look.inside ? look.blue : 0.16f);
}

// Cells of the strips: the four keys, and the hatch lamp's six symbols (the keys, a match, a miss).
constexpr int kKeyCells = 4;
constexpr int kMarkerCells = 6;
constexpr int kSymbolSize = 32;

// A hatch stands twice its figure's size, so that its key shows from the battle's camera; the boss's
// stand on the planet's surface. The lid's frame's scale turns the lid tween's 46 units into a lift
// of under two of the hatch's own.
constexpr float kHatchScale = 2.0f;
constexpr float kHatchOrbit = kPlanetRadius + 1.5f * kHatchScale;
constexpr float kLidFrameScale = 0.04f;
// The open lid's trigger reaches a little past the lid, so that a shot at the lid counts.
constexpr float kHitTriggerRadius = 1.5f;
// The lone hatch's name: the pool that holds it adopts the boss's hatches under it.
constexpr char kHatchName[] = "Hatch";
// The lone hatch opens once its path has brought it down, showing the second key.
constexpr float kLoneHatchOpenDelay = 3.0f;
constexpr float kLoneHatchKey = 0.25f;

struct HatchLooks {
    Material* marker;
    Material* lid;
};

// A wired message to `receiver`; `argument` is filled in by the caller, its kind None sending none.
ScriptRef<Game::MessageList> MessageTo(GameObject& receiver, const char* method, ScriptRef<Game::MessageArgument>& argument) {
    ScriptRef<Game::MessageAction> action = New<Game::MessageAction>();
    action->methodName = ScriptString::FromUtf8(method);
    action->target = SceneBuild::Handle<OrvexEngine::GameObject>(receiver);
    action->targetMode = Game::MessageAction::kExplicitTarget;
    action->argument = argument = New<Game::MessageArgument>();
    argument->kind = Game::MessageArgumentKind::None;
    ScriptRef<Game::MessageList> list = New<Game::MessageList>();
    list->actions = ScriptArrayOf<ScriptRef<Game::MessageAction>>::Create(1);
    list->actions->Set(0, action);
    return list;
}

// A wired message to `receiver` carrying `value`.
ScriptRef<Game::MessageList> MessageTo(GameObject& receiver, const char* method, const ScriptRef<OrvexEngine::Object>& value) {
    ScriptRef<Game::MessageArgument> argument;
    ScriptRef<Game::MessageList> list = MessageTo(receiver, method, argument);
    argument->kind = Game::MessageArgumentKind::ObjectReference;
    argument->objectValue = value;
    return list;
}

ScriptRef<Game::MessageList> NoMessages() {
    ScriptRef<Game::MessageList> list = New<Game::MessageList>();
    list->actions = ScriptArrayOf<ScriptRef<Game::MessageAction>>::Create(0);
    return list;
}

// A timer on `object` that starts with it: `onStart` at once, `onElapsed` `delay` seconds later.
bool AddStartTimer(SceneBuild& scene, GameObject& object, float delay, const ScriptRef<Game::MessageList>& onStart,
                   const ScriptRef<Game::MessageList>& onElapsed) {
    ScriptRef<Game::DelayedMessageTimer> timer = scene.AddScript<Game::DelayedMessageTimer>(object);
    if (!timer) return false;
    timer->startAutomatically = true;
    timer->delay = delay;
    timer->onStart = onStart;
    timer->onElapsed = onElapsed;
    return true;
}

// On a hatch's trigger: `onEnter` for each player shot that strikes it.
bool AddHitReport(SceneBuild& scene, GameObject& trigger, const ScriptRef<Game::MessageList>& onEnter) {
    ScriptRef<Game::TriggerMessageZone> hits = scene.AddScript<Game::TriggerMessageZone>(trigger);
    if (!hits) return false;
    hits->tagFilter = ScriptString::FromUtf8(Names::kProjectileTag);
    hits->onEnter = onEnter;
    hits->onFirstEnter = NoMessages();
    hits->onExit = NoMessages();
    hits->onLastExit = NoMessages();
    return true;
}

// A lone hatch, with no boss to open it, opens with a key of its own once it has come down, and a
// shot into its open lid sets it off, which ends its life as a kill.
bool WireAlone(SceneBuild& scene, GameObject& hatchObject, GameObject& triggerObject) {
    ScriptRef<Game::MessageArgument> key, none;
    const ScriptRef<Game::MessageList> open = MessageTo(hatchObject, "Open", key);
    key->kind = Game::MessageArgumentKind::Float;
    key->floatValue = kLoneHatchKey;
    return AddStartTimer(scene, hatchObject, kLoneHatchOpenDelay, NoMessages(), open) &&
           AddHitReport(scene, triggerObject, MessageTo(hatchObject, "Shatter", none));
}

// A hatch's wires to its boss: as it starts it leaves the boss for the game pool, whose frame is the
// planet's, so that the boss's arrangement stands it round the planet, then registers; its open
// trigger reports the player shots that strike it.
bool WireToBoss(SceneBuild& scene, GameObject& hatchObject, GameObject& triggerObject, const ScriptRef<Game::EnemyBehavior_Hatch>& hatch,
                GameObject& boss) {
    ScriptRef<Plugins::PreplacedPoolItem> pooled = scene.AddScript<Plugins::PreplacedPoolItem>(hatchObject);
    if (!pooled) return false;
    pooled->poolName = ScriptString::FromUtf8(Names::kGamePool);
    pooled->prefabName = ScriptString::FromUtf8(kHatchName);
    pooled->despawnOnStart = false;
    pooled->keepParent = false;
    return AddStartTimer(scene, hatchObject, 0.0f, MessageTo(boss, "RegisterHatch", hatch), NoMessages()) &&
           AddHitReport(scene, triggerObject, MessageTo(boss, "OnHatchHit", hatch));
}

// A hatch: its body, a lid in a scaled frame on top, the trigger that opens with the lid, and the
// lamp of its key on the side the camera sees. Under a boss it is wired to it.
GameObject* AddHatch(SceneBuild& scene, const BattleAssets& assets, const HatchLooks& looks, const char* name, GameObject* boss) {
    GameObject* model = nullptr;
    GameObject* root = AddEnemyRoot(scene, assets, name, 1.5f, false, model);
    if (root == nullptr) return nullptr;
    if (boss != nullptr) root->GetTransformPtr()->SetParent(boss->GetTransformPtr());
    root->GetTransformPtr()->SetLocalScale(Vector3f(kHatchScale, kHatchScale, kHatchScale));
    // The hatch takes no shot itself: its body lets them through to the trigger of its open lid.
    auto* body = static_cast<SphereCollider*>(root->QueryComponentExactClassID(kClassSphereCollider));
    if (body == nullptr) return nullptr;
    body->SetEnabled(false);
    GameObject* frame = scene.AddGameObject("LidFrame", Vector3f(0, 1.6f, 0), 0, root);
    GameObject* lid = frame != nullptr ? AddCubePart(scene, assets, *frame, "Lid", Vector3f(0, 0, 0), Vector3f(40, 10, 40), *looks.lid) : nullptr;
    GameObject* trigger = scene.AddGameObject("HitTrigger", Vector3f(0, 1.8f, 0), 0, root);
    GameObject* lamp = AddCubePart(scene, assets, *root, "Lamp", Vector3f(0, 0, 1.6f), Vector3f(1, 1, 0.1f), *looks.marker);
    if (lid == nullptr || trigger == nullptr || lamp == nullptr || !AddSphereCollider(scene, *lid, 0.5f, false, true) ||
        !AddSphereCollider(scene, *trigger, kHitTriggerRadius, true, false))
        return nullptr;
    frame->GetTransformPtr()->SetLocalScale(Vector3f(kLidFrameScale, kLidFrameScale, kLidFrameScale));
    ScriptRef<Game::EnemyBehavior_Hatch> hatch = scene.AddScript<Game::EnemyBehavior_Hatch>(*root);
    ScriptRef<Game::ContactTrigger> hitTrigger = hatch ? scene.AddScript<Game::ContactTrigger>(*trigger) : nullptr;
    ScriptRef<Game::KeyDisplayMarker> marker = hitTrigger ? scene.AddScript<Game::KeyDisplayMarker>(*lamp) : nullptr;
    if (!marker) return nullptr;
    hatch->enemyType = Game::EnemyBehavior::EnemyType::Hatch;
    hatch->health = 1.0f;
    hatch->baseReward = 50;
    hatch->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    hatch->lid = SceneBuild::Handle<OrvexEngine::GameObject>(*lid);
    hatch->hitTrigger = hitTrigger;
    hatch->keyMarker = marker;
    marker->lampMaterial = SceneBuild::Handle<OrvexEngine::Material>(*looks.marker);
    if (boss == nullptr) return WireAlone(scene, *root, *trigger) ? root : nullptr;
    hatch->body = TransformHandle(*root);
    hatch->radius = kHatchOrbit;
    return WireToBoss(scene, *root, *trigger, hatch, *boss) ? root : nullptr;
}

// A shield of the boss: a trigger around it that stops the player's shots while blocking. It is a
// body of its own: a trigger of the boss's body would report the shots it stops to the boss too,
// and the shot the standing shield takes would strike a boss whose puzzle is solved.
ScriptRef<Game::ProjectileBlocker> AddBlocker(SceneBuild& scene, GameObject& boss, const char* name, float radius, bool blocking) {
    GameObject* object = scene.AddGameObject(name, Vector3f(0, 0, 0), 0, &boss);
    if (object == nullptr || !AddTriggerBody(scene, *object, radius)) return nullptr;
    static_cast<SphereCollider*>(object->QueryComponentExactClassID(kClassSphereCollider))->SetEnabled(blocking);
    ScriptRef<Game::ProjectileBlocker> blocker = scene.AddScript<Game::ProjectileBlocker>(*object);
    if (blocker) blocker->blocking = blocking;
    return blocker;
}

struct BossLooks {
    Material* keyStrip;
    Material* lamps[3];
    Material* hull;
};

bool AddBoss(SceneBuild& scene, const BattleAssets& assets, const BossLooks& looks, const HatchLooks (&hatchLooks)[6], BattleHatches& made) {
    GameObject* model = nullptr;
    made.boss = AddEnemyRoot(scene, assets, "HatchBoss", 4.0f, false, model);
    if (made.boss == nullptr) return false;
    GameObject& root = *made.boss;
    GameObject* hullLeft = AddCubePart(scene, assets, root, "HullLeft", Vector3f(-3.5f, 0, 0), Vector3f(2, 3, 2), *looks.hull);
    GameObject* hullRight = AddCubePart(scene, assets, root, "HullRight", Vector3f(3.5f, 0, 0), Vector3f(2, 3, 2), *looks.hull);
    GameObject* strip = AddCubePart(scene, assets, root, "KeyStrip", Vector3f(0, 2.5f, 4.2f), Vector3f(3, 1, 0.1f), *looks.keyStrip);
    ScriptRef<Game::EnemyBehavior_HatchBoss> boss = scene.AddScript<Game::EnemyBehavior_HatchBoss>(root);
    ScriptRef<Game::EnemyFSM_T6> fsm = boss ? scene.AddScript<Game::EnemyFSM_T6>(root) : nullptr;
    if (hullLeft == nullptr || hullRight == nullptr || strip == nullptr || !fsm) return false;
    boss->enemyType = Game::EnemyBehavior::EnemyType::Hatch;
    boss->popupHeight = kEnemyScorePopupHeight;
    // Two puzzles: one that hurts it, one that ends it.
    boss->health = 2.0f;
    boss->baseReward = 2000;
    boss->coinDrops = 10;
    boss->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    boss->fsm = fsm;
    boss->keyMaterial = SceneBuild::Handle<OrvexEngine::Material>(*looks.keyStrip);
    ScriptRef<Game::KeyDisplayMarker>* displays[] = {&boss->keyDisplay1, &boss->keyDisplay2, &boss->keyDisplay3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "KeyLamp" + std::to_string(i + 1);
        GameObject* lamp = AddCubePart(scene, assets, root, name.c_str(), Vector3f(1.5f * float(i - 1), -2.6f, 4.2f), Vector3f(0.8f, 0.8f, 0.1f),
                                  *looks.lamps[i]);
        *displays[i] = lamp != nullptr ? scene.AddScript<Game::KeyDisplayMarker>(*lamp) : nullptr;
        if (!*displays[i]) return false;
        (*displays[i])->lampMaterial = SceneBuild::Handle<OrvexEngine::Material>(*looks.lamps[i]);
    }
    boss->hullRenderers->Add(SceneBuild::Handle<OrvexEngine::Renderer>(*SkinOf(*model)));
    for (GameObject* hull : {hullLeft, hullRight}) boss->hullRenderers->Add(SceneBuild::Handle<OrvexEngine::Renderer>(*RendererOf(*hull)));
    // The front blocker stands until the reel stops, the wider one from then on.
    boss->firstBlocker = AddBlocker(scene, root, "BlockerFront", 5.5f, true);
    boss->secondBlocker = AddBlocker(scene, root, "BlockerBack", 6.5f, false);
    if (!boss->firstBlocker || !boss->secondBlocker) return false;
    for (int i = 0; i < Game::EnemyBehavior_HatchBoss::kHatchCount; ++i) {
        const std::string name = kHatchName + std::to_string(i + 1);
        if (AddHatch(scene, assets, hatchLooks[i], name.c_str(), &root) == nullptr) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

StripLooks::StripLooks(BuildObjects& objects) : m_Objects(objects), m_Shader(objects.Make<Shader>(kClassShader)) {
    if (m_Shader == nullptr) {
        ErrorString("Could not make the symbol strip shader");
        m_Failed = true;
        return;
    }
    m_Shader->SetScript(ORVEX_FILE_ID::StripShaderText());
    m_Made.push_back(m_Shader);
}

Texture2D* StripLooks::Strip(const char* name, int cellsAcross, int cellsUp, int cellSize, Painter paint) {
    const int width = cellsAcross * cellSize, height = cellsUp * cellSize;
    Texture2D* texture = m_Objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(width, height, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString(FormatString("Could not make the texture '%s'", name));
        m_Failed = true;
        return nullptr;
    }
    texture->SetName(name);
    uint8_t* pixel = texture->GetRawImageData();
    const float half = cellSize * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixel += 4) {
            const int cell = cellsUp > 1 ? y / cellSize : x / cellSize;
            paint(cell, (float(x % cellSize) + 0.5f - half) / half, (float(y % cellSize) + 0.5f - half) / half, pixel);
            pixel[3] = 255;
        }
    texture->GetSettings().m_WrapMode = kTexWrapRepeat;
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    texture->UpdateImageDataDontTouchMipmaps();
    m_Made.push_back(texture);
    return texture;
}

Material* StripLooks::Make(const char* name, Texture2D* strip, const Vector2f& tiling) {
    Material* material = m_Shader != nullptr && strip != nullptr ? m_Objects.Make<Material>(kClassMaterial) : nullptr;
    if (material == nullptr) {
        m_Failed = true;
        return nullptr;
    }
    material->SetName(name);
    material->SetShader(m_Shader);
    OrvexPropertySheet& properties = material->GetSavedProperties();
    properties.m_Colors[Quillet::FastPropertyName("_Color").index] = ColorRGBAf(1, 1, 1, 1);
    properties.m_Floats[Quillet::FastPropertyName(Game::Names::kKeyLampProperty).index] = 0.0f;
    OrvexTexEnv& placement = properties.m_TexEnvs[Quillet::FastPropertyName(Game::Names::kKeyStripTexture).index];
    placement.m_Texture = PPtr<Texture>(strip);
    placement.m_Scale = tiling;
    m_Made.push_back(material);
    return material;
}

std::vector<Object*> StripLooks::All() const { return m_Failed ? std::vector<Object*>{} : m_Made; }

bool AddBattleHatches(SceneBuild& prefabs, const BattleAssets& assets, StripLooks& looks, BattleHatches& made) {
    using namespace ORVEX_FILE_ID;
    Texture2D* keys = looks.Strip("KeyStrip", kKeyCells, 1, kSymbolSize, PaintSymbol);
    Texture2D* markers = looks.Strip("HatchLampStrip", kMarkerCells, 1, kSymbolSize, PaintSymbol);
    // One cell of a strip shows at a time; every lamp has a material of its own, as each shows its own symbol.
    const Vector2f keyCell(1.0f / kKeyCells, 1.0f), markerCell(1.0f / kMarkerCells, 1.0f);
    BossLooks bossLooks{looks.Make("BossKeyStrip", keys, keyCell),
                        {looks.Make("BossKeyLamp1", keys, keyCell), looks.Make("BossKeyLamp2", keys, keyCell),
                         looks.Make("BossKeyLamp3", keys, keyCell)},
                        assets.enemy};
    HatchLooks hatchLooks[6];
    for (int i = 0; i < 6; ++i) {
        const std::string name = "BossHatchLamp" + std::to_string(i + 1);
        hatchLooks[i] = {looks.Make(name.c_str(), markers, markerCell), assets.building};
    }
    const HatchLooks lone{looks.Make("HatchLamp", markers, markerCell), assets.building};
    if (looks.All().empty()) return false;
    made.hatch = AddHatch(prefabs, assets, lone, kHatchName, nullptr);
    return made.hatch != nullptr && AddBoss(prefabs, assets, bossLooks, hatchLooks, made);
}
