/*
 * Listens to the static touch events while enabled and turns each screen position into a scene
 * object with a camera ray. The receiver of the matching type on that object gets the gesture, and
 * a gesture that finds none is dropped. Drags take a second path: once the receiver has begun one,
 * the router also listens to that receiver's own update and finish events and moves its transform
 * by the difference of two projected points. Start supplies a camera if none was set, and picking
 * and projecting both test it again at each use.
 */
#include "Managed/Plugins/TBGestureRouter.h"

#include <cfloat>
#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TBDrag.h"
#include "Managed/Plugins/TBFingerDown.h"
#include "Managed/Plugins/TBFingerUp.h"
#include "Managed/Plugins/TBLongPress.h"
#include "Managed/Plugins/TBSwipe.h"
#include "Managed/Plugins/TBTap.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

Vector3 ScreenPoint(OrvexEngine::Vector2 position, float depth) { return Vector3(position.x, position.y, depth); }

// Adds or removes one handler of the router.
template <class D>
void Route(bool add, bool on, const ScriptRef<Plugins::TBGestureRouter>& router, const char* method,
           void (*adder)(const ScriptRef<D>&), void (*remover)(const ScriptRef<D>&)) {
    // A route that is off is skipped for removal as well as for adding, so whoever removes must
    // pass true for anything that may have been added.
    if (!on) return;
    (add ? adder : remover)(BindDelegate<D>(router, method));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Object;
using G = TouchGestures;

// A router left at these values passes on every kind of gesture and drags objects parallel to the
// view.
void TBGestureRouter::ctor() {
    routeFingerUp = routeFingerDown = routeDrag = routeTap = routeLongPress = routeSwipe = true;
    dragPlane = DragPlaneKind::CameraFacing;
}

void TBGestureRouter::Start() {
    // Keeps a camera that was assigned and falls back to the main one, which may itself be
    // missing. This runs once, so a camera destroyed later is not replaced here.
    if (!Object::op_Implicit(raycastCamera)) raycastCamera = OrvexEngine::Camera::get_main();
}

// The route switches are read only at this moment: changing one while the router is enabled has no
// effect until it is enabled again.
void TBGestureRouter::OnEnable() {
    Subscribe(true, routeFingerDown, routeFingerUp, routeDrag, routeTap, routeLongPress, routeSwipe);
}

// Ignores the route switches on purpose of symmetry with any earlier state: a switch turned off
// after OnEnable must not leave its handler on a static event. Removing a handler that was never
// added therefore has to be harmless.
void TBGestureRouter::OnDisable() { Subscribe(false, true, true, true, true, true, true); }

void TBGestureRouter::Subscribe(bool add, bool fingerDown, bool fingerUp, bool drag, bool tap, bool longPress, bool swipe) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<TBGestureRouter> self(this);
    // Handlers are bound by their names as text, so renaming one means changing the string here
    // and the registration at the end together.
    Route<G::FingerPositionHandler>(add, fingerDown, self, "OnFingerDown", &G::add_FingerDown, &G::remove_FingerDown);
    Route<G::FingerPositionTimeHandler>(add, fingerUp, self, "OnFingerUp", &G::add_FingerUp, &G::remove_FingerUp);
    Route<G::FingerTwoPositionsHandler>(add, drag, self, "OnFingerDragBegin", &G::add_FingerDragBegin, &G::remove_FingerDragBegin);
    Route<G::FingerTapHandler>(add, tap, self, "OnFingerTap", &G::add_FingerTap, &G::remove_FingerTap);
    Route<G::FingerPositionHandler>(add, longPress, self, "OnFingerLongPress", &G::add_FingerLongPress, &G::remove_FingerLongPress);
    Route<G::FingerSwipeHandler>(add, swipe, self, "OnFingerSwipe", &G::add_FingerSwipe, &G::remove_FingerSwipe);
}

// Without a live camera nothing is picked or projected: a handler that threw here would stop the
// gesture update of the frame, and a finger-down one would stop it for as long as the finger stays.
ScriptRef<OrvexEngine::GameObject> TBGestureRouter::PickObject(Vector2 screenPosition) {
    if (!Object::op_Implicit(raycastCamera)) return {};
    const OrvexEngine::Ray ray = raycastCamera->ScreenPointToRay(ORVEX_FILE_ID::ScreenPoint(screenPosition, 0.0f));
    OrvexEngine::RaycastHit hit{};
    // The ray takes the layers it may hit, while the field holds those to skip, hence the
    // inversion: 4 (bit 2) lets the ray hit every layer except layer 2, and 0 skips none.
    if (!OrvexEngine::Physics::Raycast(ray, hit, FLT_MAX, ~ignoreLayers)) return {};
    return hit.m_Collider->get_gameObject();
}

template <class T> ScriptRef<T> TBGestureRouter::PickComponent(Vector2 screenPosition) {
    ScriptRef<OrvexEngine::GameObject> picked = PickObject(screenPosition);
    // Only the object that owns the hit collider is asked, so a receiver on its parent is not
    // found.
    return picked ? picked->GetComponent<T>() : ScriptRef<T>();
}

// Each plane kind reaches the world point in its own way, but all need a live camera. On false the
// output is left untouched, so callers must not use it.
bool TBGestureRouter::ProjectScreenPoint(Vector2 screenPosition, Vector3 reference, Vector3& worldPoint) {
    if (!Object::op_Implicit(raycastCamera)) return false;
    const Vector3 eye = raycastCamera->get_transform()->get_position();
    switch (dragPlane) {
    case DragPlaneKind::XY:
        // The depth is the gap between camera and reference along z: 10 for a camera at z -10 and
        // a reference at z 0. It is the depth of the plane for a camera looking along z.
        worldPoint = raycastCamera->ScreenToWorldPoint(ORVEX_FILE_ID::ScreenPoint(screenPosition, std::fabs(reference.z - eye.z)));
        return true;
    case DragPlaneKind::XZ:
        // Same idea with the height gap, for a camera looking along y.
        worldPoint = raycastCamera->ScreenToWorldPoint(ORVEX_FILE_ID::ScreenPoint(screenPosition, std::fabs(reference.y - eye.y)));
        return true;
    case DragPlaneKind::ZY:
        // Same idea with the gap along x.
        worldPoint = raycastCamera->ScreenToWorldPoint(ORVEX_FILE_ID::ScreenPoint(screenPosition, std::fabs(reference.x - eye.x)));
        return true;
    case DragPlaneKind::Surface: {
        const OrvexEngine::Ray ray = raycastCamera->ScreenPointToRay(ORVEX_FILE_ID::ScreenPoint(screenPosition, 0.0f));
        OrvexEngine::RaycastHit hit{};
        // The ray is tested against this one collider, so objects in front of the surface do not
        // block the drag.
        if (!Object::op_Implicit(dragSurface) || !dragSurface->Raycast(ray, hit, FLT_MAX)) return false;
        // The offset moves the point along the normal: a hit at height 0 on level ground with
        // offset 0.5 gives height 0.5.
        worldPoint = hit.m_Point + hit.m_Normal * dragSurfaceOffset;
        return true;
    }
    case DragPlaneKind::CameraFacing: {
        const OrvexEngine::Ray ray = raycastCamera->ScreenPointToRay(ORVEX_FILE_ID::ScreenPoint(screenPosition, 0.0f));
        // The plane passes through the reference and faces back at the camera, so a dragged object
        // keeps its depth in the view.
        const OrvexEngine::Plane plane(-raycastCamera->get_transform()->get_forward(), reference);
        float distance = 0.0f;
        if (!plane.Raycast(ray, distance)) return false;
        worldPoint = ray.GetPoint(distance);
        return true;
    }
    // Covers a number outside the named kinds, which an enum value can still hold.
    default: return false;
    }
}

void TBGestureRouter::OnFingerDown(int32_t index, Vector2 position) {
    if (ScriptRef<TBFingerDown> receiver = PickComponent<TBFingerDown>(position)) receiver->RaiseDown(index, position);
}

void TBGestureRouter::OnFingerUp(int32_t index, Vector2 position, float secondsHeld) {
    // Picks at the release position, so the object under the finger as it lifts is told, which
    // need not be the one first touched.
    if (ScriptRef<TBFingerUp> receiver = PickComponent<TBFingerUp>(position)) receiver->RaiseUp(index, position, secondsHeld);
}

void TBGestureRouter::OnFingerLongPress(int32_t index, Vector2 position) {
    if (ScriptRef<TBLongPress> receiver = PickComponent<TBLongPress>(position)) receiver->RaiseLongPress(index, position);
}

void TBGestureRouter::OnFingerTap(int32_t index, Vector2 position, int32_t taps) {
    if (ScriptRef<TBTap> receiver = PickComponent<TBTap>(position)) receiver->RaiseTap(index, position, taps);
}

void TBGestureRouter::OnFingerSwipe(int32_t index, Vector2 startPosition, TouchGestures::SwipeDirection direction, float velocity) {
    // Picks where the swipe began, since the finger has usually left the object by the time the
    // swipe is known.
    if (ScriptRef<TBSwipe> receiver = PickComponent<TBSwipe>(startPosition))
        receiver->RaiseSwipe(index, startPosition, direction, velocity);
}

void TBGestureRouter::OnFingerDragBegin(int32_t index, Vector2 position, Vector2 startPosition) {
    // The start position decides what is dragged, because the finger has already moved when a drag
    // is recognized.
    ScriptRef<TBDrag> drag = PickComponent<TBDrag>(startPosition);
    // A second finger on an object already being dragged is ignored; otherwise the move handler
    // would be added again and each update applied twice.
    if (!drag || drag->get_dragging()) return;
    drag->BeginDrag(index, position);
    // A start handler may have ended the drag already; following it then would follow the next
    // drag twice.
    if (!drag->get_dragging()) return;
    const ScriptRef<TBGestureRouter> self(this);
    drag->add_DragUpdated(BindDelegate<TBDrag::Handler>(self, "HandleDragMove"));
    drag->add_DragFinished(BindDelegate<TBDrag::Handler>(self, "HandleDragEnd"));
}

// Moves the object by the finger's step rather than to the finger's point, so the place where it
// was grabbed stays under the finger. With the step projected from x 1 to x 3, an object at x 5
// goes to x 7.
void TBGestureRouter::HandleDragMove(const ScriptRef<TBDrag>& drag) {
    ScriptRef<OrvexEngine::Transform> moved = drag->get_transform();
    const Vector3 reference = moved->get_position();
    Vector3 from{}, to{};
    // The previous and current finger positions are projected against the same reference, so their
    // difference holds finger motion alone. If either one fails, the object stays put for this
    // update.
    if (!ProjectScreenPoint(drag->fingerPos - drag->get_moveDelta(), reference, from)) return;
    if (!ProjectScreenPoint(drag->fingerPos, reference, to)) return;
    moved->set_position(reference + (to - from));
}

void TBGestureRouter::HandleDragEnd(const ScriptRef<TBDrag>& drag) {
    const ScriptRef<TBGestureRouter> self(this);
    // These are new delegates, not the ones added in OnFingerDragBegin; removal relies on
    // delegates with the same target and method being equal.
    drag->remove_DragUpdated(BindDelegate<TBDrag::Handler>(self, "HandleDragMove"));
    drag->remove_DragFinished(BindDelegate<TBDrag::Handler>(self, "HandleDragEnd"));
}

}  // namespace Plugins

// These numbers have to stay in step with the values of the enum itself.
ORVEX_REGISTER(Plugins::DragPlaneKind, Plugins::kPluginsImage, "", "DragPlaneKind") {
    c.constant("XY", 0).constant("XZ", 1).constant("ZY", 2).constant("Surface", 3).constant("CameraFacing", 4);
}
// The private handlers are registered too, because Subscribe and the drag code bind them by name.
ORVEX_REGISTER(Plugins::TBGestureRouter, Plugins::kPluginsImage, "", "TBGestureRouter") {
    c.field(ORVEX_FIELD(Public, raycastCamera)).field(ORVEX_FIELD(Public, dragSurface))
     .field(ORVEX_FIELD(Public, routeFingerUp)).field(ORVEX_FIELD(Public, routeFingerDown))
     .field(ORVEX_FIELD(Public, routeDrag)).field(ORVEX_FIELD(Public, routeTap))
     .field(ORVEX_FIELD(Public, routeLongPress)).field(ORVEX_FIELD(Public, routeSwipe))
     .field(ORVEX_FIELD(Public, ignoreLayers)).field(ORVEX_FIELD(Public, dragPlane))
     .field(ORVEX_FIELD(Public, dragSurfaceOffset))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, PickObject), {"screenPosition"})
     .method(ORVEX_METHOD(Public, ProjectScreenPoint), {"screenPosition", "reference", "worldPoint"})
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Private, OnFingerDown), {"index", "position"})
     .method(ORVEX_METHOD(Private, OnFingerUp), {"index", "position", "secondsHeld"})
     .method(ORVEX_METHOD(Private, OnFingerDragBegin), {"index", "position", "startPosition"})
     .method(ORVEX_METHOD(Private, OnFingerTap), {"index", "position", "taps"})
     .method(ORVEX_METHOD(Private, OnFingerLongPress), {"index", "position"})
     .method(ORVEX_METHOD(Private, OnFingerSwipe), {"index", "startPosition", "direction", "velocity"})
     .method(ORVEX_METHOD(Private, HandleDragMove), {"drag"}).method(ORVEX_METHOD(Private, HandleDragEnd), {"drag"});
}
