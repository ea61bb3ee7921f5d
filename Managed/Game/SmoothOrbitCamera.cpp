/*
 * Runs the base constructor first, then sets a default nearest distance of 1, which the
 * MinimumDistance override returns.
 */
#include "Managed/Game/SmoothOrbitCamera.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::SmoothOrbitCamera::ctor() {
    OrbitCameraBase::ctor();
    minDistance = 1.0f;
}

ORVEX_REGISTER(Game::SmoothOrbitCamera, Game::kGameImage, "", "SmoothOrbitCamera") {
    c.field(ORVEX_FIELD(Public, minDistance)).ctor(ORVEX_METHOD(Public, ctor));
}
