// Hands the per-finger gestures to the toolbox receiver on the object under the finger, found by
// a ray from the camera, and moves the objects those receivers drag.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/DragPlaneKind.h"
#include "Managed/Plugins/TouchGestures.h"

namespace OrvexEngine { class Camera; class Collider; class GameObject; }

namespace Plugins {

class TBDrag;

class TBGestureRouter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TBGestureRouter);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::Camera> raycastCamera;
    ScriptRef<OrvexEngine::Collider> dragSurface;
    bool routeFingerUp;
    bool routeFingerDown;
    bool routeDrag;
    bool routeTap;
    bool routeLongPress;
    bool routeSwipe;
    int32_t ignoreLayers;
    DragPlaneKind dragPlane;
    float dragSurfaceOffset;

    // The object of the first collider the camera's ray through the point hits, or null.
    ScriptRef<OrvexEngine::GameObject> PickObject(Vector2 screenPosition);
    template <class T> ScriptRef<T> PickComponent(Vector2 screenPosition);
    // Where the screen point lies on the drag plane through the reference point; false when the
    // ray misses it.
    bool ProjectScreenPoint(Vector2 screenPosition, Vector3 reference, Vector3& worldPoint);

    void Start();
    void OnEnable();
    void OnDisable();

private:
    void ctor();
    void OnFingerDown(int32_t index, Vector2 position);
    void OnFingerUp(int32_t index, Vector2 position, float secondsHeld);
    void OnFingerDragBegin(int32_t index, Vector2 position, Vector2 startPosition);
    void OnFingerTap(int32_t index, Vector2 position, int32_t taps);
    void OnFingerLongPress(int32_t index, Vector2 position);
    void OnFingerSwipe(int32_t index, Vector2 startPosition, TouchGestures::SwipeDirection direction, float velocity);
    void HandleDragMove(const ScriptRef<TBDrag>& drag);
    void HandleDragEnd(const ScriptRef<TBDrag>& drag);
    // Adds or removes the router's handler of each static event whose switch is given on.
    void Subscribe(bool add, bool fingerDown, bool fingerUp, bool drag, bool tap, bool longPress, bool swipe);
};

}  // namespace Plugins
