// The store screen of the sector map: three view panels switched by a tab bar, a 3-D display the
// player turns with one finger and that turns by itself when left alone, the currency, a debug
// field that adds currency and two ways out to other scenes. The sector map hands it a host,
// opens and closes it and hears when it is closed.
#pragma once
#include "Managed/Game/DataReadyBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class Animation; class Camera; class Component; class Transform; }
namespace UIToolkit { class UILabel; }

namespace Game {

class LevelManager;
class SceneChanger;
class StoreView;

class StoreMenu final : public DataReadyBehaviour {
    ORVEX_SCRIPT_CLASS(StoreMenu);
public:
    enum class StoreViewType : int32_t { View0 = 0, View1 = 1, View2 = 2 };
    // The tab bar's view while no tab was chosen.
    static constexpr StoreViewType kNoView = StoreViewType(3);
    static constexpr int32_t kViewCount = 3;
    static constexpr int32_t kAnimatedPanelCount = 4;

    ScriptRef<UIToolkit::UILabel> currencyLabel;
    ScriptRef<OrvexEngine::Component> host;
    ScriptRef<OrvexEngine::GameObject> root;
    ScriptRef<OrvexEngine::Component> display;
    ScriptRef<OrvexEngine::GameObject> displayCollider;
    ScriptRef<OrvexEngine::Camera> storeCamera;
    ScriptRef<ScriptArrayOf<ScriptRef<StoreView>>> viewPanels;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Animation>>> animatedPanels;
    ScriptRef<UIToolkit::UILabel> debugAmountLabel;
    float dragSensitivity;
    float turnLerpSpeed;
    float lastDragTime;
    float idleTurnStep;
    ScriptRef<SceneChanger> sceneChanger;
    ScriptRef<LevelManager> levelManager;
    ScriptRef<OrvexEngine::Transform> displayTransform;
    OrvexEngine::Vector3 baseEuler;
    ScriptRef<OrvexEngine::GameObject> dragTarget;
    bool touchedTaggedObject;
    float targetYaw;
    float currentYaw;
    bool started;
    StoreViewType view;
    ORVEX_EVENT(Closed, System::Action<>);
    ORVEX_STATIC_EVENT(StoreStarted, System::Action<>);

    void ctor();
    void OnGameDataReady() override;
    void OnLoadingFinished() override;
    void OnDisable() override;
    void OnEnable() override;
    void Start() override;

    void Attach(const ScriptRef<OrvexEngine::Component>& storeHost);
    void Show();
    void Hide();
    void DeactivateRoot();
    void Close();
    void SetView(StoreViewType shown);
    void ReturnToMainScene();
    void ReturnToLevelScene();
    void AddDebugCurrency();
    float get_TargetYaw();
    void set_TargetYaw(float value);
    float get_CurrentYaw();
    static void SetCollidersEnabled(const ScriptRef<OrvexEngine::Transform>& transform, bool enabled);

    void OnDragBegin(OrvexEngine::Vector2 position, OrvexEngine::Vector2 startPosition);
    void OnDragMove(OrvexEngine::Vector2 position, OrvexEngine::Vector2 delta);
    void OnDragEnd(OrvexEngine::Vector2 position);
    void Update();

    // The balance or an owned tier changed: every store entry and currency label shows it again.
    static void RefreshItems();
    // The menu bar's count of affordable upgrades follows the balance.
    static void RefreshBadges();
    void OnCoinsChanged(int32_t coins);
    void OnWeaponBought();

private:
    Enumerator PlayClosingPose();
    void PlayClipsBackward();
    void ShowPanels(int32_t shown);
    // The view's panel, and the display with its stage and touch area in the views that show it.
    void ShowView(StoreViewType shown);
    void TurnDisplay();
    void Subscribe(bool subscribe);
    void ShowCurrency();
    // The behaviour the host carries in its first field; enabled while the store shows.
    ScriptRef<OrvexEngine::Behaviour> HostBehaviour();
    ScriptRef<OrvexEngine::Animation> HostAnimation();
};

}  // namespace Game
