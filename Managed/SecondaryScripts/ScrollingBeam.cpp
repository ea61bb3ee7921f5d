/*
 * Animates a line renderer as a beam. setUp() finds the line and the raycaster and starts
 * flicker(), so it has to run before the first updateBeam(). From then on the coroutine changes
 * speedJitter and minPulse at its own pace, while updateBeam() reads them every frame for the
 * scroll and the width. It then sets the length from the raycaster's hit, and places or hides the
 * marker.
 */
#include "Managed/SecondaryScripts/ScrollingBeam.h"

#include <algorithm>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/ForwardRaycaster.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

// With these values the width runs between 0.2 * 0.5 = 0.1 and 1 * 0.5 = 0.5, until flicker()
// moves the lower end.
void ScrollingBeam::ctor() {
    scrollSpeed = 0.5f;
    pulseRate = 1.5f;
    tileScale = 1;
    widthScale = 0.5f;
    minPulse = 0.2f;
    speedJitter = 1;
}

void ScrollingBeam::setUp() {
    beamLine = script_cast<OrvexEngine::LineRenderer>(GetComponent(OrvexEngine::TypeOfClass<OrvexEngine::LineRenderer>()));
    Generator routine = flicker();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
    raycaster = GetComponent<ForwardRaycaster>();
}

// Never returns by itself. Both values are running averages, which move a little towards a random
// number instead of jumping to it.
Generator ScrollingBeam::flicker() {
    for (;;) {
        // Keeps nine tenths of the old value: from 1, a draw of 1.5 gives 1.05. Starting inside
        // 0.5 to 1.5, it stays there.
        speedJitter = speedJitter * 0.9f + OrvexEngine::Random::Range(0.5f, 1.5f) * 0.1f;
        co_yield nullptr;
        // Moves faster, by a fifth: from 0.2, a draw of 1.0 gives 0.36.
        minPulse = minPulse * 0.8f + OrvexEngine::Random::Range(0.1f, 1.0f) * 0.2f;
        // Waits between 0 and 2 seconds, so the changes come at uneven intervals.
        ScriptRef<OrvexEngine::WaitForSeconds> pause = New<OrvexEngine::WaitForSeconds>(2 * OrvexEngine::Random::get_value());
        co_yield pause;
    }
}

// One texture repeat per ten units of beam, whatever its length.
void ScrollingBeam::StretchTo(float length) {
    ScriptRef<OrvexEngine::Material> material = get_renderer()->get_material();
    // Point 1 is the far end of the line; point 0 is not set here.
    beamLine->SetPosition(1, OrvexEngine::Vector3(0, 0, length));
    OrvexEngine::Vector2 scale = material->get_mainTextureScale();
    // The repeat count follows the length so the pattern keeps its size: 25 units give 2.5
    // repeats, the 200 of a miss give 20. The y scale stays as it was.
    scale.x = length * kTilesPerUnit;
    material->set_mainTextureScale(scale);
    // The detail layer is tiled more densely by tileScale on both axes: at 25 units and a
    // tileScale of 2 it repeats 5 by 2.
    material->SetTextureScale("_DetailTex"_s, OrvexEngine::Vector2(length * kTilesPerUnit * tileScale, tileScale));
}

void ScrollingBeam::PlaceMarker(const OrvexEngine::Vector3& point, const OrvexEngine::Vector3& normal) {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    ScriptRef<OrvexEngine::Transform> marker = hitMarker->get_transform();
    // Turned on again here because a frame without a hit turns it off.
    hitMarker->get_renderer()->set_enabled(true);
    // Moved one hundredth of the way back towards the beam's origin, which keeps it off the
    // surface: half a unit for a hit 50 units away.
    marker->set_position(point + (own->get_position() - point) * 0.01f);
    marker->set_rotation(OrvexEngine::Quaternion::LookRotation(normal, own->get_up()));
    OrvexEngine::Vector3 euler = marker->get_eulerAngles();
    // The rotation from the normal supplies the other two angles; the x angle is fixed at 90.
    euler.x = 90;
    marker->set_eulerAngles(euler);
}

void ScrollingBeam::updateBeam() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Material> material = get_renderer()->get_material();
    const float scroll = speedJitter * scrollSpeed;
    const float time = OrvexEngine::Time::get_time();
    OrvexEngine::Vector2 offset = material->get_mainTextureOffset();
    // Added up frame by frame, so a change of speedJitter alters the speed from here on and not
    // the distance already scrolled.
    offset.x += OrvexEngine::Time::get_deltaTime() * scroll;
    material->set_mainTextureOffset(offset);
    // The second layer runs the opposite way, and its offset comes from the total time rather than
    // a running sum.
    material->SetTextureOffset("_DetailTex"_s, OrvexEngine::Vector2(-time * scroll, 0));

    // PingPong rises to 1 and falls back, and minPulse cuts off the low part. At time 0.5 and rate
    // 1.5 it gives 0.75, so with widthScale 0.5 the width is 0.375; a full cycle takes 2 / 1.5,
    // about 1.33 seconds.
    const float width = std::max(minPulse, OrvexEngine::Mathf::PingPong(time * pulseRate, 1)) * widthScale;
    beamLine->SetWidth(width, width);

    const OrvexEngine::RaycastHit hit = raycaster->hitInfo();
    const bool markerShown = OrvexEngine::IsLiveReference(hitMarker);
    // No live transform means nothing was hit, or what was hit has since been destroyed.
    if (!OrvexEngine::IsLiveReference(hit.get_transform())) {
        if (markerShown) hitMarker->get_renderer()->set_enabled(false);
        StretchTo(kMissLength);
        return;
    }
    StretchTo(hit.get_distance());
    if (markerShown) PlaceMarker(hit.get_point(), hit.get_normal());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ScrollingBeam, SecondaryGame::kSecondaryScriptsImage, "", "ScrollingBeam") {
    c.field(ORVEX_FIELD(Public, hitMarker)).field(ORVEX_FIELD(Public, beamLine)).field(ORVEX_FIELD(Public, raycaster))
     .field(ORVEX_FIELD(Public, scrollSpeed)).field(ORVEX_FIELD(Public, pulseRate))
     .field(ORVEX_FIELD(Public, tileScale)).field(ORVEX_FIELD(Public, widthScale))
     .field(ORVEX_FIELD(Public, minPulse)).field(ORVEX_FIELD(Public, speedJitter))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, setUp))
     .method(ORVEX_METHOD(Public, flicker)).method(ORVEX_METHOD(Public, updateBeam))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
