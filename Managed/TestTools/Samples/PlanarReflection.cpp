/*
 * Draws the scene as seen in a flat surface and hands the picture to a set of materials. Update
 * picks the surface and passes the main camera to RenderFor, which makes the mirror camera and its
 * texture when they are needed and then calls RenderReflection. There the viewer's matrices are
 * reflected in the plane of currentSurface, so that field has to be set before any render. Start
 * keeps the materials' earlier textures by index, and OnDisable puts them back.
 */
#include "Managed/TestTools/Samples/PlanarReflection.h"

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// Share of the viewing camera's width and height: 1920 x 1080 gives a 1440 x 810 texture at this
// scale and 960 x 540 at the low one.
constexpr float kHighScale = 0.75f;
constexpr float kLowScale = 0.5f;
constexpr int32_t kDepthBits = 24;
constexpr const char* kCreatedText = "PlanarReflection: made the mirror camera ";

// Negates the pitch and keeps yaw and roll, so (30, 45, 0) becomes (-30, 45, 0): a view tilted
// down at a level surface turns into one tilted up.
Vector3 MirroredAngles(Vector3 angles) { return Vector3{-angles.x, angles.y, angles.z}; }

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools::Samples {

using OrvexEngine::Camera;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

void PlanarReflection::ctor() {
    textureName = ScriptString::FromUtf8(kDefaultTextureName);
    backgroundColor = OrvexEngine::Color(0, 0, 0, 1);
    clipPlaneOffset = 0.07f;
}

void PlanarReflection::Start() {
    // One slot per material at the same index, filled before RenderFor replaces the textures.
    // OnDisable relies on that pairing, so the materials must keep their order and number.
    savedTextures = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(materials->GetLength());
    for (int32_t i = 0; i < materials->GetLength(); ++i) savedTextures->Set(i, materials->Get(i)->GetTexture(textureName));
    if (!OrvexEngine::SystemInfo::get_supportsRenderTextures()) set_enabled(false);
}

void PlanarReflection::OnDisable() {
    // Null until Start has run, when there is nothing to restore from.
    if (!savedTextures) return;
    for (int32_t i = 0; i < materials->GetLength(); ++i) materials->Get(i)->SetTexture(textureName, savedTextures->Get(i));
}

void PlanarReflection::Update() {
    const ScriptRef<Camera> main = Camera::get_main();
    const Vector3 viewer = main->get_transform()->get_position();
    ScriptRef<OrvexEngine::Transform> nearest;
    float nearestDistance = 0;
    for (int32_t i = 0; i < surfaces->GetLength(); ++i) {
        const ScriptRef<OrvexEngine::Transform> surface = surfaces->Get(i);
        if (!surface->get_renderer()->get_isVisible()) continue;
        // Squared distances give the same order as real ones without a square root: 3 and 4 units
        // compare as 9 and 16.
        const float distance = (surface->get_position() - viewer).get_sqrMagnitude();
        // The null test admits the first visible surface whatever its distance; between equal
        // distances the earlier one stays.
        if (!nearest || distance < nearestDistance) {
            nearest = surface;
            nearestDistance = distance;
        }
    }
    // With no surface visible nothing is rendered, and currentSurface and the mirror texture stay
    // as they were.
    if (!nearest) return;
    currentSurface = nearest;
    RenderFor(main);
    // Lets the next Update render for this camera again. RenderFor has created the dictionary by
    // now, even on the first frame.
    renderedFor->Clear();
}

// Renders at most once per camera until renderedFor is cleared. A new camera is entered as false
// and turns true only after its render, so an exception on the way leaves it open for another try.
void PlanarReflection::RenderFor(const ScriptRef<Camera>& camera) {
    if (!renderedFor) renderedFor = New<System::Dictionary<ScriptRef<Camera>, bool>>();
    bool rendered = false;
    if (!renderedFor->TryGetValue(camera, rendered)) renderedFor->set_Item(camera, false);
    if (rendered) return;
    // Runs at first use and again if the mirror camera has been destroyed. The materials are given
    // the texture only here, since later renders draw into the same one.
    if (!OrvexEngine::IsLiveReference(reflectionCamera)) {
        reflectionCamera = CreateReflectionCamera(camera);
        for (int32_t i = 0; i < materials->GetLength(); ++i) materials->Get(i)->SetTexture(textureName, reflectionCamera->get_targetTexture());
    }
    RenderReflection(camera, reflectionCamera);
    renderedFor->set_Item(camera, true);
}

// Finds or makes the object that carries the mirror camera. Its name is built from both objects:
// "Water" seen by "Main" gives "WaterReflectionCameraMain". An object already bearing that name is
// reused with its camera and texture, so equal names share one mirror.
ScriptRef<Camera> PlanarReflection::CreateReflectionCamera(const ScriptRef<Camera>& viewing) {
    const ScriptRef<ScriptString> name =
        ScriptString::FromUtf8(ToUtf8(get_gameObject()->get_name()) + kMirrorJoin + ToUtf8(viewing->get_name()));
    OrvexEngine::Debug::Log(ScriptString::FromUtf8(ORVEX_FILE_ID::kCreatedText + ToUtf8(name)));
    ScriptRef<OrvexEngine::GameObject> holder = OrvexEngine::GameObject::Find(name);
    if (!OrvexEngine::IsLiveReference(holder)) holder = New<OrvexEngine::GameObject>(name);
    ScriptRef<Camera> camera = holder->GetComponent<Camera>();
    if (!OrvexEngine::IsLiveReference(camera)) camera = holder->AddComponent<Camera>();
    camera->set_backgroundColor(backgroundColor);
    camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
    PrepareMirrorCamera(camera);
    // A live texture is kept, so its size and format remain those of the moment it was created.
    if (!OrvexEngine::IsLiveReference(camera->get_targetTexture())) camera->set_targetTexture(CreateTargetTexture(viewing));
    return camera;
}

// The camera is disabled because RenderReflection triggers its renders explicitly. The culling
// mask is copied only here, so a later change of reflectLayers does not reach an existing mirror.
void PlanarReflection::PrepareMirrorCamera(const ScriptRef<Camera>& camera) {
    camera->set_backgroundColor(OrvexEngine::Color(0, 0, 0, 1));
    camera->set_enabled(false);
    camera->set_cullingMask(reflectLayers);
}

void PlanarReflection::ResetMirrorCamera(const ScriptRef<Camera>& camera) {
    camera->set_depthTextureMode(OrvexEngine::DepthTextureMode::None);
    camera->set_backgroundColor(OrvexEngine::Color(0, 0, 0, 1));
    camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
    camera->set_renderingPath(OrvexEngine::RenderingPath::Forward);
}

ScriptRef<OrvexEngine::RenderTexture> PlanarReflection::CreateTargetTexture(const ScriptRef<Camera>& viewing) {
    using namespace ORVEX_FILE_ID;
    // Prefers the format with 16 bits per pixel, which saves memory, and falls back to the default
    // one where it is not supported.
    const OrvexEngine::RenderTextureFormat format = OrvexEngine::SystemInfo::SupportsRenderTextureFormat(int32_t(OrvexEngine::RenderTextureFormat::RGB565))
                                                        ? OrvexEngine::RenderTextureFormat::RGB565
                                                        : OrvexEngine::RenderTextureFormat::Default;
    const float scale = highResolution ? kHighScale : kLowScale;
    // Sizes are rounded down to whole pixels: a width of 1366 at 0.75 is 1024.5 and becomes 1024.
    ScriptRef<OrvexEngine::RenderTexture> texture =
        New<OrvexEngine::RenderTexture>(int32_t(std::floor(viewing->get_pixelWidth() * scale)),
                                        int32_t(std::floor(viewing->get_pixelHeight() * scale)), kDepthBits, format);
    texture->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    return texture;
}

void PlanarReflection::RenderReflection(const ScriptRef<Camera>& viewing, const ScriptRef<Camera>& mirror) {
    using namespace ORVEX_FILE_ID;
    if (!OrvexEngine::IsLiveReference(mirror)) return;
    ResetMirrorCamera(mirror);
    // Has to follow ResetMirrorCamera, which has just set the background to black.
    mirror->set_backgroundColor(backgroundColor);
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled in place of the back faces. It is switched back after the render so that ordinary
    // drawing is not affected.
    OrvexEngine::GL::SetRevertBackfacing(true);
    const ScriptRef<OrvexEngine::Transform> view = viewing->get_transform(), held = mirror->get_transform();
    held->set_eulerAngles(MirroredAngles(view->get_eulerAngles()));
    held->set_position(view->get_position());
    const Vector3 point = currentSurface->get_position(), normal = currentSurface->get_up();
    // Plane equation n.x + d = 0, raised by the offset along the normal. A level surface at height
    // 1 with offset 0.07 gives d = -1.07.
    const float d = -Vector3::Dot(normal, point) - clipPlaneOffset;
    const Matrix4x4 reflection = MakeReflectionMatrix(Vector4{normal.x, normal.y, normal.z, d});
    lastCameraPosition = view->get_position();
    const Vector3 mirrored = reflection.MultiplyPoint(lastCameraPosition);
    // World points are reflected first and then seen through the viewer's own camera matrix.
    // CameraSpacePlane reads this matrix back from the mirror, so it must be set before the next
    // step.
    mirror->set_worldToCameraMatrix(viewing->get_worldToCameraMatrix() * reflection);
    const Vector4 clip = CameraSpacePlane(mirror, point, normal, 1.0f);
    // With the near plane on the surface, things behind it are cut away and cannot show up in the
    // reflection.
    mirror->set_projectionMatrix(MakeObliqueProjection(viewing->get_projectionMatrix(), clip));
    // The transform ends at the viewer's mirror image; the two matrices set above come from the
    // viewer's camera, not from this transform.
    held->set_position(mirrored);
    held->set_eulerAngles(MirroredAngles(view->get_eulerAngles()));
    mirror->RenderWithShader(replacementShader, ScriptString::FromUtf8(kMirrorJoin));
    OrvexEngine::GL::SetRevertBackfacing(false);
}

// Gives the surface plane in camera space as (normal, -point.normal), with the same offset as the
// reflection plane. With an identity matrix, point (0, -1, 0), normal (0, 1, 0), offset 0.07 and
// side 1 the result is (0, 1, 0, 0.93). A side of -1 turns the plane round.
Vector4 PlanarReflection::CameraSpacePlane(const ScriptRef<Camera>& camera, Vector3 point, Vector3 normal, float side) {
    const Vector3 onPlane = point + normal * clipPlaneOffset;
    const Matrix4x4 toCamera = camera->get_worldToCameraMatrix();
    const Vector3 cameraPoint = toCamera.MultiplyPoint(onPlane);
    const Vector3 cameraNormal = toCamera.MultiplyVector(normal).get_normalized() * side;
    return Vector4{cameraNormal.x, cameraNormal.y, cameraNormal.z, -Vector3::Dot(cameraPoint, cameraNormal)};
}

// The near plane moved onto the clip plane (the oblique near-plane method).
Matrix4x4 PlanarReflection::MakeObliqueProjection(Matrix4x4 projection, Vector4 clipPlane) {
    // Camera-space position of the far corner of the view volume on the side the plane's normal
    // points to.
    const Vector4 corner = projection.get_inverse() * Vector4{SignOf(clipPlane.x), SignOf(clipPlane.y), 1.0f, 1.0f};
    // Scales the plane so that the new far plane still passes through that corner. The plane
    // itself must not contain the corner, or the divisor is 0.
    const float scale = 2.0f / Vector4::Dot(clipPlane, corner);
    const Vector4 scaled{clipPlane.x * scale, clipPlane.y * scale, clipPlane.z * scale, clipPlane.w * scale};
    // Indices run down the columns, so 2, 6, 10 and 14 are the third row and 3, 7, 11 and 15 the
    // fourth. The near plane is the sum of both rows, hence third = scaled plane - fourth.
    projection.set_Item(2, scaled.x - projection.get_Item(3));
    projection.set_Item(6, scaled.y - projection.get_Item(7));
    projection.set_Item(10, scaled.z - projection.get_Item(11));
    projection.set_Item(14, scaled.w - projection.get_Item(15));
    return projection;
}

// Householder reflection for a plane (normal, d); the normal must have length 1. For (0, 1, 0,
// -1.07), m11 is -1 and m13 is 2.14, so a viewer at height 5 lands at -5 + 2.14 = -2.86, as far
// below 1.07 as it was above.
Matrix4x4 PlanarReflection::MakeReflectionMatrix(Vector4 plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    Matrix4x4 m{};
    m.m00 = 1 - 2 * a * a; m.m01 = -2 * a * b;    m.m02 = -2 * a * c;    m.m03 = -2 * d * a;
    m.m10 = -2 * b * a;    m.m11 = 1 - 2 * b * b; m.m12 = -2 * b * c;    m.m13 = -2 * d * b;
    m.m20 = -2 * c * a;    m.m21 = -2 * c * b;    m.m22 = 1 - 2 * c * c; m.m23 = -2 * d * c;
    m.m33 = 1;
    return m;
}

// Zero stays 0, which places the corner of MakeObliqueProjection midway along an edge when the
// plane does not lean to either side.
float PlanarReflection::SignOf(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

}  // namespace TestTools::Samples

// The access given here is separate from the C++ one: currentSurface is registered as private
// though the class declares it public. Parameter names follow the order of the signatures.
ORVEX_REGISTER(TestTools::Samples::PlanarReflection, TestTools::kTestToolsImage, "", "PlanarReflection") {
    c.field(ORVEX_FIELD(Public, surfaces)).field(ORVEX_FIELD(Public, materials)).field(ORVEX_FIELD(Private, currentSurface))
     .field(ORVEX_FIELD(Public, replacementShader)).field(ORVEX_FIELD(Public, textureName)).field(ORVEX_FIELD(Private, reflectionCamera))
     .field(ORVEX_FIELD(Private, renderedFor)).field(ORVEX_FIELD(Private, savedTextures)).field(ORVEX_FIELD(Public, reflectLayers))
     .field(ORVEX_FIELD(Public, highResolution)).field(ORVEX_FIELD(Public, backgroundColor)).field(ORVEX_FIELD(Public, clipPlaneOffset))
     .field(ORVEX_FIELD(Private, lastCameraPosition))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, EnableHighResolution), {"value"})
     .method(ORVEX_METHOD(Public, RenderFor), {"camera"}).method(ORVEX_METHOD(Public, RenderReflection), {"viewing", "mirror"})
     .method(ORVEX_METHOD(Public, CreateReflectionCamera), {"viewing"}).method(ORVEX_METHOD(Public, PrepareMirrorCamera), {"camera"})
     .method(ORVEX_STATIC_METHOD(Public, ResetMirrorCamera), {"camera"}).method(ORVEX_METHOD(Public, CreateTargetTexture), {"viewing"})
     .method(ORVEX_METHOD(Public, CameraSpacePlane), {"camera", "point", "normal", "side"})
     .method(ORVEX_STATIC_METHOD(Public, MakeObliqueProjection), {"projection", "clipPlane"})
     .method(ORVEX_STATIC_METHOD(Public, MakeReflectionMatrix), {"plane"}).method(ORVEX_STATIC_METHOD(Public, SignOf), {"value"});
}
