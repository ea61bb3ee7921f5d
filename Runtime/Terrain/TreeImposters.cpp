/*
 * Draws tree prototypes into slots of one shared texture through a private orthographic camera.
 * The constructor lays out the slots from the prototypes' aspects and creates the texture and
 * camera, so the slot list stays as it was at that moment. UpdateImposters then compares the
 * viewing camera's pitch and yaw with those of the last rendering and, after a large enough turn,
 * clears the texture and has RenderImposter fill the slots one by one. The remembered pitch also
 * feeds the angle factors. Rendering borrows the global active target and current camera, which
 * must be put back before returning.
 */
#include "Runtime/Terrain/TreeImposters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/ImmediateMeshDrawing.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/TerrainObjects.h"
#include "Runtime/Terrain/TreeCatalog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265358979f;
constexpr float kTurnThreshold = 0.0017453292f;  // 0.1 degree
constexpr int kImposterTextureHideFlags = 4;
// The renders set up the camera's matrices and target only. They run inside another camera's
// culling of the terrains: a script called there could destroy a terrain or that camera under it.
constexpr int kRenderNowFlags = kRenderFlagSetTarget | kRenderFlagDontRestoreState | kRenderFlagNoScriptCalls;

bool LinearColorSpace() { return GetActiveColorSpace() == 1; }

// Into (-pi, pi].
float WrapAngle(float d) {
    // The floor brings any difference into one positive turn first, so angles on either side of a
    // full turn compare as close: yaw 6.283 followed by 0.0005 differs by -6.2825, which becomes
    // about 0.0007 and stays under the threshold.
    d -= 2.0f * kPi * std::floor(d / (2.0f * kPi));
    return d > kPi ? d - 2.0f * kPi : d;
}

}}  // namespace ::ORVEX_FILE_ID

// Sums 256 pixels times the aspect (capped at 1) plus one spare pixel per prototype, then rounds
// to a power of two. Aspects 1 and 0.5 give 257 + 129 = 386, which is 130 above 256 but 126 below
// 512, so the width is 512. An empty list gives 0 and no rectangles.
int TreeImposters::LayOut(const std::vector<float>& aspects, std::vector<Rectf>& rectangles) {
    float sum = 0.0f;
    for (float aspect : aspects) sum += float(kSlotHeight) * std::min(aspect, 1.0f) + 1.0f;
    const int wanted = int(sum + 0.5f);
    const int power = wanted <= 1 ? wanted : int(std::bit_ceil(unsigned(wanted)));
    int width = wanted - power / 2 < power - wanted ? power / 2 : power;
    width = std::min(width, kMaximumWidth);
    rectangles.assign(aspects.size(), Rectf());
    if (width <= 0) return 0;
    const float texel = 1.0f / float(width);
    float start = 0.0f;
    for (size_t i = 0; i < aspects.size(); ++i) {
        // Shares are fractions of the unrounded sum, so the slots scale with whatever width was
        // chosen, including the capped one.
        const float share = float(kSlotHeight) * std::min(aspects[i], 1.0f) / sum;
        // One texel is left free at both sides of a slot, which keeps neighbouring pictures from
        // touching.
        rectangles[i] = Rectf(start + texel, 0.0f, share - 2.0f * texel, 1.0f);
        start += share;
    }
    return width;
}

// Takes radians and maps angles above 90 degrees to negative ones, so 350 becomes -10. The first
// factor is one minus the cosine of the pitch; the second stays at 0.1 below 40 degrees, then
// follows a smooth step up to 1 at 90. At 65 degrees h is 0.5 and the second factor 0.5.
ImposterAngleFactors TreeImposters::ComputeAngleFactors(float pitch) {
    using namespace ORVEX_FILE_ID;
    float degrees = pitch * 0.5f / kPi * 360.0f;
    if (degrees > 90.0f) degrees -= 360.0f;
    const float a = 1.0f - std::cos(degrees * 2.0f * kPi / 360.0f);
    const float magnitude = std::fabs(degrees);
    if (magnitude < 40.0f) return {a, 0.1f};
    const float h = std::clamp((magnitude - 40.0f) / 50.0f, 0.0f, 1.0f);
    return {a, std::max(0.1f, 3.0f * h * h - 2.0f * h * h * h)};
}

// The infinite last angles fail the finite test in UpdateImposters, so the first update renders.
// With render textures available but no prototypes, the object counts as enabled yet has neither
// texture nor camera.
TreeImposters::TreeImposters(TreeCatalog& catalog)
    : m_Catalog(catalog),
      m_LastPitch(std::numeric_limits<float>::infinity()),
      m_LastYaw(std::numeric_limits<float>::infinity()) {
    using namespace ORVEX_FILE_ID;
    if (!RenderTexture::IsEnabled()) return;
    m_Enabled = true;
    std::vector<float> aspects;
    for (const TreeRenderPrototype& prototype : m_Catalog.GetRenderPrototypes()) aspects.push_back(prototype.aspect);
    // Without prototypes there is nothing to picture, and no texture to make.
    const int width = LayOut(aspects, m_Rectangles);
    if (width <= 0) return;
    RenderTexture* texture = CreateImposterTexture(width, kSlotHeight);
    m_Texture = texture;
    m_TextureLinear = LinearColorSpace();
    GameObject* holder = CreateGameObjectWithHideFlags("Imposter Camera", true, kTerrainHideFlags, "Camera",
                                                       nullptr);
    Camera* camera = static_cast<Camera*>(holder->QueryComponentDerived(kClassCamera));
    m_Camera = camera;
    camera->SetTargetTexture(texture);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(ColorRGBAf(0.2f, 0.2f, 0.2f, 0.0f));
    camera->SetOrthographic(true);
    // With an empty culling mask the camera draws no scene objects itself; RenderImposter issues
    // the tree meshes by hand.
    camera->SetCullingMask(0);
    camera->SetEnabled(false);
}

TreeImposters::~TreeImposters() {
    // The whole holder object goes, not just its camera component, and it goes before the texture
    // the camera targets.
    if (Camera* camera = m_Camera) DestroyObjectHighLevel(camera->GetGameObjectPtr());
    DestroyTerrainObject(m_Texture.Get());
}

RenderTexture* TreeImposters::GetTexture() const { return m_Texture; }

Camera* TreeImposters::GetCamera() const { return m_Camera; }

RenderTexture* TreeImposters::CreateImposterTexture(int width, int height) {
    using namespace ORVEX_FILE_ID;
    RenderTexture* texture = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->SetHideFlags(kImposterTextureHideFlags);
    texture->SetWidth(width);
    texture->SetHeight(height);
    texture->SetColorFormat(0);
    texture->SetDepthFormat(1);
    texture->SetSRGBReadWrite(LinearColorSpace());
    texture->SetName("Tree Imposter Texture");
    texture->SetMipMap(true);
    texture->SetMipMapBias(-1.0f);
    // Size, formats and mip settings are all assigned before the load is finished.
    texture->FinishLoad(kAwakeFromInstantiate);
    return texture;
}

bool TreeImposters::UpdateImposters(const Camera& camera) {
    using namespace ORVEX_FILE_ID;
    RenderTexture* target = m_Texture;
    Camera* imposterCamera = m_Camera;
    if (target == nullptr || imposterCamera == nullptr) return false;
    bool replaced = false;
    // Against the colour space the texture was made for: a device without sRGB render targets
    // never gives it sRGB, and comparing the texture's own setting would make a new one every frame.
    if (m_TextureLinear != LinearColorSpace()) {
        RenderTexture* texture = CreateImposterTexture(target->GetDataWidth(), target->GetDataHeight());
        // The camera is pointed at the new texture before the old one is destroyed, so it never
        // targets a destroyed object.
        imposterCamera->SetTargetTexture(texture);
        DestroyTerrainObject(target);
        m_Texture = target = texture;
        m_TextureLinear = LinearColorSpace();
        replaced = true;
    }
    Vector3f euler;
    Transform* viewer = camera.GetGameObjectPtr() != nullptr ? camera.GetGameObjectPtr()->GetTransformPtr() : nullptr;
    QuaternionToEuler(viewer != nullptr ? viewer->GetRotation() : Quaternionf(), euler);
    const float pitch = euler.x, yaw = euler.y;
    // The last angles change only when a rendering happens, so a slow turn adds up until it passes
    // the threshold. A texture that is not created is drawn again even if the camera stood still.
    if (target->IsCreated() && std::isfinite(m_LastPitch) && std::isfinite(m_LastYaw) &&
        std::fabs(WrapAngle(pitch - m_LastPitch)) < kTurnThreshold &&
        std::fabs(WrapAngle(yaw - m_LastYaw)) < kTurnThreshold)
        return replaced;
    m_LastPitch = pitch;
    m_LastYaw = yaw;
    Transform& transform = *imposterCamera->GetGameObject().GetTransformPtr();
    Quaternionf rotation;
    // Roll is left out: the pictures stay upright, and a camera that merely rolls causes no new
    // rendering.
    EulerToQuaternion(Vector3f(pitch, yaw, 0.0f), rotation);
    transform.SetRotation(rotation);
    // Read after the rotation is set but before RenderImposter moves the camera from slot to slot.
    m_ViewMatrix = imposterCamera->GetWorldToCameraMatrix();

    // The imposter camera renders inside another camera's culling: that camera and its target
    // come back afterwards.
    RenderTexture* active = RenderTexture::GetActive();
    Camera* current = GetRenderManager().GetCurrentCamera();
    imposterCamera->SetNormalizedViewportRect(Rectf(0, 0, 1, 1));
    // This first pass clears the full texture; the slots are then drawn without clearing, so they
    // cannot erase one another.
    imposterCamera->SetClearFlags(kClearSolidColor);
    imposterCamera->StandaloneRender(kRenderNowFlags, nullptr, -1, true);
    const std::vector<TreeRenderPrototype>& prototypes = m_Catalog.GetRenderPrototypes();
    // Both bounds matter because the prototype list may have changed length since the rectangles
    // were laid out.
    for (size_t i = 0; i < prototypes.size() && i < m_Rectangles.size(); ++i)
        RenderImposter(*imposterCamera, m_Rectangles[i], prototypes[i]);
    RenderTexture::SetActive(active);
    GetRenderManager().SetCurrentCamera(current);
    // Making the camera current again does not undo the matrices set by the imposter renders, so
    // its setup is run once more.
    if (current != nullptr) current->SetupRender(0);
    return replaced;
}

void TreeImposters::RenderImposter(Camera& imposterCamera, const Rectf& rect, const TreeRenderPrototype& prototype) {
    using namespace ORVEX_FILE_ID;
    Mesh* mesh = prototype.mesh;
    if (prototype.billboardMaterials.empty() || mesh == nullptr) return;
    Transform& transform = *imposterCamera.GetGameObject().GetTransformPtr();
    const Vector3f forward = RotateVectorByQuat(transform.GetRotation(), Vector3f(0, 0, 1));
    // The camera looks at the middle of the tree's height and backs away along its view direction.
    // A tree of height 10 and width 4 is viewed from 28 units away.
    const Vector3f centre(0.0f, prototype.top - prototype.height * 0.5f, 0.0f);
    transform.SetPosition(centre - forward * (2.0f * (prototype.height + prototype.width)));
    imposterCamera.SetClearFlags(kClearNothing);
    imposterCamera.SetNormalizedViewportRect(rect);
    imposterCamera.SetAspect(std::min(prototype.aspect, 1.0f));
    // The orthographic size is half the visible height, so the larger dimension decides: height 10
    // and width 4 give 5.
    imposterCamera.SetOrthographicSize(std::max(prototype.height, prototype.width) * 0.5f);
    imposterCamera.StandaloneRender(kRenderNowFlags, nullptr, -1, true);
    static const Quillet::FastPropertyName color("_Color"), halfOverCutoff("_HalfOverCutoff"),
        bendTree("_TerrainEngineBendTree");
    const Matrix4x4f identity;
    for (size_t k = 0; k < prototype.billboardMaterials.size(); ++k) {
        Material* material = prototype.billboardMaterials[k];
        if (material == nullptr) continue;
        material->SetColor(color.index, prototype.materialColors[k]);
        material->SetFloat(halfOverCutoff.index, prototype.inverseAlphaCutoff[k]);
        // An identity bend matrix draws the tree unbent.
        material->SetMatrix(bendTree.index, identity.m_Data);
        const Shader* shader = material->GetShader();
        const int subShader = shader != nullptr ? shader->GetActiveSubShaderIndex() : 0;
        for (int pass = 0; pass < material->GetPassCount(); ++pass) {
            const ChannelBindingSet* channels = material->SetPass(pass, subShader);
            if (channels == nullptr) continue;
            // The material's index is also the submesh index, so the materials must stay in
            // submesh order.
            DrawMeshNowAtPose(*channels, *mesh, Vector3f(0, 0, 0), Quaternionf(), int(k));
        }
    }
}
