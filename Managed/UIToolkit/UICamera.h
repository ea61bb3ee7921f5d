// The toolkit's input front end, on a camera that draws UI: the primary event camera reads the
// mouse, touches, keys and controller each frame, hit-tests pointers against colliders on the UI
// layers and sends the event messages to the objects hit. The class-wide state (selection, hover,
// the pointer being processed, the last hit, the registered cameras) is what controls read while
// they handle an event.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Camera; class GameObject; }
namespace System { template <class T> class List; template <class K, class V> class Dictionary; }
template <class E> class ScriptArrayOf;

namespace UIToolkit {

class UICamera final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UICamera);
public:
    using Camera = OrvexEngine::Camera;
    using GameObject = OrvexEngine::GameObject;
    using KeyCode = OrvexEngine::KeyCode;
    using RaycastHit = OrvexEngine::RaycastHit;
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    // Whether a release still counts as a click.
    enum class ClickMode : int32_t { None = 0, Always = 1, WithinTolerance = 2 };
    // One mouse button, touch, or the keyboard and controller (UICameraMouseOrTouch.h).
    class MouseOrTouch;
    // A reference-counted hovered object (UICameraHoverRef.h).
    class HoverRef;

    // Settings, saved with scenes.
    ScriptRef<ScriptString> scrollAxis;
    ScriptRef<ScriptString> verticalAxis;
    ScriptRef<ScriptString> horizontalAxis;
    bool mouseInput;
    bool touchInput;
    bool multiTouch;
    bool keyboardInput;
    bool controllerInput;
    bool keepPressTarget;
    OrvexEngine::LayerMask receiverLayers;
    bool respectPanelClipping;
    float tooltipDelay;
    bool holdTooltipOnMove;
    float mouseDragStart;
    float mouseClickTolerance;
    float touchDragStart;
    float touchClickTolerance;
    float rayLength;
    KeyCode submitKey;
    KeyCode altSubmitKey;
    KeyCode cancelKey;
    KeyCode altCancelKey;

    // Run each frame after mouse and touch processing.
    static inline ScriptRef<System::Action<>> customInputHook;
    static inline bool tooltipsEnabled = true;
    static inline Vector2 lastPointerPosition;
    static inline RaycastHit lastRaycastHit;
    // Null outside event dispatch.
    static inline ScriptRef<UICamera> currentEventCamera;
    static inline ScriptRef<Camera> currentRenderCamera;
    // Mouse buttons -1, -2, -3; touches their finger id (1 without multi-touch); keys -100.
    static inline int32_t currentPointerId = -1;
    // Null outside event dispatch.
    static inline ScriptRef<MouseOrTouch> currentPointer;
    static inline bool textInputFocused;
    // Receives a copy of every event message.
    static inline ScriptRef<GameObject> eventMirror;
    // Reported as hovered when the hit test finds nothing.
    static inline ScriptRef<GameObject> fallbackReceiver;
    // Under the pointer at the last hit test.
    static inline ScriptRef<GameObject> hoveredObject;

    void ctor();

    // The keyboard focus; setting it tells the old and the new object through their event camera.
    static ScriptRef<GameObject> get_selectedObject();
    static void set_selectedObject(const ScriptRef<GameObject>& value);
    static bool IsHovered(const ScriptRef<GameObject>& go);
    // Hover shared by the mouse and the selection: an object is hovered until both let go.
    static void SetHover(const ScriptRef<GameObject>& go, bool on);
    // To the target (no receiver required), then a copy to the event mirror.
    static void Notify(const ScriptRef<GameObject>& target, const ScriptRef<ScriptString>& message,
                       const ScriptRef<ScriptObject>& argument);
    // The first registered camera whose engine camera draws the layer.
    static ScriptRef<UICamera> FindCameraForLayer(int32_t layer);
    // The nearest hit of the enabled cameras, highest depth first; sets currentRenderCamera.
    static bool Raycast(Vector3 screenPosition, RaycastHit& hit);
    // Not clipped away by the hit object's panel.
    static bool HitIsVisible(RaycastHit& hit);
    static ScriptRef<UICamera> get_primaryEventCamera();
    static ScriptRef<Camera> get_primaryRenderCamera();
    bool get_isEventHandler();
    ScriptRef<Camera> get_cachedCamera();
    static int32_t get_pressedPointerCount();
    static int32_t get_draggedPointerCount();
    // +1 when an up key went down this frame, else -1 for a down key, else 0.
    static int32_t KeyDirection(KeyCode up, KeyCode down);
    static int32_t KeyDirection(KeyCode up1, KeyCode up2, KeyCode down1, KeyCode down2);
    // ±1 past 0.75 either way, repeating every 0.25 s of real time while held.
    static int32_t AxisDirection(const ScriptRef<ScriptString>& axis);
    // Made on first use, as new.
    static ScriptRef<MouseOrTouch> GetTouchPointer(int32_t id);
    static void RemoveTouchPointer(int32_t id);
    // Sorting with it puts the highest depth first.
    static int32_t CompareDepth(const ScriptRef<UICamera>& a, const ScriptRef<UICamera>& b);

    void Awake();
    void Start();
    void Update();
    void FixedUpdate();
    void OnDestroy();
    // Forgets every hover without a message.
    void OnApplicationQuit();

private:
    using Cameras = System::List<ScriptRef<UICamera>>;
    using HoverRefs = System::List<ScriptRef<HoverRef>>;
    using Pointers = ScriptArrayOf<ScriptRef<MouseOrTouch>>;
    using TouchPointers = System::Dictionary<int32_t, ScriptRef<MouseOrTouch>>;

    ScriptRef<GameObject> tooltipObject;
    ScriptRef<Camera> camera;
    float tooltipTime;
    bool isEditor;

    static inline ScriptRef<Cameras> registeredCameras;
    static inline ScriptRef<HoverRefs> hoverRefs;
    static inline ScriptRef<GameObject> selection;
    static inline ScriptRef<Pointers> mousePointers;
    static inline ScriptRef<GameObject> mouseHoverObject;
    static inline ScriptRef<MouseOrTouch> controllerPointer;
    static inline float nextAxisRepeatTime;
    static inline ScriptRef<TouchPointers> touchPointers;

    // The class-wide lists and records, made on first use.
    static void EnsureStatics();
    // The pointer records that hold a pressed, or a dragged, object.
    static int32_t CountPointers(bool dragged);
    // Seconds of real time since start-up.
    static float RealTimeNow();
    // The hit collider's object, else the fallback receiver, else the event mirror.
    static void RefreshHoveredObject(Vector2 position);
    // Tells the object of a selection change through the event camera of its layer; false
    // when no event camera draws the layer.
    static bool NotifySelection(const ScriptRef<GameObject>& go, bool selected);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessOthers();
    // A submit key let go after the selection was cleared still ends the press it began.
    void ReleaseSubmitPress();
    // Whether the selection carries a text input.
    static bool SelectionTakesText();
    void ProcessTextInput();
    void ProcessScrollAndTooltip();
    void ProcessPointer(bool pressed, bool released);
    void ShowTooltip(bool show);
};

}  // namespace UIToolkit
