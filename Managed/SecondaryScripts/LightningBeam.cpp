/*
 * Redraws a beam on each updateBeam call as two lines, a jagged one with random sideways offsets
 * and a straight core, both ending at endPoint. The end is aimed first, because the measured
 * length then decides the segment count, the texture scale and where the lights may sit. Two flags
 * carry over between calls: frozen stops the random changes of shape, and fading lowers the
 * colour's alpha and the lights' intensity. With fadeOut set, the first update draws the shape and
 * freezes it, and detachEnd later starts the fade.
 */
#include "Managed/SecondaryScripts/LightningBeam.h"

#include <algorithm>

#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

namespace { namespace ORVEX_FILE_ID {

// A line renderer holds at most 32768 vertices; more segments would leave the end unplaced and
// walk past the line every frame (a huge density or distance asks for billions).
constexpr int32_t kMostSegments = 32767;

// Dark channels are lifted to half so that the glow around the beam never goes black.
OrvexEngine::Color Glow(OrvexEngine::Color c) {
    // Alpha passes through unchanged so that the glow fades along with the core. The default
    // colour 0, 1, 1 becomes 0.5, 1, 1.
    return {std::max(c.r, 0.5f), std::max(c.g, 0.5f), std::max(c.b, 0.5f), c.a};
}

}}  // namespace ::ORVEX_FILE_ID

void LightningBeam::ctor() {
    density = 5;
    jitter = 1;
    textureLength = 30;
    jaggedWidth = 1.5f;
    beamColor = OrvexEngine::Color{0, 1, 1, 1};
    maxDistance = 200;
    alphaStep = 0.1f;
    intensityStep = 0.2f;
    // Only a starting value, since updateBeam computes the count afresh on each call.
    segmentCount = 20;
}

// Frees the end from its parent's movement. Without fadeOut the beam then goes on flickering at
// full strength.
void LightningBeam::detachEnd() {
    endPoint->set_parent(nullptr);
    if (fadeOut) fading = true;
}

// The ray is cast without a length limit, so maxDistance matters only on a miss. On a miss without
// snapToHit, neither the end nor the beam's direction changes.
void LightningBeam::AimAtEnd() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    OrvexEngine::RaycastHit hit{};
    if (OrvexEngine::Physics::Raycast(own->get_position(), own->get_forward(), hit)) {
        // The end moves before the turn, so LookAt faces the new hit point.
        if (snapToHit) endPoint->set_position(hit.get_point());
        own->LookAt(endPoint);
    } else if (snapToHit) {
        endPoint->set_localPosition(own->TransformDirection(0, 0, maxDistance));
    }
}

void LightningBeam::LightUp(float length) {
    // A null light list skips the loop.
    for (int32_t i = 0; beamLights && i < beamLights->GetLength(); ++i) {
        ScriptRef<OrvexEngine::Transform> holder = beamLights->Get(i);
        ScriptRef<OrvexEngine::Light> light = holder->get_light();
        light->set_color(beamColor);
        if (!frozen) {
            OrvexEngine::Vector3 local = holder->get_localPosition();
            // Only z is drawn anew, which slides the light along the beam and keeps its sideways
            // offset.
            local.z = OrvexEngine::Random::Range(1.0f, length);
            holder->set_localPosition(local);
        }
        if (fading) light->set_intensity(light->get_intensity() - intensityStep);
    }
}

// With 4 frames, 0.6 gives 2.4 and so index 2. A random value of exactly 1 would give 4, one past
// the end, and is pulled back to 3. The count must be above 0, which ShowFrame checks first.
int32_t LightningBeam::FrameIndex(float randomValue, int32_t count) {
    return std::min(ScriptFloatToInt32(randomValue * count), count - 1);
}

// An empty list keeps the texture the core line has.
void LightningBeam::ShowFrame() {
    const int32_t count = frames ? frames->GetLength() : 0;
    if (count == 0) return;
    coreLine->get_material()->set_mainTexture(frames->Get(FrameIndex(OrvexEngine::Random::get_value(), count)));
}

void LightningBeam::updateBeam() {
    ORVEX_FRAME();
    AimAtEnd();
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    const float length = OrvexEngine::Vector3::Distance(own->get_position(), endPoint->get_position());
    // At the default density of 5, a length of 40 gives 5 segments and a length of 200 gives 25.
    segmentCount = std::min(ScriptFloatToInt32(length * density / 40), ORVEX_FILE_ID::kMostSegments);

    ScriptRef<OrvexEngine::Material> material = get_renderer()->get_material();
    material->SetColor("_TintColor"_s, ORVEX_FILE_ID::Glow(beamColor));
    coreLine->get_material()->SetColor("_TintColor"_s, beamColor);
    LightUp(length);

    const int32_t coreWidth = OrvexEngine::Random::Range(9, 13);
    if (!frozen) {
        ShowFrame();
        coreLine->SetWidth(static_cast<float>(coreWidth), static_cast<float>(coreWidth));
    }
    ScriptRef<OrvexEngine::LineRenderer> jagged = GetComponent<OrvexEngine::LineRenderer>();
    jagged->SetWidth(jaggedWidth, jaggedWidth);

    float step = 0;
    // A beam too short for one segment leaves the vertices as they are and avoids the division by
    // zero in step.
    if (segmentCount > 0) {
        // A line of n segments needs n + 1 vertices. The loop below starts at 1 and leaves vertex
        // 0 of both lines alone.
        jagged->SetVertexCount(segmentCount + 1);
        coreLine->SetVertexCount(2);
        if (!frozen) {
            OrvexEngine::Vector2 offset = material->get_mainTextureOffset();
            offset.x = OrvexEngine::Random::get_value();
            material->set_mainTextureOffset(offset);
            OrvexEngine::Vector2 scale = material->get_mainTextureScale();
            // One copy of the texture covers textureLength units, so a length of 60 shows it twice
            // at the default of 30.
            scale.x = length / textureLength;
            material->set_mainTextureScale(scale);
        }
        step = length / segmentCount;
    }
    for (int32_t i = 1; i <= segmentCount; ++i) {
        const float x = OrvexEngine::Random::Range(-jitter, jitter);
        const float y = OrvexEngine::Random::Range(-jitter, jitter);
        // The last vertex gets no jitter and is placed even when frozen, so both lines still reach
        // the end if the length changes. For length 40 and 5 segments, the inner vertices lie at z
        // 8, 16, 24 and 32.
        if (i == segmentCount) {
            const OrvexEngine::Vector3 end{0, 0, length};
            jagged->SetPosition(i, end);
            coreLine->SetPosition(1, end);
        } else if (!frozen) {
            jagged->SetPosition(i, OrvexEngine::Vector3{x, y, i * step});
        }
    }
    if (fadeOut) {
        // The step is per call, not per second: from alpha 1, steps of 0.1 take about ten updates.
        // The colour was already applied above, so the lower alpha shows on the next update.
        if (fading) beamColor.a -= alphaStep;
        frozen = true;
    }
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LightningBeam, SecondaryGame::kSecondaryScriptsImage, "", "LightningBeam") {
    c.field(ORVEX_FIELD(Public, coreLine)).field(ORVEX_FIELD(Public, endPoint)).field(ORVEX_FIELD(Public, frames))
     .field(ORVEX_FIELD(Public, beamLights)).field(ORVEX_FIELD(Public, density)).field(ORVEX_FIELD(Public, jitter))
     .field(ORVEX_FIELD(Public, textureLength)).field(ORVEX_FIELD(Public, jaggedWidth))
     .field(ORVEX_FIELD(Public, beamColor)).field(ORVEX_FIELD(Public, snapToHit)).field(ORVEX_FIELD(Public, fadeOut))
     .field(ORVEX_FIELD(Public, maxDistance)).field(ORVEX_FIELD(Public, alphaStep))
     .field(ORVEX_FIELD(Public, intensityStep)).field(ORVEX_FIELD(Public, segmentCount))
     .field(ORVEX_FIELD(Public, fading)).field(ORVEX_FIELD(Public, frozen))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, detachEnd))
     .method(ORVEX_METHOD(Public, updateBeam)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update));
}
