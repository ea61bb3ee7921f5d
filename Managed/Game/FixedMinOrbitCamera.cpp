/*
 * Registers the camera with its constructor alone; its behaviour comes from OrbitCameraBase.
 */
#include "Managed/Game/FixedMinOrbitCamera.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::FixedMinOrbitCamera, Game::kGameImage, "", "FixedMinOrbitCamera") { c.ctor(ORVEX_METHOD(Public, ctor)); }
