// Shows, for every live enemy, where it lies around the planet against the player's heading: one of
// the enemy's two edge indicators (left or right), moved up the edge by the angle between them and
// tinted by it. Tagged enemies get alert-capable indicators.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Camera; class Component; class Transform; }

namespace Game {

class EnemyBehavior;
class UI_Gameplay_EnemyIndicator;

class EnemyIndicatorManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyIndicatorManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Enemies = System::Dictionary<Str, ScriptRef<EnemyBehavior>>;
    using Indicators = System::Dictionary<Str, ScriptRef<UI_Gameplay_EnemyIndicator>>;

    // The side (+1 ahead, -1 behind, 0 level or exactly opposite with the enemy's heading the
    // larger) and the angular distance of an enemy heading `b` from the player heading `a`, both
    // in degrees within [0, 360).
    struct HeadingSplit { float side; float delta; };

    ScriptRef<OrvexEngine::Camera> uiCamera;
    ScriptRef<OrvexEngine::Component> basicPrefab;
    ScriptRef<OrvexEngine::Component> alertPrefab;
    ScriptRef<Enemies> trackedEnemies;
    ScriptRef<Indicators> leftIndicators;
    ScriptRef<Indicators> rightIndicators;
    ScriptRef<OrvexEngine::Transform> leftContainer;
    ScriptRef<OrvexEngine::Transform> rightContainer;
    ScriptRef<OrvexEngine::Transform> headingSource;
    ScriptRef<UI_Gameplay_EnemyIndicator> currentIndicator;
    ScriptRef<OrvexEngine::Transform> currentTransform;
    float topFraction;
    float bottomFraction;
    float topY;
    float bottomY;
    float proximityBias;
    float playerHeading;
    float targetY;
    float side;
    float angleDelta;
    float angleFraction;
    bool placing;

    // The key prefix of an enemy's indicators, shared with the radar's blips.
    static ScriptString* get_markerPrefix();
    ORVEX_STATIC_EVENT(HiddenEnemyNoticed, System::Action<Str>);

    void ctor();
    static HeadingSplit HeadingDelta(float a, float b);

    void OnEnemySpawned(const ScriptRef<EnemyBehavior>& enemy);
    void OnTaggedEnemySpawned(const ScriptRef<EnemyBehavior>& enemy);
    void OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy);
    void OnTaggedEnemyGone(const ScriptRef<EnemyBehavior>& enemy);
    bool RemoveIndicators(const Str& name);
    void OnEnemyAlert(const Str& name);
    void ResetPlacing();
    void PlaceIndicators();

private:
    void Awake();
    void Start();
    void OnEnable();
    void OnDisable();
    void Update();
    void Wire(bool subscribe);
    ScriptRef<UI_Gameplay_EnemyIndicator> SpawnIndicator(const ScriptRef<OrvexEngine::Component>& prefab,
                                                         const ScriptRef<OrvexEngine::Transform>& container);
    void Store(const Str& key, const ScriptRef<UI_Gameplay_EnemyIndicator>& left, const ScriptRef<UI_Gameplay_EnemyIndicator>& right);
    void PlaceOne(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
