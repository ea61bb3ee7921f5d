// The sector map: registers the planets once the loading scene is ready, moves the map camera
// with one finger between the outermost planets, opens a tapped planet's briefing panel, and
// switches to the store and to the pause panel. It keeps the currency display and writes the
// campaign's star totals, announced as (attainable, earned).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Camera; class Component; class GameObject; class Transform; }
namespace UIToolkit { class UILabel; class UITweener; }

namespace Game {

class PlanetDataVO;
class SceneChanger;
class SectorMap_MenuBar;
class SectorMap_Planet;
class SectorMap_PlanetPanel;
class StoreMenu;

class UIManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Planets = System::Dictionary<Str, ScriptRef<SectorMap_Planet>>;
    using Transforms = System::List<ScriptRef<OrvexEngine::Transform>>;
    enum class MapState : int32_t { Map = 0, PlanetPanel = 1, Store = 2, Paused = 3 };

    // Raised with (attainable stars, earned stars) after each recount.
    ORVEX_STATIC_EVENT(StarTotalsChanged, System::Action<int32_t, int32_t>);
    static inline float linkRevealDelay = 2.0f;

    // Set by the scene.
    ScriptRef<OrvexEngine::GameObject> pausePanel;
    ScriptRef<OrvexEngine::Camera> mapCamera;
    ScriptRef<OrvexEngine::Camera> interfaceCamera;
    ScriptRef<OrvexEngine::Transform> storeViewAnchor;
    ScriptRef<OrvexEngine::Transform> dragFrame;
    ScriptRef<OrvexEngine::GameObject> planetRoot;
    ScriptRef<OrvexEngine::GameObject> interfaceRoot;
    ScriptRef<OrvexEngine::GameObject> currencyGroup;
    ScriptRef<OrvexEngine::Component> currencyBackground;
    ScriptRef<UIToolkit::UILabel> currencyLabel;
    ScriptRef<UIToolkit::UITweener> currencyScaleTween;
    ScriptRef<UIToolkit::UITweener> currencyColorTween;

    float startZoom;
    float minZoom;
    float maxZoom;
    bool zoomEnabled;
    float zoomSpeed;
    float dragSpeed;
    bool invertDrag;
    bool cameraEnabled;
    float followSpeed;
    float storeTweenTime;
    float digitWidth;
    int32_t currencyPadding;
    OrvexEngine::Color currencyFlashColor;
    OrvexEngine::Color currencyNormalColor;
    float currencyFadeDelay;
    float currencyFadeTime;
    float planetViewOffsetZ;
    float planetViewOffsetY;
    Str startPlanetKey;
    bool skipFirstTapFocus;

    // Run-time state.
    MapState state;
    bool initialized;
    bool inputEnabled;
    bool locked;
    float zoom;
    Vector3 cameraTarget;
    Vector3 cameraPosition;
    ScriptRef<OrvexEngine::Transform> focusTransform;
    Vector3 focusPosition;
    Vector3 lastCameraPosition;
    bool recordCameraPosition;
    Vector3 cameraHome;
    Vector3 minBound;
    Vector3 maxBound;
    Vector3 savedCameraPosition;
    OrvexEngine::Quaternion savedCameraRotation;
    Vector3 panelReturnPosition;
    float lastDragTime;
    Vector3 currencyBackgroundScale;
    int32_t shownDigits;
    int32_t starsPossible;
    int32_t starsEarned;
    bool allPlanetsUnlocked;
    Str selectedPlanetName;
    ScriptRef<SceneChanger> sceneChanger;
    ScriptRef<Planets> planets;
    ScriptRef<SectorMap_PlanetPanel> planetPanel;
    ScriptRef<SectorMap_MenuBar> menuBar;
    ScriptRef<StoreMenu> storeMenu;
    ScriptRef<OrvexEngine::Component> awardBanner;
    // Whether the finger handlers are on the gesture events, so that they are never added twice.
    bool gesturesSubscribed;
    // One bit per finger whose press began on an interface object or while the map was paused: its
    // tap, which the gesture library reports a little after the lift, belongs to the interface even
    // when the button pressed has closed its panel by then (the pause panel's resume).
    int32_t fingersDownOnInterface;

    void ctor();

    // Event and delayed-call entries.
    void OnLevelLoaded();
    void OnPlanetRevealed(const ScriptRef<SectorMap_Planet>& planet);
    void OnCurrencyChanged(int32_t amount);
    void OnAwardGranted();
    void OnDragBegin(int32_t finger, Vector2 position, Vector2 delta);
    void OnDragMove(int32_t finger, Vector2 position, Vector2 delta);
    // As OnDragMove, keeping the vertical part of the motion.
    void OnDragMoveFree(int32_t finger, Vector2 position, Vector2 delta);
    void OnDragEnd(int32_t finger, Vector2 position);
    void OnFingerDown(int32_t finger, Vector2 position);
    void OnFingerTap(int32_t finger, Vector2 position, int32_t tapCount);
    void OnPinch(int32_t finger, float delta);
    void OnStoreRequested();
    void Pause();
    void Resume();
    void OnPlanetPanelClosed();
    void OnPlayPressed();
    void OnStoreClosed();
    void ShowStore();
    void ReturnFromStore();
    void ShowPlanetPanel();
    void FadeCurrencyLabel();
    void UnlockMap();

    float SetZoom(float value);
    void SetFocusTransform(const ScriptRef<OrvexEngine::Transform>& target);
    void ResetTargetToFocus();
    void BuildInterface();
    void BuildStore();
    void UpdateStarTotals();
    void RefreshPlanets();
    void FocusPlanet(const Str& key);
    void FocusPlanetGroup(const Str& key);
    void FocusLastPlanet();
    void ShowPlanet(const ScriptRef<PlanetDataVO>& record, bool refresh);
    void EnableMapInput();
    void DisableMapInput();
    void SubscribeGestures();
    void UnsubscribeGestures();
    ScriptRef<SceneChanger> GetSceneChanger();
    void SelectPlanet(const ScriptRef<SectorMap_Planet>& planet);
    void SelectPlanetByKey();
    void FocusOnTap(const ScriptRef<OrvexEngine::Transform>& target);
    void LinkPlanet(const ScriptRef<SectorMap_Planet>& planet);
    void OpenPlanetPanel(const ScriptRef<SectorMap_Planet>& planet);
    void ZoomToPlanet(const ScriptRef<SectorMap_Planet>& planet);
    void ReturnCamera();
    void SetPanelPlanet(const ScriptRef<SectorMap_Planet>& planet);
    void PlayLevel();
    void RegisterPlanet(const ScriptRef<SectorMap_Planet>& planet);
    ScriptRef<OrvexEngine::GameObject> PickInterfaceObject(Vector2 position);
    ScriptRef<OrvexEngine::GameObject> PickWorldObject(Vector2 position);
    Vector3 ScreenToGroundPoint(Vector2 position);
    static Vector3 AveragePosition(const ScriptRef<Transforms>& transforms);
    static float ClampAngle(float angle, float min, float max);
    void ShowMakerNoticeOnce();
    void LogDebugMessage();

    float get_Zoom();
    float GetZoom();
    Vector3 get_CameraTarget();
    void set_CameraTarget(Vector3 value);
    Vector3 get_CameraPosition();
    ScriptRef<OrvexEngine::Transform> get_FocusTransform();

private:
    void Start();
    void Update();
    void OnEnable();
    void OnDisable();
    void UpdateCamera();
    void DragBy(Vector2 delta, bool keepVertical);
    void WireSources(bool subscribe);
    ScriptRef<OrvexEngine::GameObject> LoadPanel(const char* resource, const ScriptRef<OrvexEngine::GameObject>& parent);
    ScriptRef<OrvexEngine::GameObject> Pick(const ScriptRef<OrvexEngine::Camera>& camera, Vector2 position, int32_t layerMask);
    ScriptRef<SectorMap_Planet> PlanetOf(const Str& key);
    void ShowNameTags(const ScriptRef<SectorMap_Planet>& except, bool shown);
    void TweenCamera(Vector3 position, float seconds, int32_t easing);
    bool IsReturningFromStore();
    // The store's move time, none for damaged data's time of no number, which would never come due.
    float StoreTweenTime();
    bool IsCameraMoving();
    void ArriveAtTarget();
    void FollowFromCamera();
    bool EndGlide();
    void ClampTargetToBounds();
    Vector3 GlideEnd();
};

}  // namespace Game
