/*
 * Fits a quad to a camera's view and hands its material the data for rebuilding world positions.
 * Enabling the component runs setUp, which shows the renderer, numbers the mesh corners and finds
 * a camera. Before each draw, placeAndFeed reads the camera again, moves and scales the quad, and
 * uploads the corner rays and eye position. The numbers in the mesh's UVs must agree with the row
 * order of the uploaded matrix, since they are what ties a vertex to its ray.
 */
#include "Managed/SecondaryScripts/FrustumFogQuad.h"

#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kDepthTextureFormat = 1;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void FrustumFogQuad::ctor() {
    cornerUVs = ScriptArrayOf<Vector2>::Create(4);
    // A 4:3 starting value, replaced by the camera's own aspect each time placeAndFeed gets that
    // far.
    cameraAspect = 1.333333f;
}

void FrustumFogQuad::setUp() {
    ORVEX_FRAME();
    // Undoes hide, which turns the renderer off when the component is disabled.
    get_renderer()->set_enabled(true);
    if (!OrvexEngine::Object::op_Implicit(quadMesh))
        quadMesh = script_cast<OrvexEngine::MeshFilter>(GetComponent<OrvexEngine::MeshFilter>())->get_sharedMesh();
    if (OrvexEngine::Object::op_Implicit(quadMesh)) {
        // Each vertex carries the row of its corner ray.
        const Vector2 rows[] = {{1, 1}, {0, 0}, {2, 2}, {3, 3}};
        // The order follows the mesh's vertices, not the matrix: vertex 0 takes row 1 (top right),
        // vertex 1 row 0 (top left), vertex 2 row 2 (bottom right) and vertex 3 row 3 (bottom
        // left). A mesh with another vertex order would need another table.
        for (int32_t i = 0; i < 4; ++i) (*cornerUVs)[i] = rows[i];
        // This writes to the shared mesh, so other objects drawing the same mesh get these UVs
        // too.
        quadMesh->set_uv(cornerUVs);
    }
    // A camera that is already assigned is kept; the main camera is only the fallback.
    if (!OrvexEngine::Object::op_Implicit(viewCamera)) viewCamera = OrvexEngine::Camera::get_main();
}

// Returns true when the component has just been switched off, the opposite sense to isSupported.
bool FrustumFogQuad::disableIfUnsupported() {
    if (isSupported()) return false;
    set_enabled(false);
    return true;
}

void FrustumFogQuad::hide() { get_renderer()->set_enabled(false); }

// Needs a renderer with a material and shader assigned, because the shader is asked first. The
// device must also support image effects, render textures and the depth texture format.
bool FrustumFogQuad::isSupported() {
    ORVEX_FRAME();
    return get_renderer()->get_sharedMaterial()->get_shader()->get_isSupported() && OrvexEngine::SystemInfo::get_supportsImageEffects() &&
           OrvexEngine::SystemInfo::get_supportsRenderTextures() &&
           OrvexEngine::SystemInfo::SupportsRenderTextureFormat(ORVEX_FILE_ID::kDepthTextureFormat);
}

void FrustumFogQuad::placeAndFeed() {
    ORVEX_FRAME();
    if (disableIfUnsupported()) {
        set_enabled(false);
        return;
    }
    ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    // A hidden quad needs no placement, so the camera is not read for it.
    if (!renderer->get_enabled()) return;
    // The camera settings are read on every call, so a change of zoom, clip planes or aspect shows
    // at the next draw.
    nearClip = viewCamera->get_nearClipPlane();
    farClip = viewCamera->get_farClipPlane();
    fieldOfView = viewCamera->get_fieldOfView();
    cameraAspect = viewCamera->get_aspect();
    ScriptRef<OrvexEngine::Transform> view = viewCamera->get_transform();
    const FrustumCorners corners = FrustumCornerRays(view, fieldOfView, nearClip, farClip, cameraAspect);

    ScriptRef<OrvexEngine::Transform> quad = get_transform();
    Vector3 position = quad->get_localPosition();
    // The small offset keeps the quad from being cut away by the near plane: with a near plane of
    // 0.3, z becomes 0.3001. Local z equals the distance from the camera only if the quad is a
    // child of the camera and no scale applies. The local x and y are left as they were.
    position.z = nearClip + 0.0001f;
    quad->set_localPosition(position);
    Vector3 size = quad->get_localScale();
    size.x = (corners.toRight * 0.5f).get_magnitude();
    quad->set_localScale(size);
    size = quad->get_localScale();
    // Height goes into z and not y, because the rotation below turns the mesh's z axis upwards.
    size.z = (corners.toTop * 0.5f).get_magnitude();
    quad->set_localScale(size);
    size = quad->get_localScale();
    // The mesh has no extent along y, so this scale does not change its size in view.
    size.y = 1;
    quad->set_localScale(size);
    // The mesh lies in its x-z plane: this turns it to face the camera.
    quad->set_localRotation(OrvexEngine::Quaternion::Euler(270, 0, 0));

    frustumCorners = corners.rays;
    ScriptRef<OrvexEngine::Material> material = renderer->get_sharedMaterial();
    // The values go to the shared material, so everything drawn with that material sees this
    // camera's rays.
    material->SetMatrix("_FrustumCornersWS"_s, frustumCorners);
    const Vector3 eye = view->get_position();
    // The eye position is the start of the corner rays, so it is sent in the same call as they
    // are.
    material->SetVector("_CameraWS"_s, OrvexEngine::Vector4{eye.x, eye.y, eye.z, 0});
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::FrustumFogQuad, SecondaryGame::kSecondaryScriptsImage, "", "FrustumFogQuad") {
    c.field(ORVEX_FIELD(Public, viewCamera)).field(ORVEX_FIELD(Public, quadMesh)).field(ORVEX_FIELD(Public, cornerUVs))
     .field(ORVEX_FIELD(Public, frustumCorners)).field(ORVEX_FIELD(Public, cameraAspect)).field(ORVEX_FIELD(Public, nearClip))
     .field(ORVEX_FIELD(Public, farClip)).field(ORVEX_FIELD(Public, fieldOfView))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, disableIfUnsupported))
     .method(ORVEX_METHOD(Public, hide)).method(ORVEX_METHOD(Public, isSupported)).method(ORVEX_METHOD(Public, placeAndFeed))
     .method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnWillRenderObject));
}
