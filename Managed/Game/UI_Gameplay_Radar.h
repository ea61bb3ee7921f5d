// The head-up display's radar: a blip for every live enemy at a fixed fraction of its place around
// the planet (at the world origin), on a display that turns against the battle view. Tagged
// enemies' blips animate while one of the player's units holds them; a removed enemy's blip stays
// two seconds unless the enemy left at once.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/SortedList.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Component; class Transform; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class EnemyBehavior;
class UI_Gameplay_SpriteFrameSwitch;

class UI_Gameplay_Radar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_Radar);
public:
    using Str = ScriptRef<ScriptString>;
    using Tracked = System::SortedList<Str, ScriptRef<OrvexEngine::Transform>>;
    using Blips = System::SortedList<Str, ScriptRef<UIToolkit::UIWidget>>;
    using TaggedBlips = System::SortedList<Str, ScriptRef<UI_Gameplay_SpriteFrameSwitch>>;

    // A held blip's frame rate; 0 stops it.
    static constexpr int32_t kEngagedFrameRate = 6;

    ScriptRef<OrvexEngine::Component> blipPrefab;
    ScriptRef<OrvexEngine::Component> taggedBlipPrefab;
    ScriptRef<Tracked> trackedEnemies;
    ScriptRef<Blips> blips;
    ScriptRef<TaggedBlips> taggedBlips;
    ScriptRef<OrvexEngine::Transform> viewTransform;
    ScriptRef<OrvexEngine::Transform> display;
    float blipScale;

    void ctor();
    void OnEnemySpawned(const ScriptRef<EnemyBehavior>& enemy);
    void OnTaggedEnemySpawned(const ScriptRef<EnemyBehavior>& enemy);
    void OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy);
    Enumerator RemoveBlipLater(Str name);
    void RemoveBlip(const Str& name);
    void OnUnitEngaged(const Str& targetName);
    void OnUnitReleased(const Str& targetName);
    void UpdateRadar();
    void PlaceBlip(const ScriptRef<OrvexEngine::Transform>& enemy, const ScriptRef<OrvexEngine::Transform>& blip);

private:
    void Awake();
    void Start();
    void OnEnable();
    void OnDisable();
    void OnDestroy();
    void Update();
    void Wire(bool subscribe);
    // Adds the blip made from the prefab under the display, 3 up, named by the key; its object.
    ScriptRef<OrvexEngine::GameObject> AddBlip(const ScriptRef<OrvexEngine::Component>& prefab, const Str& key);
    // Also the frozen blip of an enemy whose removal is still waiting, when the pool brings the
    // enemy back under its name.
    void DestroyBlip(const Str& key);
    void SetTaggedRate(const Str& targetName, int32_t frameRate);
};

}  // namespace Game
