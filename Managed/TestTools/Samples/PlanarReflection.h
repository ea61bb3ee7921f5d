// A mirror image of the scene for flat reflective surfaces: of its surfaces the visible one
// nearest the main camera is rendered from the mirrored viewpoint, through a hidden mirror camera
// whose near plane is bent onto the surface, into a render texture that its materials receive.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Camera; class Material; class RenderTexture; class Shader; class Texture; class Transform; }

namespace TestTools::Samples {

// The constructor sets only the texture name, the background colour and the clip offset. The
// surface and material arrays must be filled before Start and Update, which read their lengths
// without a null check.
class PlanarReflection final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlanarReflection);
public:
    static constexpr const char* kDefaultTextureName = "_ReflectionTex";
    // Serves twice: as the middle of the mirror object's name and as the tag argument of
    // RenderWithShader.
    static constexpr const char* kMirrorJoin = "ReflectionCamera";

    // Each needs a renderer, which Update asks for visibility, and its up direction must be the
    // normal of the reflecting plane.
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> surfaces;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> materials;
    // Chosen by Update and read by RenderReflection; it keeps its last value while no surface is
    // visible.
    ScriptRef<OrvexEngine::Transform> currentSurface;
    ScriptRef<OrvexEngine::Shader> replacementShader;
    ScriptRef<ScriptString> textureName;
    ScriptRef<OrvexEngine::Camera> reflectionCamera;
    // True for a camera already rendered since the last Clear.
    ScriptRef<System::Dictionary<ScriptRef<OrvexEngine::Camera>, bool>> renderedFor;
    // Textures the materials had at Start, under the same indices.
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>> savedTextures;
    int32_t reflectLayers;
    bool highResolution;
    OrvexEngine::Color backgroundColor;
    // Distance along the normal by which both the reflection plane and the clip plane are shifted
    // off the surface.
    float clipPlaneOffset;
    // The viewer's own position at the last render, before mirroring.
    OrvexEngine::Vector3 lastCameraPosition;

    void ctor();
    void Start();
    void Update();
    void OnDisable();
    // Counts only when CreateTargetTexture next runs; an existing texture keeps its size.
    void EnableHighResolution(bool value) { highResolution = value; }
    void RenderFor(const ScriptRef<OrvexEngine::Camera>& camera);
    void RenderReflection(const ScriptRef<OrvexEngine::Camera>& viewing, const ScriptRef<OrvexEngine::Camera>& mirror);
    ScriptRef<OrvexEngine::Camera> CreateReflectionCamera(const ScriptRef<OrvexEngine::Camera>& viewing);
    void PrepareMirrorCamera(const ScriptRef<OrvexEngine::Camera>& camera);
    static void ResetMirrorCamera(const ScriptRef<OrvexEngine::Camera>& camera);
    ScriptRef<OrvexEngine::RenderTexture> CreateTargetTexture(const ScriptRef<OrvexEngine::Camera>& viewing);
    OrvexEngine::Vector4 CameraSpacePlane(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::Vector3 point,
                                          OrvexEngine::Vector3 normal, float side);
    static OrvexEngine::Matrix4x4 MakeObliqueProjection(OrvexEngine::Matrix4x4 projection, OrvexEngine::Vector4 clipPlane);
    static OrvexEngine::Matrix4x4 MakeReflectionMatrix(OrvexEngine::Vector4 plane);
    static float SignOf(float value);
};

}  // namespace TestTools::Samples
