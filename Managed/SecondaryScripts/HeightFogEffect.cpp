/*
 * Start makes the fog material and checks support, while each enabling asks the camera for its
 * depth texture. For each image, OnRenderImage copies the camera's settings, derives the corner
 * rays from them, fills the material and draws the quad with the pass that fogMode selects. The
 * material must be filled before the draw, because the quad itself carries only texture
 * coordinates and row numbers.
 */
#include "Managed/SecondaryScripts/HeightFogEffect.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kQuads = 7;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::GL;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// The four camera values last only until the first OnRenderImage overwrites them; the fog settings
// stay until something else changes them.
void HeightFogEffect::ctor() {
    cameraNear = 0.5f;
    cameraFar = 50;
    cameraFov = 60;
    cameraAspect = 1.333333f;
    startDistance = 200;
    globalDensity = 1;
    heightScale = 100;
    fogColor = OrvexEngine::Color{0.5f, 0.5f, 0.5f, 1};
}

void HeightFogEffect::createMaterials() {
    ORVEX_FRAME();
    fogMaterial = ensureMaterial(fogShader, fogMaterial);
}

void HeightFogEffect::startHook() {
    createMaterials();
    verifySupport(true);
}

// The depth request has to be in place before the camera renders, since the shader has no other
// source for a pixel's distance.
void HeightFogEffect::enableHook() { RequestDepthTexture(get_camera(), OrvexEngine::DepthTextureMode::Depth); }

void HeightFogEffect::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                    const ScriptRef<OrvexEngine::RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    cameraNear = view->get_nearClipPlane();
    cameraFar = view->get_farClipPlane();
    cameraFov = view->get_fieldOfView();
    cameraAspect = view->get_aspect();
    ScriptRef<OrvexEngine::Transform> eye = view->get_transform();
    // The rays are rebuilt per image because they depend on the camera's rotation as well as on
    // its lens. The same result supplies the corner matrix and the length used for the start
    // distance.
    const FarCornerRays rays = MakeFarCornerRays(eye, cameraNear, cameraFar, cameraFov, cameraAspect);
    fogMaterial->SetMatrix("_FrustumCornersWS"_s, rays.corners);
    const Vector3 position = eye->get_position();
    fogMaterial->SetVector("_CameraWS"_s, Vector4{position.x, position.y, position.z, 0});
    // startDistance must not be zero. At 200 with a ray length of 1000, the shader receives 0.005
    // and 800.
    fogMaterial->SetVector("_StartDistance"_s, Vector4{1 / startDistance, rays.length - startDistance, 0, 0});
    // A height of 10 with a heightScale of 100 is sent as 10 and 0.01; a heightScale of zero has
    // no usable inverse.
    fogMaterial->SetVector("_Height"_s, Vector4{height, 1 / heightScale, 0, 0});
    fogMaterial->SetFloat("_GlobalDensity"_s, globalDensity * 0.01f);
    fogMaterial->SetColor("_FogColor"_s, fogColor);
    // The enum value is the pass index itself, so the order of HeightFogMode and the order of the
    // shader's passes must change together.
    frustumQuadBlit(source, destination, fogMaterial, static_cast<int32_t>(fogMode));
}

// Works from its arguments alone, apart from the active render target, which it leaves set to
// dest.
void HeightFogEffect::frustumQuadBlit(const ScriptRef<OrvexEngine::Texture>& source, const ScriptRef<OrvexEngine::RenderTexture>& dest,
                                      const ScriptRef<OrvexEngine::Material>& material, int32_t pass) {
    ORVEX_FRAME();
    OrvexEngine::RenderTexture::set_active(dest);
    material->set_mainTexture(source);
    GL::PushMatrix();
    // The orthographic projection makes the corners 0 and 1 span the whole target.
    GL::LoadOrtho();
    // SetPass comes after the texture is assigned and before Begin, so the vertices are drawn with
    // the finished material state.
    material->SetPass(pass);
    GL::Begin(ORVEX_FILE_ID::kQuads);
    // Each corner's z is its row among the frustum corners.
    GL::MultiTexCoord2(0, 0, 0); GL::Vertex3(0, 0, 3);
    // The rows run clockwise from the top left: 0, 1, 2, 3. Reordering the matrix rows without
    // these z values would give corners the wrong rays.
    GL::MultiTexCoord2(0, 1, 0); GL::Vertex3(1, 0, 2);
    GL::MultiTexCoord2(0, 1, 1); GL::Vertex3(1, 1, 1);
    GL::MultiTexCoord2(0, 0, 1); GL::Vertex3(0, 1, 0);
    GL::End();
    GL::PopMatrix();
}

}  // namespace SecondaryGame

// Names and numbers repeat the enum in the header and must be kept equal to it.
ORVEX_REGISTER(SecondaryGame::HeightFogMode, SecondaryGame::kSecondaryScriptsImage, "", "HeightFogMode") {
    c.constant("DistanceAndHeight", 0).constant("Distance", 1).constant("Height", 2);
}
ORVEX_REGISTER(SecondaryGame::HeightFogEffect, SecondaryGame::kSecondaryScriptsImage, "", "HeightFogEffect") {
    c.field(ORVEX_FIELD(Public, fogShader)).field(ORVEX_FIELD(Public, fogMaterial)).field(ORVEX_FIELD(Public, fogMode))
     .field(ORVEX_FIELD(Public, cameraNear)).field(ORVEX_FIELD(Public, cameraFar)).field(ORVEX_FIELD(Public, cameraFov))
     .field(ORVEX_FIELD(Public, cameraAspect)).field(ORVEX_FIELD(Public, startDistance)).field(ORVEX_FIELD(Public, globalDensity))
     .field(ORVEX_FIELD(Public, heightScale)).field(ORVEX_FIELD(Public, height)).field(ORVEX_FIELD(Public, fogColor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, enableHook)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_STATIC_METHOD(Public, frustumQuadBlit), {"source", "dest", "material", "pass"})
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start));
}
