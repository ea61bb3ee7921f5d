/*
 * Passes the frame once through an edge material, after giving it the sensitivities, the
 * background colour and the edges-only amount. Enabling adds the depth-and-normals texture to what
 * the camera renders, and Start makes the material and checks support. The settings are written to
 * the material on every frame, so changes to the fields show at the next one.
 */
#include "Managed/SecondaryScripts/DepthNormalsEdgeEffect.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// edgeMode and edgeOnlyAmount are not set here.
void DepthNormalsEdgeEffect::ctor() {
    depthSensitivity = 1;
    normalsSensitivity = 1;
    edgeBackground = OrvexEngine::Color{1, 1, 1, 1};
}

void DepthNormalsEdgeEffect::createMaterials() {
    ORVEX_FRAME();
    // Repeated on every frame, ahead of the settings, which are written to the material without a
    // test.
    edgeMaterial = ensureMaterial(edgeShader, edgeMaterial);
}

void DepthNormalsEdgeEffect::enableHook() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Camera> view = get_camera();
    // The flag is added to the mode already there, so a plain depth request by another effect on
    // the same camera survives. Assigning DepthNormals alone would drop it.
    view->set_depthTextureMode(static_cast<OrvexEngine::DepthTextureMode>(
        static_cast<int32_t>(view->get_depthTextureMode()) | static_cast<int32_t>(OrvexEngine::DepthTextureMode::DepthNormals)));
}

void DepthNormalsEdgeEffect::startHook() {
    createMaterials();
    verifySupport(true);
}

void DepthNormalsEdgeEffect::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                           const ScriptRef<OrvexEngine::RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    // Neighbouring texels must not be mixed before the edge test; left so afterwards.
    source->set_filterMode(OrvexEngine::FilterMode::Point);
    // The normals value fills both the second and the fourth component, and the third is fixed at
    // 1: sensitivities of 2 for depth and 3 for normals give (2, 3, 1, 3).
    edgeMaterial->SetVector("_Sensitivity"_s, OrvexEngine::Vector4{depthSensitivity, normalsSensitivity, 1, normalsSensitivity});
    edgeMaterial->SetFloat("_EdgesOnly"_s, edgeOnlyAmount);
    edgeMaterial->SetVector("_BgColor"_s, OrvexEngine::Vector4{edgeBackground.r, edgeBackground.g, edgeBackground.b, edgeBackground.a});
    // The mode is folded to two passes, so a value such as 5 or -1 still selects pass 1 and not a
    // pass of that number.
    OrvexEngine::Graphics::Blit(source, destination, edgeMaterial, edgeMode == 0 ? 0 : 1);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DepthNormalsEdgeEffect, SecondaryGame::kSecondaryScriptsImage, "", "DepthNormalsEdgeEffect") {
    c.field(ORVEX_FIELD(Public, edgeShader)).field(ORVEX_FIELD(Public, edgeMaterial)).field(ORVEX_FIELD(Public, edgeMode))
     .field(ORVEX_FIELD(Public, depthSensitivity)).field(ORVEX_FIELD(Public, normalsSensitivity))
     .field(ORVEX_FIELD(Public, edgeOnlyAmount)).field(ORVEX_FIELD(Public, edgeBackground))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, enableHook)).method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start));
}
