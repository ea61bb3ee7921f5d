/*
 * Builds the sample level's contents: a cube mesh and its material as shared assets, then the
 * render settings, camera, light and cube that use them. AddGameObject does the repeated work of
 * making an object with its transform and one component; it moves the caller's path ID on by
 * reference, so the order of the calls decides the numbering. Any object that can't be made or
 * placed ends the build of the scene with false.
 */
#include "Tools/DataBuilder/SampleScene.h"

#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/CubeMesh.h"

namespace { namespace ORVEX_FILE_ID {

// Negated, this is also the view direction, so the camera looks at the origin, where the cube
// stands, wherever it is moved.
const Vector3f kCameraPosition(0.0f, 2.5f, -5.0f);
// The light falls from above, a little from the left and behind the camera, so the top, the left
// and the right face each get their own shade.
const Vector3f kSunDirection(0.2f, -1.0f, 0.5f);
const ColorRGBAf kAmbientColor(0.15f, 0.15f, 0.18f, 1.0f);
const ColorRGBAf kCubeColor(1.0f, 0.55f, 0.2f, 1.0f);

// World up fixes the roll, so the direction must not run straight up or down. It need not have
// unit length at the call: the camera passes (0, -2.5, 5).
Quaternionf LookAlong(const Vector3f& direction) {
    Quaternionf rotation;
    LookRotation(direction, Vector3f(0, 1, 0), rotation);
    return rotation;
}

// An active game object with its transform and one more component, on three path IDs.
template <class T>
T* AddGameObject(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int& pathID, const char* name,
                 int classID, const Vector3f& position, const Quaternionf& rotation) {
    // `classID` must name the class T, as nothing here checks that the two agree.
    GameObject* gameObject = objects.Make<GameObject>(kClassGameObject);
    Transform* transform = objects.Make<Transform>(kClassTransform);
    T* component = objects.Make<T>(classID);
    if (gameObject == nullptr || transform == nullptr || component == nullptr) return nullptr;
    gameObject->SetName(name);
    gameObject->AddComponentNoNotify(transform);
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    gameObject->SetActive(true);
    gameObject->AddComponentNoNotify(component);
    // The IDs run game object, transform, component: from 2 on they are 2, 3 and 4, and the next
    // object starts at 5.
    const bool placed = table.Assign(*gameObject, file, pathID) && table.Assign(*transform, file, pathID + 1) &&
                        table.Assign(*component, file, pathID + 2);
    // Moves on even when placing failed; the callers stop at the null result, so the gap doesn't
    // matter to them.
    pathID += 3;
    return placed ? component : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

SampleSceneAssets MakeSampleSceneAssets(BuildObjects& objects, Shader& diffuse) {
    using namespace ORVEX_FILE_ID;
    SampleSceneAssets assets;
    assets.cube = MakeCubeMesh(objects, "SampleCube", 1.0f);
    assets.material = objects.Make<Material>(kClassMaterial);
    // Returns what there is, perhaps with a cube but no material; AddSampleScene checks both
    // members before it places anything.
    if (assets.material == nullptr) return assets;
    assets.material->SetName("SampleCube");
    assets.material->SetShader(&diffuse);
    // The builder compiles no shaders, so the colour goes straight to the saved values.
    assets.material->GetSavedProperties().m_Colors[Quillet::FastPropertyName("_Color").index] = kCubeColor;
    return assets;
}

// Takes eleven IDs. From 10 on, the settings get 10, the camera 11 to 13, the light 14 to 16, the
// cube 17 to 19 and its mesh filter 20. `pathID` is a copy, so the caller must step past them
// itself.
bool AddSampleScene(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID,
                    const SampleSceneAssets& assets, float cubeTurnDegrees) {
    using namespace ORVEX_FILE_ID;
    RenderSettings* settings = objects.Make<RenderSettings>(kClassRenderSettings);
    if (settings == nullptr || assets.cube == nullptr || assets.material == nullptr) return false;
    settings->SetAmbientLight(kAmbientColor);
    if (!table.Assign(*settings, file, pathID++)) return false;

    // Looking along (0, -2.5, 5) tilts the camera about 27 degrees downwards.
    Camera* camera = AddGameObject<Camera>(objects, table, file, pathID, "Main Camera", kClassCamera, kCameraPosition,
                                           LookAlong(-kCameraPosition));
    if (camera == nullptr) return false;
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kSampleBackgroundColor);

    // A directional light shines the same everywhere, so only its rotation counts and it can sit
    // at the origin.
    Light* sun = AddGameObject<Light>(objects, table, file, pathID, "Directional Light", kClassLight, Vector3f(),
                                      LookAlong(kSunDirection));
    if (sun == nullptr) return false;
    sun->SetType(kLightDirectional);

    // The turn is given in degrees and needed in radians: 90 becomes about 1.571.
    MeshRenderer* renderer = AddGameObject<MeshRenderer>(objects, table, file, pathID, "Cube", kClassMeshRenderer, Vector3f(),
                                                         AxisAngleToQuaternion(Vector3f(0, 1, 0), cubeTurnDegrees * kPI / 180.0f));
    // The cube needs a second component beside its renderer, more than AddGameObject handles, so
    // the filter is made, attached and placed by hand.
    MeshFilter* filter = objects.Make<MeshFilter>(kClassMeshFilter);
    if (renderer == nullptr || filter == nullptr) return false;
    filter->SetSharedMesh(PPtr<Mesh>(assets.cube));
    renderer->GetGameObject().AddComponentNoNotify(filter);
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(assets.material), 0);
    return table.Assign(*filter, file, pathID);
}
