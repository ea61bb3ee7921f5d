/*
 * Moves the camera between orthographic and perspective projection. Update turns a request into a
 * run, and LateUpdate advances it, each frame blending from the matrix the camera has now towards
 * that of the other mode. The camera's orthographic flag keeps the starting mode until the run
 * ends, and so gives the direction.
 */
#include "Managed/Game/ProjectionBlend.h"

#include <algorithm>
#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Matrix4x4;

void ProjectionBlend::ctor() {
    Duration = 0.5f;
    OrthoSize = 5.0f;
}

Matrix4x4 ProjectionBlend::Blend(Matrix4x4 from, Matrix4x4 to, float weight) {
    // Keeps the weight within 0 and 1, so the result stays between the two matrices.
    const float t = std::clamp(weight, 0.0f, 1.0f);
    Matrix4x4 blended = from;
    for (int32_t row = 0; row < 4; ++row) blended.SetRow(row, OrvexEngine::Vector4::Lerp(from.GetRow(row), to.GetRow(row), t));
    return blended;
}

// A request made while a transition runs is dropped.
void ProjectionBlend::Update() {
    if (Running) {
        StartRequested = false;
    } else if (StartRequested) {
        Running = true;
        // The last run left this at 1 or more, which would end the new one in its first frame.
        Progress = 0.0f;
    }
}

void ProjectionBlend::LateUpdate() {
    if (!Running) return;
    ScriptRef<OrvexEngine::Camera> camera = get_camera();
    const bool wasOrthographic = camera->get_orthographic();
    Matrix4x4 ortho{}, persp{};
    if (wasOrthographic) {
        ortho = camera->get_projectionMatrix();
        camera->set_orthographic(false);
        // The mode is switched briefly so that the camera works out the other matrix itself;
        // without the reset, a matrix set earlier would still be returned.
        camera->ResetProjectionMatrix();
        persp = camera->get_projectionMatrix();
    } else {
        persp = camera->get_projectionMatrix();
        camera->set_orthographic(true);
        camera->set_orthographicSize(OrthoSize);
        camera->ResetProjectionMatrix();
        ortho = camera->get_projectionMatrix();
    }
    // Puts the starting mode back, or the next frame would take the run for one in the opposite
    // direction.
    camera->set_orthographic(wasOrthographic);
    // With a Duration of 0.5 and frames of 0.02 seconds, each frame adds 0.04.
    Progress += OrvexEngine::Time::get_deltaTime() / Duration;
    if (Progress < 1.0f) {
        // Into perspective eases in, into orthographic eases out.
        camera->set_projectionMatrix(wasOrthographic ? Blend(ortho, persp, Progress * Progress)
                                                     : Blend(persp, ortho, std::sqrt(Progress)));
    } else {
        Running = false;
        camera->set_orthographic(!wasOrthographic);
        // Drops the last blended matrix, so the camera's own settings decide the projection again.
        camera->ResetProjectionMatrix();
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::ProjectionBlend, Game::kGameImage, "", "ProjectionBlend") {
    c.field(ORVEX_FIELD(Public, Duration)).field(ORVEX_FIELD(Public, StartRequested)).field(ORVEX_FIELD(Public, Running))
     .field(ORVEX_FIELD(Public, Progress)).field(ORVEX_FIELD(Public, OrthoSize))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Blend), {"from", "to", "weight"})
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
