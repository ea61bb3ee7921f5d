/*
 * Lets a slider drag a target along a named path, and draws that path as a gizmo. The path is
 * looked up by name on every call and not stored, so a changed pathName takes effect at the next
 * one.
 */
#include "Managed/Game/PathPreview.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// How far ahead along the path the target looks.
constexpr float kLookAhead = 0.05f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PathPreview::OnGUI() {
    // The slider returns the new value, which has to be stored and passed in again or the handle
    // would not move. It is drawn before the target check, so it shows even without a target.
    position = OrvexEngine::GUI::HorizontalSlider(OrvexEngine::Rect(23, 194, 204, 40), position, 0, 1);
    if (!IsLive(target)) return;
    // An unknown name was already reported by the lookup; there is nothing to place on.
    const ScriptRef<Tween::TweenKit::Points> path = Tween::NamedObjectRegistry::Find(pathName);
    if (!path) return;
    // Placing comes before turning, because LookAt aims from where the target stands. At position
    // 0.4 the target looks at the path point for 0.45.
    Tween::TweenKit::PlaceOnPath(target->get_gameObject(), path, position);
    target->get_transform()->LookAt(Tween::TweenKit::SamplePath(path, position + ORVEX_FILE_ID::kLookAhead));
}

void PathPreview::OnDrawGizmos() {
    const ScriptRef<Tween::TweenKit::Points> path = Tween::NamedObjectRegistry::Find(pathName);
    if (path) Tween::TweenKit::PreviewPath(path);
}

}  // namespace Game

ORVEX_REGISTER(Game::PathPreview, Game::kGameImage, "", "PathPreview") {
    c.field(ORVEX_FIELD(Public, pathName)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, position))
     .method(ORVEX_METHOD(Private, OnGUI)).method(ORVEX_METHOD(Private, OnDrawGizmos));
}
