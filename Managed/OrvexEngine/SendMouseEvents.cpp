/*
 * Finds what lies under the pointer and turns changes between frames into mouse messages.
 * DoSendMouseEvents clears the current hits, lets each eligible camera write its finds into three
 * slots, then runs SendEvents once per slot. Later cameras overwrite earlier ones, so the order in
 * which cameras are listed decides who wins. The last hit and the pressed hit of each slot persist
 * between frames, and comparing them with the current hit yields enter, exit, drag and release.
 * All this state is static and shared, and must be allocated before use.
 */
#include "Managed/OrvexEngine/SendMouseEvents.h"

#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/GUILayer.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Physics2D.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::SendMouseEvents;
using HitInfo = SendMouseEvents::HitInfo;

ScriptStaticInit s_StaticInit;

// Bit 2, value 4: objects on layer 2 are left out of both physics queries.
constexpr int32_t kIgnoreRaycastLayerBit = 1 << 2;
constexpr int32_t kMouseButton = 0;

ScriptRef<ScriptArrayOf<HitInfo>> MakeHits() { return ScriptArrayOf<HitInfo>::Create(SendMouseEvents::kHitCount); }

// Returns a reference into the array, so assigning to the result changes the stored slot.
HitInfo& At(const ScriptRef<ScriptArrayOf<HitInfo>>& hits, int32_t i) { return (*hits.Get())[i]; }

// Cleared unless the camera draws over what earlier cameras saw.
void ClearUnlessLayered(OrvexEngine::Camera& camera, HitInfo& hit) {
    // A camera that clears with a skybox or solid colour hides what earlier cameras drew, so their
    // hit must not survive its miss. With other flags the earlier hit stays.
    const OrvexEngine::CameraClearFlags flags = camera.get_clearFlags();
    if (flags == OrvexEngine::CameraClearFlags::Skybox || flags == OrvexEngine::CameraClearFlags::SolidColor) hit = HitInfo{};
}

// A body's game object while the body lives, else the collider's.
template <class ColliderType> ScriptRef<OrvexEngine::GameObject> Target(ColliderType& collider) {
    auto body = collider.get_attachedRigidbody();
    return OrvexEngine::Object::op_Implicit(body) ? body->get_gameObject() : collider.get_gameObject();
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::At;

// A receiver of an earlier message this frame may have destroyed the target or the camera.
void SendMouseEvents::HitInfo::SendMessage(const ScriptRef<ScriptString>& name) const {
    // Validity is checked again at every send, because scripts run between one message and the
    // next.
    if (IsValid(*this)) target->SendMessage(name, nullptr, SendMessageOptions::DontRequireReceiver);
}
bool SendMouseEvents::HitInfo::Compare(const HitInfo& lhs, const HitInfo& rhs) {
    // The camera counts too: the same object seen through another camera is a different hit, and
    // so produces an exit and an enter.
    return Object::op_Equality(lhs.target, rhs.target) && Object::op_Equality(lhs.camera, rhs.camera);
}
bool SendMouseEvents::HitInfo::IsValid(const HitInfo& hit) {
    return Object::op_Implicit(hit.target) && Object::op_Implicit(hit.camera);
}

void SendMouseEvents::EnsureStaticFields() {
    // The allocation is handed to the static-init guard rather than done outright, since replacing
    // these arrays later would lose the pressed and last hits.
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        m_LastHit = ORVEX_FILE_ID::MakeHits();
        m_MouseDownHit = ORVEX_FILE_ID::MakeHits();
        m_CurrentHit = ORVEX_FILE_ID::MakeHits();
        m_MouseRayHits2D = ScriptArrayOf<RaycastHit2D>::Create(1);
    });
}

void SendMouseEvents::DoSendMouseEvents(int32_t mouseUsed, int32_t skipRTCameras) {
    EnsureStaticFields();
    const Vector3 mousePosition = ORVEX_ICALL("OrvexEngine.Input::get_mousePosition", Vector3())();
    const int32_t cameraCount = Camera::get_allCamerasCount();
    // The array is reused while the camera count is unchanged, which spares an allocation each
    // frame.
    if (!m_Cameras || m_Cameras->GetLength() != cameraCount) m_Cameras = ScriptArrayOf<ScriptRef<Camera>>::Create(cameraCount);
    Camera::GetAllCameras(m_Cameras);
    // Without this, a slot no camera writes to would keep its target from the previous frame.
    for (int32_t i = 0; i < kHitCount; ++i) At(m_CurrentHit, i) = HitInfo{};
    // When mouseUsed is nonzero no camera is searched, but SendEvents still runs on the empty
    // hits, so an object hovered before gets its exit message.
    if (mouseUsed == 0) {
        for (int32_t c = 0; c < m_Cameras->GetLength(); ++c) {
            ScriptRef<Camera> camera = m_Cameras->Get(c);
            // Cameras drawing into a texture can be skipped, as their picture isn't necessarily
            // what lies under the pointer on screen.
            if (skipRTCameras != 0 && Object::op_Implicit(camera->get_targetTexture())) continue;
            if (!camera->get_pixelRect().Contains(mousePosition)) continue;
            HitThroughCamera(*camera.Get(), mousePosition);
        }
    }
    for (int32_t i = 0; i < kHitCount; ++i) SendEvents(i, At(m_CurrentHit, i));
}

void SendMouseEvents::HitThroughCamera(Camera& camera, Vector3 mousePosition) {
    ScriptRef<GUILayer> layer = camera.GetComponent<GUILayer>();
    if (Object::op_Implicit(layer)) {
        ScriptRef<GUIElement> element = layer->HitTest(mousePosition);
        // A camera with a GUI layer always overwrites slot 0, even with an empty hit; one without
        // a layer leaves the earlier camera's find in place.
        At(m_CurrentHit, 0) = Object::op_Implicit(element) ? HitInfo{element->get_gameObject(), ScriptRef<Camera>(&camera)} : HitInfo{};
    }
    // This comes after the GUI test, so an empty event mask turns off only the physics queries.
    if (camera.get_eventMask() == 0) return;

    const Ray ray = camera.ScreenPointToRay(mousePosition);
    const float directionZ = ray.get_direction().z;
    // Converts the clip depth into a length along the slanted ray: planes at 10 and 100 with a
    // direction z of 0.5 give 90 / 0.5 = 180. A ray with almost no z would divide by about zero,
    // so it gets an unlimited length.
    const float distance = Mathf::Approximately(0.0f, directionZ)
                               ? std::numeric_limits<float>::infinity()
                               : std::fabs((camera.get_farClipPlane() - camera.get_nearClipPlane()) / directionZ);
    // A layer must be both drawn by the camera and enabled for its events.
    const int32_t mask = camera.get_cullingMask() & camera.get_eventMask() & ~ORVEX_FILE_ID::kIgnoreRaycastLayerBit;

    RaycastHit hit{};
    if (Physics::Raycast(ray, hit, distance + 1.0f, mask))
        At(m_CurrentHit, 1) = HitInfo{ORVEX_FILE_ID::Target(*hit.m_Collider.Get()), ScriptRef<Camera>(&camera)};
    else
        ORVEX_FILE_ID::ClearUnlessLayered(camera, At(m_CurrentHit, 1));

    // The result array holds one element, so 1 means a hit was stored and the element is fresh;
    // otherwise it may still hold an old collider.
    if (Physics2D::GetRayIntersectionNonAlloc(ray, m_MouseRayHits2D, distance, mask) == 1) {
        const ScriptRef<Collider2D> collider = (*m_MouseRayHits2D.Get())[0].m_Collider;
        At(m_CurrentHit, 2) = HitInfo{ORVEX_FILE_ID::Target(*collider.Get()), ScriptRef<Camera>(&camera)};
    } else {
        ORVEX_FILE_ID::ClearUnlessLayered(camera, At(m_CurrentHit, 2));
    }
}

void SendMouseEvents::SendEvents(int32_t i, const HitInfo& hit) {
    const bool down = ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonDown", bool(int32_t))(ORVEX_FILE_ID::kMouseButton);
    const bool held = ORVEX_ICALL("OrvexEngine.Input::GetMouseButton", bool(int32_t))(ORVEX_FILE_ID::kMouseButton);
    // A reference to the stored slot, so the press is remembered until the button is released in a
    // later frame.
    HitInfo& pressed = At(m_MouseDownHit, i);
    if (down) {
        if (HitInfo::IsValid(hit)) {
            pressed = hit;
            pressed.SendMessage("OnMouseDown"_s);
        }
    } else if (!held) {
        // Release goes to the object that was pressed, wherever the pointer is now.
        // OnMouseUpAsButton comes first, and only if the pointer is still on that object; the slot
        // is then emptied so the release is sent once.
        if (HitInfo::IsValid(pressed)) {
            if (HitInfo::Compare(hit, pressed)) pressed.SendMessage("OnMouseUpAsButton"_s);
            pressed.SendMessage("OnMouseUp"_s);
            pressed = HitInfo{};
        }
    } else if (HitInfo::IsValid(pressed)) {
        // Dragging also follows the pressed object, even after the pointer has left it.
        pressed.SendMessage("OnMouseDrag"_s);
    }

    HitInfo& last = At(m_LastHit, i);
    if (HitInfo::Compare(hit, last)) {
        // Two empty hits can compare equal, so validity is checked before sending.
        if (HitInfo::IsValid(hit)) hit.SendMessage("OnMouseOver"_s);
    } else {
        // The old object hears of the exit before the new one hears of the enter, and a new object
        // gets OnMouseOver in the same frame as OnMouseEnter.
        if (HitInfo::IsValid(last)) last.SendMessage("OnMouseExit"_s);
        if (HitInfo::IsValid(hit)) {
            hit.SendMessage("OnMouseEnter"_s);
            hit.SendMessage("OnMouseOver"_s);
        }
    }
    // Stored by value, because the current slot is cleared at the start of the next frame.
    last = hit;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SendMouseEvents::HitInfo, kEngineImage, "", "HitInfo") {
    c.nestedIn<OrvexEngine::SendMouseEvents>()
     .field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, camera));
}
ORVEX_REGISTER(OrvexEngine::SendMouseEvents, kEngineImage, "OrvexEngine", "SendMouseEvents") {
    c.field(ORVEX_FIELD(Private, m_LastHit)).field(ORVEX_FIELD(Private, m_MouseDownHit))
     .field(ORVEX_FIELD(Private, m_CurrentHit)).field(ORVEX_FIELD(Private, m_MouseRayHits2D))
     .field(ORVEX_FIELD(Private, m_Cameras))
     .method(ORVEX_STATIC_METHOD(Private, DoSendMouseEvents), {"mouseUsed", "skipRTCameras"});
}
