/*
 * Turns the angle between the viewer's gaze and the object's up axis into a brightness, and that
 * into a material tint. Start settles the viewer first because measureAngle reads it unchecked;
 * then Update stores the intensity and LateUpdate multiplies the glow colour by it.
 */
#include "Managed/SecondaryScripts/ViewAngleGlow.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ViewAngleGlow::ctor() {
    glowColour = OrvexEngine::Color(0.5f, 0.5f, 0.5f, 1);
    intensity = 0.5f;
}

void ViewAngleGlow::findViewer() {
    // A viewer assigned beforehand is kept; only an empty one falls back to the main camera.
    if (!viewer) viewer = OrvexEngine::Camera::get_main()->get_transform();
}

// Dark until the viewer looks against the up axis within about 75.5 degrees, 1.125 straight down.
void ViewAngleGlow::measureAngle() {
    const float facing = OrvexEngine::Vector3::Dot(viewer->get_forward(), -get_transform()->get_up());
    // Looking along the surface gives a dot of 0 and no light; a dot of 0.75 gives 1.5 * 0.5 =
    // 0.75.
    intensity = 1.5f * OrvexEngine::Mathf::Clamp01(facing - 0.25f);
}

void ViewAngleGlow::applyTint() {
    // The shared material is written, so other renderers using it take the same tint.
    get_renderer()->get_sharedMaterial()->SetColor("_TintColor"_s, glowColour * intensity);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ViewAngleGlow, SecondaryGame::kSecondaryScriptsImage, "", "ViewAngleGlow") {
    c.field(ORVEX_FIELD(Public, viewer)).field(ORVEX_FIELD(Public, glowColour)).field(ORVEX_FIELD(Public, intensity))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, findViewer))
     .method(ORVEX_METHOD(Public, measureAngle)).method(ORVEX_METHOD(Public, applyTint))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, LateUpdate));
}
