/*
 * Turns mouse, touch, keyboard and controller input into messages such as OnPress, OnDrag, OnClick
 * and OnKey sent to game objects. Cameras register in Awake and are sorted by depth in Start; the
 * first enabled one on an active object handles input in Update and FixedUpdate, and the others
 * return early. Each input source fills a pointer record, makes it currentPointer and hands it to
 * ProcessPointer, which follows the press through drag and release. The selection, the hover
 * counts and the pointer records are shared by all cameras.
 */
#include "Managed/UIToolkit/UICamera.h"

#include <limits>
#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/UIToolkit/UICameraHoverRef.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/IntroSort.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::KeyCode;
using OrvexEngine::Vector2;

ScriptStaticInit s_StaticInit;

// Submit keys report this pointer id. Mouse buttons use -1 to -3, and touches use their slot, or 1
// when multiTouch is off.
constexpr int32_t kKeyboardPointerId = -100;
// Seconds of real time within which a second click also counts as a double click.
constexpr float kDoubleClickTime = 0.35f;
constexpr float kAxisThreshold = 0.75f;
// Seconds before an axis that is held over may step again, so about four steps a second at most.
constexpr float kAxisRepeatDelay = 0.25f;
// Below this time scale ProcessMouse raycasts every frame instead of leaving the hovered object to
// FixedUpdate.
constexpr float kTimeScaleForMouseRaycast = 0.9f;
constexpr int32_t kMouseButtons = 3;

// The engine's liveness rule on both sides: a destroyed object equals none.
bool Same(const ScriptRef<GameObject>& a, const ScriptRef<GameObject>& b) {
    return OrvexEngine::Object::op_Equality(ScriptRef<OrvexEngine::Object>::FromObject(a.Object()),
                                            ScriptRef<OrvexEngine::Object>::FromObject(b.Object()));
}

// None marks an unbound key and is never passed to Input.
bool WentDown(KeyCode key) { return key != KeyCode::None && OrvexEngine::Input::GetKeyDown(key); }
bool WentUp(KeyCode key) { return key != KeyCode::None && OrvexEngine::Input::GetKeyUp(key); }

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Input;
using System::Collections::Generic::BoxItem;
using ORVEX_FILE_ID::Same;

void UICamera::ctor() {
    scrollAxis = "Mouse ScrollWheel"_s;
    verticalAxis = "Vertical"_s;
    horizontalAxis = "Horizontal"_s;
    mouseInput = true;
    touchInput = true;
    multiTouch = true;
    keyboardInput = true;
    controllerInput = true;
    keepPressTarget = true;
    // All bits set stands for "not chosen"; Awake replaces it with the camera's culling mask.
    receiverLayers.m_Mask = -1;
    respectPanelClipping = true;
    tooltipDelay = 1.0f;
    holdTooltipOnMove = true;
    // Distances are in screen units, as the pointer positions are. The touch pair also serves the
    // submit keys, because ProcessPointer tells only mouse pointers apart.
    mouseDragStart = 4.0f;
    mouseClickTolerance = 10.0f;
    touchDragStart = 40.0f;
    touchClickTolerance = 40.0f;
    // A length that is not positive makes Raycast use the camera's clip range.
    rayLength = -1.0f;
    submitKey = KeyCode::Return;
    altSubmitKey = KeyCode::JoystickButton0;
    cancelKey = KeyCode::Escape;
    altCancelKey = KeyCode::JoystickButton1;
}

// Creates the shared lists and pointer records. The mouse and controller records exist from here
// on, so loops use them without a null check, while touch records are made on demand.
void UICamera::EnsureStatics() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        registeredCameras = New<Cameras>();
        hoverRefs = New<HoverRefs>();
        mousePointers = Pointers::Create(ORVEX_FILE_ID::kMouseButtons);
        for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) mousePointers->Set(i, New<MouseOrTouch>());
        controllerPointer = New<MouseOrTouch>();
        touchPointers = New<TouchPointers>();
    });
}

// Real time runs on while the game clock is slowed or stopped, so tooltips, double clicks and axis
// repeats keep their pace in a paused game.
float UICamera::RealTimeNow() { return OrvexEngine::Time::get_realtimeSinceStartup(); }

ScriptRef<UICamera::GameObject> UICamera::get_selectedObject() { return selection; }

void UICamera::set_selectedObject(const ScriptRef<GameObject>& value) {
    if (Same(selection, value)) return;
    // The old object hears of its loss while it is still the selection; the new one is told only
    // after the field has changed.
    if (IsAlive(selection)) NotifySelection(selection, false);
    selection = value;
    // The new selection stands even if no camera draws its layer. It then gets neither OnSelect
    // nor a hover, and only the log tells of it.
    if (IsAlive(value) && !NotifySelection(value, true)) {
        EnsureStatics();
        OrvexEngine::Debug::Log(ScriptString::FromUtf8("No event camera draws the layer of the new selection; event cameras: " +
                                                       std::to_string(registeredCameras->get_Count())));
    }
}

// Sends OnSelect through the first camera that draws the object's layer and returns false if there
// is none. The object has to be alive, since its layer is read at once; the setter checks that
// before both calls.
bool UICamera::NotifySelection(const ScriptRef<GameObject>& go, bool selected) {
    ScriptRef<UICamera> eventCamera = FindCameraForLayer(go->get_layer());
    if (!IsAlive(eventCamera)) return false;
    currentEventCamera = eventCamera;
    currentRenderCamera = eventCamera->get_cachedCamera();
    const bool hovers = eventCamera->controllerInput || eventCamera->keyboardInput;
    // With keys or a controller in use, being selected counts as being hovered. Hover starts
    // before OnSelect(true) and ends after OnSelect(false), so the selected state lies inside the
    // hovered one.
    if (selected && hovers) SetHover(go, true);
    Notify(go, "OnSelect"_s, BoxItem(selected));
    if (!selected && hovers) SetHover(go, false);
    currentEventCamera = nullptr;
    return true;
}

bool UICamera::IsHovered(const ScriptRef<GameObject>& go) {
    EnsureStatics();
    for (int32_t i = hoverRefs->get_Count(); i-- > 0;) {
        ScriptRef<HoverRef> ref = hoverRefs->get_Item(i);
        if (ref && Same(ref->target, go)) return true;
    }
    return false;
}

// Counts the reasons an object is hovered and sends OnHover only when the first arrives or the
// last goes. If the mouse enters (1), the object is selected (2) and the mouse leaves (1), it
// stays hovered without a message; deselecting it brings the count to 0 and sends OnHover(false).
void UICamera::SetHover(const ScriptRef<GameObject>& go, bool on) {
    if (!IsAlive(go)) return;
    EnsureStatics();
    // Walking backwards lets RemoveAt drop entries of destroyed objects on the way without
    // skipping one.
    for (int32_t i = hoverRefs->get_Count(); i-- > 0;) {
        ScriptRef<HoverRef> ref = hoverRefs->get_Item(i);
        if (!ref || !IsAlive(ref->target)) {
            hoverRefs->RemoveAt(i);
            continue;
        }
        if (!Same(ref->target, go)) continue;
        if (on) {
            ++ref->count;
        } else if (--ref->count < 1) {
            // The entry goes before the message, so a handler that calls IsHovered already gets
            // false.
            hoverRefs->RemoveAt(i);
            Notify(go, "OnHover"_s, BoxItem(false));
        }
        // The handler may have changed the list, so the loop must not go on after it.
        return;
    }
    // Ending a hover that was never counted does nothing.
    if (!on) return;
    ScriptRef<HoverRef> ref = New<HoverRef>();
    ref->target = go;
    ref->count = 1;
    // Added before the message, so IsHovered is already true inside the handler.
    hoverRefs->Add(ref);
    Notify(go, "OnHover"_s, BoxItem(true));
}

// Sends a message to the target and a copy to eventMirror. A null or destroyed target drops the
// message for the mirror too, so callers may pass an empty pointer field.
void UICamera::Notify(const ScriptRef<GameObject>& target, const ScriptRef<ScriptString>& message, const ScriptRef<ScriptObject>& argument) {
    if (!IsAlive(target)) return;
    using OrvexEngine::SendMessageOptions;
    target->SendMessage(message, argument, SendMessageOptions::DontRequireReceiver);
    // Tested after the first send, because that handler may have destroyed the mirror. A mirror
    // that is itself the target does not get the message twice.
    if (IsAlive(eventMirror) && !Same(eventMirror, target))
        eventMirror->SendMessage(message, argument, SendMessageOptions::DontRequireReceiver);
}

// List order decides between several cameras that draw the layer, which after sorting means the
// greatest depth. Disabled cameras count here, unlike in get_primaryEventCamera.
ScriptRef<UICamera> UICamera::FindCameraForLayer(int32_t layer) {
    EnsureStatics();
    // Layer 5 gives bit 32, which a culling mask of 33 contains and one of 31 does not.
    const int32_t bit = ScriptShiftLeft(int32_t(1), layer);
    for (int32_t i = 0; i < registeredCameras->get_Count(); ++i) {
        ScriptRef<UICamera> eventCamera = registeredCameras->get_Item(i);
        ScriptRef<Camera> c = eventCamera->get_cachedCamera();
        if (IsAlive(c) && (c->get_cullingMask() & bit) != 0) return eventCamera;
    }
    return nullptr;
}

// Asks the cameras in list order and stops at the first with an accepted hit. Besides the hit it
// leaves that camera in currentRenderCamera, which the mouse and touch code stores as the press
// camera. After a miss, the field holds the last camera tried.
bool UICamera::Raycast(Vector3 screenPosition, RaycastHit& hit) {
    EnsureStatics();
    for (int32_t i = 0; i < registeredCameras->get_Count(); ++i) {
        ScriptRef<UICamera> eventCamera = registeredCameras->get_Item(i);
        if (!eventCamera->get_enabled() || !UITools::IsActive(eventCamera->get_gameObject())) continue;
        currentRenderCamera = eventCamera->get_cachedCamera();
        // An event camera whose engine camera was destroyed sees nothing.
        if (!IsAlive(currentRenderCamera)) continue;
        const Vector3 viewport = currentRenderCamera->ScreenToViewportPoint(screenPosition);
        // Written to skip a point of no number too: a view of no width or height divides 0 by 0 on its edge.
        if (!(viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f)) continue;
        const OrvexEngine::Ray ray = currentRenderCamera->ScreenPointToRay(screenPosition);
        // A layer has to be both drawn and accepted: masks 6 and 3 leave only 2.
        const int32_t mask = currentRenderCamera->get_cullingMask() & eventCamera->receiverLayers.m_Mask;
        // A near plane at 0.5 and a far plane at 100 give a length of 99.5.
        const float distance = eventCamera->rayLength > 0.0f
                                   ? eventCamera->rayLength
                                   : currentRenderCamera->get_farClipPlane() - currentRenderCamera->get_nearClipPlane();
        if (!eventCamera->respectPanelClipping) {
            // Without clipping the nearest hit decides, so a single ray is enough. With clipping
            // all hits are needed, as the nearest may lie in a hidden part of its panel.
            if (OrvexEngine::Physics::Raycast(ray, hit, distance, mask)) return true;
            continue;
        }
        ScriptRef<ScriptArrayOf<RaycastHit>> hits = OrvexEngine::Physics::RaycastAll(ray, distance, mask);
        const int32_t count = hits->GetLength();
        // Besides saving work, this keeps the sort below from taking the address of an element
        // that does not exist.
        if (count == 0) continue;
        // Nearest first; the comparison needs no object of its own.
        Orvex::Script::IntroSort(&(*hits)[0], count, [](const RaycastHit& a, const RaycastHit& b) {
            return a.m_Distance < b.m_Distance ? -1 : (a.m_Distance > b.m_Distance ? 1 : 0);
        });
        for (int32_t h = 0; h < count; ++h) {
            if (!HitIsVisible((*hits)[h])) continue;
            hit = (*hits)[h];
            return true;
        }
    }
    return false;
}

// A hit is judged by the panel found from its collider's object; with no panel there is nothing to
// clip it, and it counts as visible.
bool UICamera::HitIsVisible(RaycastHit& hit) {
    ScriptRef<UIPanel> panel = UITools::FindInParents<UIPanel>(hit.m_Collider->get_gameObject());
    return !IsAlive(panel) || panel->IsVisible(hit.m_Point);
}

ScriptRef<UICamera> UICamera::get_primaryEventCamera() {
    EnsureStatics();
    for (int32_t i = 0; i < registeredCameras->get_Count(); ++i) {
        ScriptRef<UICamera> eventCamera = registeredCameras->get_Item(i);
        if (IsAlive(eventCamera) && eventCamera->get_enabled() && UITools::IsActive(eventCamera->get_gameObject())) return eventCamera;
    }
    return nullptr;
}

ScriptRef<UICamera::Camera> UICamera::get_primaryRenderCamera() {
    ScriptRef<UICamera> eventCamera = get_primaryEventCamera();
    return IsAlive(eventCamera) ? eventCamera->get_cachedCamera() : nullptr;
}

// Compares against the first usable camera, so one instance handles input at a time. If it is
// disabled, the next usable one in the list takes over.
bool UICamera::get_isEventHandler() { return get_primaryEventCamera().Get() == this; }

ScriptRef<UICamera::Camera> UICamera::get_cachedCamera() {
    // Looked up again whenever the cached camera is null or destroyed. The result can still be
    // unusable, so callers that go on to use it have to test it.
    if (!IsAlive(camera)) camera = GetComponent<Camera>();
    return camera;
}

int32_t UICamera::get_pressedPointerCount() { return CountPointers(false); }

int32_t UICamera::get_draggedPointerCount() { return CountPointers(true); }

// Counts records whose object is alive, so a press on empty space or on an object destroyed since
// is not counted. Two mouse buttons held on the same object count as two.
int32_t UICamera::CountPointers(bool dragged) {
    EnsureStatics();
    auto holds = [dragged](MouseOrTouch& pointer) { return IsAlive(dragged ? pointer.dragged : pointer.pressed) ? 1 : 0; };
    int32_t count = holds(*controllerPointer);
    for (auto pair : *touchPointers) count += holds(*pair.Value);
    for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) count += holds(*mousePointers->Get(i));
    return count;
}

// Reacts only in the frame a key goes down, and up wins if both do: the result is 1, not 0.
int32_t UICamera::KeyDirection(KeyCode up, KeyCode down) {
    if (Input::GetKeyDown(up)) return 1;
    if (Input::GetKeyDown(down)) return -1;
    return 0;
}

// Either key of a pair is enough, and both together still give 1 rather than 2.
int32_t UICamera::KeyDirection(KeyCode up1, KeyCode up2, KeyCode down1, KeyCode down2) {
    if (Input::GetKeyDown(up1) || Input::GetKeyDown(up2)) return 1;
    if (Input::GetKeyDown(down1) || Input::GetKeyDown(down2)) return -1;
    return 0;
}

// Turns an analogue axis into single steps. The repeat time is shared by all axes, so a step on
// one also holds back the others: a value of 0.8 at 10.0 s returns 1, and no axis steps again
// until after 10.25 s. Values within the threshold leave the timer as it is.
int32_t UICamera::AxisDirection(const ScriptRef<ScriptString>& axis) {
    const float now = RealTimeNow();
    if (!(nextAxisRepeatTime < now)) return 0;
    const float value = Input::GetAxis(axis);
    if (value > ORVEX_FILE_ID::kAxisThreshold) {
        nextAxisRepeatTime = now + ORVEX_FILE_ID::kAxisRepeatDelay;
        return 1;
    }
    if (value < -ORVEX_FILE_ID::kAxisThreshold) {
        nextAxisRepeatTime = now + ORVEX_FILE_ID::kAxisRepeatDelay;
        return -1;
    }
    return 0;
}

// The record lives from the first frame of a touch until ProcessTouches removes it at the release,
// so the press, drag and click state carries over between frames.
ScriptRef<UICamera::MouseOrTouch> UICamera::GetTouchPointer(int32_t id) {
    EnsureStatics();
    ScriptRef<MouseOrTouch> pointer;
    if (touchPointers->TryGetValue(id, pointer)) return pointer;
    pointer = New<MouseOrTouch>();
    touchPointers->Add(id, pointer);
    return pointer;
}

void UICamera::RemoveTouchPointer(int32_t id) {
    EnsureStatics();
    touchPointers->Remove(id);
}

// Orders by descending depth: for depths 0 and 5 the result is 1, which puts the second camera
// first.
int32_t UICamera::CompareDepth(const ScriptRef<UICamera>& a, const ScriptRef<UICamera>& b) {
    // An event camera whose engine camera was destroyed draws nothing and sorts last.
    const auto depthOf = [](const ScriptRef<UICamera>& eventCamera) {
        ScriptRef<Camera> c = eventCamera->get_cachedCamera();
        return IsAlive(c) ? c->get_depth() : -std::numeric_limits<float>::infinity();
    };
    const float depthA = depthOf(a);
    const float depthB = depthOf(b);
    if (depthA < depthB) return 1;
    if (depthA > depthB) return -1;
    return 0;
}

void UICamera::Awake() {
    EnsureStatics();
    // Until Start sorts the list, cameras stand in the order in which they woke.
    registeredCameras->Add(this);
    get_cachedCamera()->set_eventMask(0);
    const int32_t platform = static_cast<int32_t>(OrvexEngine::Application::get_platform());
    // The platform overrides the input flags set on the component: 8 and 11 take touch instead of
    // the mouse, and 8 also gives up keyboard and controller.
    if (platform == 11 || platform == 8) {
        mouseInput = false;
        touchInput = true;
        if (platform == 8) {
            keyboardInput = false;
            controllerInput = false;
        }
    } else if (platform == 9 || platform == 10) {
        // Platforms 9 and 10 are left with the controller alone.
        mouseInput = false;
        touchInput = false;
        keyboardInput = false;
        controllerInput = true;
    } else if (platform == 7 || platform == 0) {
        // Lets Update call ProcessMouse when only touch input is on.
        isEditor = true;
    }
    const Vector3 mouse = Input::get_mousePosition();
    mousePointers->Get(0)->position = Vector2(mouse.x, mouse.y);
    // Without this starting value the first frame would report a movement all the way from the old
    // position.
    lastPointerPosition = mousePointers->Get(0)->position;
    // The mask is taken once; layers the camera starts drawing later are not accepted unless
    // receiverLayers is changed too.
    if (receiverLayers.m_Mask == -1) receiverLayers.m_Mask = get_cachedCamera()->get_cullingMask();
}

// Every camera that starts sorts the whole list again. A depth changed afterwards has no effect on
// the order until another camera starts.
void UICamera::Start() { registeredCameras->Sort([](const ScriptRef<UICamera>& a, const ScriptRef<UICamera>& b) { return CompareDepth(a, b); }); }

// Raycast and FindCameraForLayer use the entries without a liveness test, so a destroyed camera
// has to leave the list.
void UICamera::OnDestroy() { registeredCameras->Remove(this); }

// Hover entries are dropped without sending OnHover(false).
void UICamera::OnApplicationQuit() { hoverRefs->Clear(); }

void UICamera::Update() {
    // Only the handling camera goes on, otherwise each input would be reported once per camera.
    if (!OrvexEngine::Application::get_isPlaying() || !get_isEventHandler()) return;
    currentEventCamera = this;
    if (mouseInput || (touchInput && isEditor)) ProcessMouse();
    if (touchInput) ProcessTouches();
    if (customInputHook) customInputHook->Invoke();
    // This runs before ProcessOthers, so with the mouse enabled a cancel key clears the selection,
    // and the object gets OnSelect(false) instead of the Escape key message.
    if (mouseInput && IsAlive(selection) && (ORVEX_FILE_ID::WentDown(cancelKey) || ORVEX_FILE_ID::WentDown(altCancelKey)))
        set_selectedObject(nullptr);
    // Called even without a selection, because it then resets textInputFocused.
    ProcessTextInput();
    // A submit key pressed before the selection vanished still owes its object a release.
    if (IsAlive(selection)) ProcessOthers();
    else ReleaseSubmitPress();
    if (mouseInput && IsAlive(mouseHoverObject)) ProcessScrollAndTooltip();
    currentEventCamera = nullptr;
}

void UICamera::FixedUpdate() {
    if (!mouseInput || !OrvexEngine::Application::get_isPlaying() || !get_isEventHandler()) return;
    const Vector3 mouse = Input::get_mousePosition();
    RefreshHoveredObject(Vector2(mouse.x, mouse.y));
    // The three buttons share one cursor and so one object beneath it.
    for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) mousePointers->Get(i)->over = hoveredObject;
}

// Sets hoveredObject from a raycast. On a miss it falls back to fallbackReceiver or else
// eventMirror, so the result may be null when neither is set.
void UICamera::RefreshHoveredObject(Vector2 position) {
    if (Raycast(Vector3(position.x, position.y, 0.0f), lastRaycastHit)) hoveredObject = lastRaycastHit.m_Collider->get_gameObject();
    else hoveredObject = IsAlive(fallbackReceiver) ? fallbackReceiver : eventMirror;
}

// Updates the shared cursor state, then works in a fixed order: the old object loses its hover,
// the buttons are processed, and the new object gains its hover. Hover changes wait until no
// button is held, so an object keeps its hover during a drag.
void UICamera::ProcessMouse() {
    bool raycasts = mouseInput && OrvexEngine::Time::get_timeScale() < ORVEX_FILE_ID::kTimeScaleForMouseRaycast;
    bool held = false;
    for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) {
        held = held || Input::GetMouseButton(i);
        // The frame of a release counts as well, so a drop or click is judged by the object under
        // the cursor now and not by an older raycast.
        raycasts = raycasts || Input::GetMouseButton(i) || Input::GetMouseButtonUp(i);
    }
    MouseOrTouch& first = *mousePointers->Get(0);
    const Vector3 mouse = Input::get_mousePosition();
    first.position = Vector2(mouse.x, mouse.y);
    // Has to be taken before lastPointerPosition is overwritten below.
    first.delta = first.position - lastPointerPosition;
    const bool moved = first.position != lastPointerPosition;
    lastPointerPosition = first.position;
    if (raycasts) {
        RefreshHoveredObject(first.position);
        first.over = hoveredObject;
    }
    for (int32_t i = 1; i < ORVEX_FILE_ID::kMouseButtons; ++i) {
        MouseOrTouch& other = *mousePointers->Get(i);
        other.position = first.position;
        other.delta = first.delta;
        other.over = first.over;
    }
    if (held) {
        // Zero means that no tooltip is scheduled.
        tooltipTime = 0.0f;
    } else if (mouseInput && moved && (!holdTooltipOnMove || !Same(mouseHoverObject, first.over))) {
        // Movement pushes back a scheduled tooltip: with a delay of 1, moving at 5.0 s sets it to
        // 6.0 s. If none is scheduled, a visible one is hidden instead.
        if (tooltipTime != 0.0f) tooltipTime = RealTimeNow() + tooltipDelay;
        else if (IsAlive(tooltipObject)) ShowTooltip(false);
    }
    if (mouseInput && !held && IsAlive(mouseHoverObject) && !Same(mouseHoverObject, first.over)) {
        if (IsAlive(tooltipObject)) ShowTooltip(false);
        SetHover(mouseHoverObject, false);
        mouseHoverObject = nullptr;
    }
    if (mouseInput) {
        for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) {
            const bool down = Input::GetMouseButtonDown(i);
            const bool up = Input::GetMouseButtonUp(i);
            currentPointer = mousePointers->Get(i);
            currentPointerId = -1 - i;
            // The camera that saw the press is kept and restored on later frames, so a drag is
            // measured by the same camera even when the cursor passes over another one's view.
            if (down) currentPointer->pressCamera = currentRenderCamera;
            else if (IsAlive(currentPointer->pressed)) currentRenderCamera = currentPointer->pressCamera;
            ProcessPointer(down, up);
        }
        currentPointer = nullptr;
    }
    // Compares against the object cleared above, so a new hover begins only after the releases and
    // clicks of this frame.
    if (mouseInput && !held && !Same(mouseHoverObject, first.over)) {
        tooltipTime = RealTimeNow() + tooltipDelay;
        mouseHoverObject = first.over;
        // The new object may be null over empty space; SetHover ignores it.
        SetHover(mouseHoverObject, true);
    }
}

void UICamera::ProcessTouches() {
    using OrvexEngine::TouchStage;
    for (int32_t i = 0; i < Input::get_touchCount(); ++i) {
        const OrvexEngine::Touch touch = Input::GetTouch(i);
        // Without multiTouch every touch shares record 1, and the loop ends after the first.
        currentPointerId = multiTouch ? touch.get_slot() : 1;
        currentPointer = GetTouchPointer(currentPointerId);
        MouseOrTouch& pointer = *currentPointer;
        // A record still marked new counts as pressed even if the Began stage was missed, so no
        // release comes without a press.
        const bool pressed = touch.get_stage() == TouchStage::Began || pointer.isNew;
        const bool released = touch.get_stage() == TouchStage::Ended || touch.get_stage() == TouchStage::Cancelled;
        pointer.isNew = false;
        // The stored position means nothing on the first frame, so a press reports no movement.
        pointer.delta = pressed ? Vector2(0, 0) : touch.get_screenPosition() - pointer.position;
        pointer.position = touch.get_screenPosition();
        RefreshHoveredObject(pointer.position);
        pointer.over = hoveredObject;
        lastPointerPosition = pointer.position;
        if (pressed) pointer.pressCamera = currentRenderCamera;
        else if (IsAlive(pointer.pressed)) currentRenderCamera = pointer.pressCamera;
        // The record of the previous tap was removed at its release and its click time with it.
        // Setting the time to now makes ProcessPointer see a double click when this touch is
        // released.
        if (touch.get_taps() > 1) pointer.lastClickTime = RealTimeNow();
        ProcessPointer(pressed, released);
        // Removed only after the release is processed, so handlers can still look up the record by
        // its id.
        if (released) RemoveTouchPointer(currentPointerId);
        currentPointer = nullptr;
        if (!multiTouch) break;
    }
}

void UICamera::ProcessTextInput() {
    if (!IsAlive(selection)) {
        textInputFocused = false;
        return;
    }
    std::string text = Input::get_inputString()->ToUtf8();
    // The Delete key reaches the selection as a backspace character at the end of the typed text.
    if (keyboardInput && Input::GetKeyDown(KeyCode::Delete)) text += '\b';
    if (text.empty()) return;
    if (!holdTooltipOnMove && IsAlive(tooltipObject)) ShowTooltip(false);
    Notify(selection, "OnInput"_s, ScriptString::FromUtf8(text));
}

// Reports submit, direction, Tab and cancel keys to the selection, which Update has found alive.
// Handlers may clear the selection between two messages; Notify then drops the rest.
void UICamera::ProcessOthers() {
    using ORVEX_FILE_ID::WentDown;
    currentPointerId = ORVEX_FILE_ID::kKeyboardPointerId;
    currentPointer = controllerPointer;
    textInputFocused = SelectionTakesText();
    const bool down = WentDown(submitKey) || WentDown(altSubmitKey);
    const bool up = ORVEX_FILE_ID::WentUp(submitKey) || ORVEX_FILE_ID::WentUp(altSubmitKey);
    if (down || up) {
        // The selection plays the part of the object under the pointer, but only for this call.
        // Press and release on the same selection therefore meet the click condition.
        currentPointer->over = selection;
        ProcessPointer(down, up);
        currentPointer->over = nullptr;
    }
    int32_t vertical = 0;
    int32_t horizontal = 0;
    // In a text field the letters W, A, S and D are typing, so only the arrow keys give
    // directions.
    if (keyboardInput && textInputFocused) {
        vertical += KeyDirection(KeyCode::UpArrow, KeyCode::DownArrow);
        horizontal += KeyDirection(KeyCode::RightArrow, KeyCode::LeftArrow);
    } else if (keyboardInput) {
        vertical += KeyDirection(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
        horizontal += KeyDirection(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    }
    // Keys and axes add up, so an up key against a stick held down gives 1 - 1 = 0 and no message.
    if (controllerInput) {
        if (!System::String::IsNullOrEmpty(verticalAxis)) vertical += AxisDirection(verticalAxis);
        if (!System::String::IsNullOrEmpty(horizontalAxis)) horizontal += AxisDirection(horizontalAxis);
    }
    // Only the sign matters: key and stick both pointing up make 2 but send one OnKey.
    if (vertical > 0) Notify(selection, "OnKey"_s, BoxItem(KeyCode::UpArrow));
    if (vertical < 0) Notify(selection, "OnKey"_s, BoxItem(KeyCode::DownArrow));
    if (horizontal > 0) Notify(selection, "OnKey"_s, BoxItem(KeyCode::RightArrow));
    if (horizontal < 0) Notify(selection, "OnKey"_s, BoxItem(KeyCode::LeftArrow));
    if (keyboardInput && Input::GetKeyDown(KeyCode::Tab)) Notify(selection, "OnKey"_s, BoxItem(KeyCode::Tab));
    // The receiver gets Escape whichever key is bound to cancel.
    if (WentDown(cancelKey)) Notify(selection, "OnKey"_s, BoxItem(KeyCode::Escape));
    if (WentDown(altCancelKey)) Notify(selection, "OnKey"_s, BoxItem(KeyCode::Escape));
    currentPointer = nullptr;
}

// The press gets its release, without a click or a drop: there is no selection to click.
void UICamera::ReleaseSubmitPress() {
    // Nothing is owed if no press is open, or if its object has been destroyed.
    if (!controllerPointer || !IsAlive(controllerPointer->pressed)) return;
    if (!ORVEX_FILE_ID::WentUp(submitKey) && !ORVEX_FILE_ID::WentUp(altSubmitKey)) return;
    currentPointerId = ORVEX_FILE_ID::kKeyboardPointerId;
    currentPointer = controllerPointer;
    // Kept in a local because the record is cleared before the message, so a handler that asks for
    // the pressed count no longer finds this press.
    const ScriptRef<GameObject> pressed = controllerPointer->pressed;
    controllerPointer->pressActive = false;
    controllerPointer->dragActive = false;
    controllerPointer->pressed = nullptr;
    controllerPointer->dragged = nullptr;
    Notify(pressed, "OnPress"_s, BoxItem(false));
    currentPointer = nullptr;
}

bool UICamera::SelectionTakesText() {
    return IsAlive(selection) && IsAlive(selection->GetComponent<UITextInput>());
}

void UICamera::ProcessScrollAndTooltip() {
    const float scroll = System::String::IsNullOrEmpty(scrollAxis) ? 0.0f : Input::GetAxis(scrollAxis);
    if (scroll != 0.0f) Notify(mouseHoverObject, "OnScroll"_s, BoxItem(scroll));
    // Zero means nothing is scheduled, so Shift brings up a tooltip only while one is waiting.
    if (!tooltipsEnabled || tooltipTime == 0.0f) return;
    if (tooltipTime < RealTimeNow() || Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) {
        // ShowTooltip sends to this field, so it is set first. The call also clears the schedule,
        // which keeps the tooltip from being shown again next frame.
        tooltipObject = mouseHoverObject;
        ShowTooltip(true);
    }
}

// Advances currentPointer by one frame: a press begins a new gesture, otherwise movement may turn
// into a drag, and a release ends in a click or a drop. Both flags may be set at once, and then
// the press is handled first. The object under the pointer and the movement have to be filled in
// by the caller.
void UICamera::ProcessPointer(bool pressed, bool released) {
    // Holding the record locally keeps the gesture on it even if a handler changes currentPointer.
    ScriptRef<MouseOrTouch> pointer = currentPointer;
    bool isMouse = false;
    for (int32_t i = 0; i < ORVEX_FILE_ID::kMouseButtons; ++i) isMouse = isMouse || mousePointers->Get(i).Get() == pointer.Get();
    const float dragStart = isMouse ? mouseDragStart : touchDragStart;
    const float clickTolerance = isMouse ? mouseClickTolerance : touchClickTolerance;
    if (pressed) {
        if (IsAlive(tooltipObject)) ShowTooltip(false);
        pointer->pressActive = true;
        // A press that never got its release is closed here; Notify ignores an empty one.
        Notify(pointer->pressed, "OnPress"_s, BoxItem(false));
        pointer->pressed = pointer->over;
        // The dragged object stays the one first pressed, even if pressed later moves on to
        // another.
        pointer->dragged = pointer->over;
        // For touch and submit keys, distance alone never turns the click off.
        pointer->clickMode = isMouse ? ClickMode::WithinTolerance : ClickMode::Always;
        pointer->totalDelta = Vector2(0, 0);
        pointer->dragActive = false;
        Notify(pointer->pressed, "OnPress"_s, BoxItem(true));
        if (!Same(pointer->pressed, selection)) {
            if (IsAlive(tooltipObject)) ShowTooltip(false);
            // Pressing anything other than the selection clears it at once; the pressed object is
            // selected only if the release counts as a click.
            set_selectedObject(nullptr);
        }
    } else {
        // With keepPressTarget off the press follows the pointer: the object it leaves gets
        // OnPress(false) and the one it enters OnPress(true).
        if (!keepPressTarget && !released && pointer->pressActive && !Same(pointer->pressed, hoveredObject)) {
            Notify(pointer->pressed, "OnPress"_s, BoxItem(false));
            pointer->pressed = hoveredObject;
            Notify(pointer->pressed, "OnPress"_s, BoxItem(true));
        }
        if (IsAlive(pointer->pressed) && pointer->delta.get_magnitude() != 0.0f) {
            pointer->totalDelta = pointer->totalDelta + pointer->delta;
            // This is the distance from the starting point, not the path travelled: 3 right and 3
            // back gives 0.
            const float length = pointer->totalDelta.get_magnitude();
            if (!pointer->dragActive && dragStart < length) {
                pointer->dragActive = true;
                // The first drag message carries all movement so far: steps of 3 and 2 in one
                // direction pass the mouse default of 4 and arrive as 5.
                pointer->delta = pointer->totalDelta;
            }
            if (pointer->dragActive) {
                if (IsAlive(tooltipObject)) ShowTooltip(false);
                // Read before the message, so a click that was already off stays off even if the
                // drag handler sets another mode. A handler that turns the click off is also
                // respected.
                const bool clickWasOff = pointer->clickMode == ClickMode::None;
                Notify(pointer->dragged, "OnDrag"_s, BoxItem(pointer->delta));
                // With the mouse default of 10, a drag of 11 turns the click off for the rest of
                // the gesture, even if the pointer returns.
                if (clickWasOff || (pointer->clickMode == ClickMode::WithinTolerance && clickTolerance < length))
                    pointer->clickMode = ClickMode::None;
            }
        }
    }
    if (!released) return;
    pointer->pressActive = false;
    if (IsAlive(tooltipObject)) ShowTooltip(false);
    if (IsAlive(pointer->pressed)) Notify(pointer->pressed, "OnPress"_s, BoxItem(false));
    // A release handler that destroyed the object leaves nothing to click or to drop.
    if (IsAlive(pointer->pressed)) {
        // Repeats OnHover(true) without touching the hover count, so an object still under the
        // mouse can return from its pressed look to its hovered one.
        if (mouseInput && Same(pointer->pressed, mouseHoverObject)) Notify(pointer->pressed, "OnHover"_s, BoxItem(true));
        // Ending on the object where the gesture began is enough; otherwise the pointer must have
        // moved less than the drag start. A mouse that slips 3 off the edge of a button still
        // clicks it.
        const bool click = Same(pointer->dragged, pointer->over) ||
                           (pointer->clickMode != ClickMode::None && pointer->totalDelta.get_magnitude() < dragStart);
        if (click) {
            if (!Same(pointer->pressed, selection)) {
                selection = pointer->pressed;
                // A press on another object cleared the old selection already, so only the new one
                // is told.
                Notify(pointer->pressed, "OnSelect"_s, BoxItem(true));
            }
            // A long mouse drag that ends where it began still selects the object but sends no
            // OnClick.
            if (pointer->clickMode != ClickMode::None) {
                const float now = RealTimeNow();
                Notify(pointer->pressed, "OnClick"_s, nullptr);
                // Clicks at 2.0 s and 2.3 s make a double click because 2.35 lies after 2.3; a
                // second click at 2.4 s does not. The double click comes in addition to OnClick.
                if (pointer->lastClickTime + ORVEX_FILE_ID::kDoubleClickTime > now) Notify(pointer->pressed, "OnDoubleClick"_s, nullptr);
                pointer->lastClickTime = now;
            }
        } else {
            // The object under the pointer receives the dragged one as argument; over empty space
            // the message is dropped.
            Notify(pointer->over, "OnDrop"_s, pointer->dragged);
        }
    }
    // Cleared last, since the click and drop tests above still need these fields.
    pointer->dragActive = false;
    pointer->pressed = nullptr;
    pointer->dragged = nullptr;
}

// Shows or hides the tooltip of tooltipObject and cancels any scheduled one.
void UICamera::ShowTooltip(bool show) {
    tooltipTime = 0.0f;
    Notify(tooltipObject, "OnTooltip"_s, BoxItem(show));
    // The field is cleared only after the message that needs it. While it is set, a tooltip counts
    // as visible, which is what the other methods test before hiding one.
    if (!show) tooltipObject = nullptr;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UICamera::ClickMode, UIToolkit::kUIToolkitImage, "", "ClickMode") {
    // Written by hand, so the numbers have to follow the ClickMode enum.
    c.nestedIn<UIToolkit::UICamera>().constant("None", 0).constant("Always", 1).constant("WithinTolerance", 2);
}
ORVEX_REGISTER(UIToolkit::UICamera, UIToolkit::kUIToolkitImage, "", "UICamera") {
    using UIToolkit::UICamera;
    // Names registered here are those of the C++ members, so a renamed field or method changes its
    // registered name too. Properties with kNoAccessor have no setter, and the two KeyDirection
    // overloads need their signatures spelled out to be told apart.
    c.field(ORVEX_FIELD(Public, scrollAxis)).field(ORVEX_FIELD(Public, verticalAxis)).field(ORVEX_FIELD(Public, horizontalAxis))
     .field(ORVEX_FIELD(Public, mouseInput)).field(ORVEX_FIELD(Public, touchInput)).field(ORVEX_FIELD(Public, multiTouch))
     .field(ORVEX_FIELD(Public, keyboardInput)).field(ORVEX_FIELD(Public, controllerInput))
     .field(ORVEX_FIELD(Public, keepPressTarget)).field(ORVEX_FIELD(Public, receiverLayers))
     .field(ORVEX_FIELD(Public, respectPanelClipping)).field(ORVEX_FIELD(Public, tooltipDelay))
     .field(ORVEX_FIELD(Public, holdTooltipOnMove)).field(ORVEX_FIELD(Public, mouseDragStart))
     .field(ORVEX_FIELD(Public, mouseClickTolerance)).field(ORVEX_FIELD(Public, touchDragStart))
     .field(ORVEX_FIELD(Public, touchClickTolerance)).field(ORVEX_FIELD(Public, rayLength))
     .field(ORVEX_FIELD(Public, submitKey)).field(ORVEX_FIELD(Public, altSubmitKey))
     .field(ORVEX_FIELD(Public, cancelKey)).field(ORVEX_FIELD(Public, altCancelKey))
     .field(ORVEX_FIELD(Public, customInputHook)).field(ORVEX_FIELD(Public, tooltipsEnabled))
     .field(ORVEX_FIELD(Public, lastPointerPosition)).field(ORVEX_FIELD(Public, lastRaycastHit))
     .field(ORVEX_FIELD(Public, currentEventCamera)).field(ORVEX_FIELD(Public, currentRenderCamera))
     .field(ORVEX_FIELD(Public, currentPointerId)).field(ORVEX_FIELD(Public, currentPointer))
     .field(ORVEX_FIELD(Public, textInputFocused)).field(ORVEX_FIELD(Public, eventMirror))
     .field(ORVEX_FIELD(Public, fallbackReceiver)).field(ORVEX_FIELD(Public, hoveredObject))
     .field(ORVEX_FIELD(Private, tooltipObject)).field(ORVEX_FIELD(Private, camera))
     .field(ORVEX_FIELD(Private, tooltipTime)).field(ORVEX_FIELD(Private, isEditor))
     .field(ORVEX_FIELD(Private, registeredCameras)).field(ORVEX_FIELD(Private, hoverRefs))
     .field(ORVEX_FIELD(Private, selection)).field(ORVEX_FIELD(Private, mousePointers))
     .field(ORVEX_FIELD(Private, mouseHoverObject)).field(ORVEX_FIELD(Private, controllerPointer))
     .field(ORVEX_FIELD(Private, nextAxisRepeatTime)).field(ORVEX_FIELD(Private, touchPointers))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("selectedObject", ORVEX_STATIC_METHOD(Public, get_selectedObject), ORVEX_STATIC_METHOD(Public, set_selectedObject))
     .method(ORVEX_STATIC_METHOD(Public, IsHovered), {"go"}).method(ORVEX_STATIC_METHOD(Public, SetHover), {"go", "on"})
     .method(ORVEX_STATIC_METHOD(Public, Notify), {"target", "message", "argument"})
     .method(ORVEX_STATIC_METHOD(Public, FindCameraForLayer), {"layer"})
     .method(ORVEX_STATIC_METHOD(Public, Raycast), {"screenPosition", "hit"})
     .method(ORVEX_STATIC_METHOD(Public, HitIsVisible), {"hit"})
     .property("primaryEventCamera", ORVEX_STATIC_METHOD(Public, get_primaryEventCamera), kNoAccessor)
     .property("primaryRenderCamera", ORVEX_STATIC_METHOD(Public, get_primaryRenderCamera), kNoAccessor)
     .property("isEventHandler", ORVEX_METHOD(Public, get_isEventHandler), kNoAccessor)
     .property("cachedCamera", ORVEX_METHOD(Public, get_cachedCamera), kNoAccessor)
     .property("pressedPointerCount", ORVEX_STATIC_METHOD(Public, get_pressedPointerCount), kNoAccessor)
     .property("draggedPointerCount", ORVEX_STATIC_METHOD(Public, get_draggedPointerCount), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Public, KeyDirection, int32_t(OrvexEngine::KeyCode, OrvexEngine::KeyCode)), {"up", "down"})
     .method(ORVEX_STATIC_OVERLOAD(Public, KeyDirection,
                                   int32_t(OrvexEngine::KeyCode, OrvexEngine::KeyCode, OrvexEngine::KeyCode, OrvexEngine::KeyCode)),
             {"up1", "up2", "down1", "down2"})
     .method(ORVEX_STATIC_METHOD(Public, AxisDirection), {"axis"})
     .method(ORVEX_STATIC_METHOD(Public, GetTouchPointer), {"id"}).method(ORVEX_STATIC_METHOD(Public, RemoveTouchPointer), {"id"})
     .method(ORVEX_STATIC_METHOD(Public, CompareDepth), {"a", "b"})
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, FixedUpdate)).method(ORVEX_METHOD(Public, OnDestroy))
     .method(ORVEX_METHOD(Public, OnApplicationQuit));
}
