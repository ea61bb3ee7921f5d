/*
 * Renders the shadow map of one light and chooses the shader keywords that match it.
 * RenderLightShadowMap drives the work: it sets up the splits, picks a size that fits in memory,
 * takes a texture from the pool, gathers the casters and hands them to the point, spot or
 * directional path. Each path loads a light view and projection on the device before
 * DrawShadowCasters, which reads them back from there. World-to-shadow matrices go out through the
 * caller's array and split data through the setup. A null result means that there is no map, and a
 * texture already taken has then gone back to the pool.
 */
#include "Runtime/Camera/Shadows/ShadowMaps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// The shadow keywords' indices and the projection parameters' property, looked up once.
struct ShadowKeywordTable {
    int off = ShaderKeywords::Create("SHADOWS_OFF");
    int depth = ShaderKeywords::Create("SHADOWS_DEPTH");
    int screen = ShaderKeywords::Create("SHADOWS_SCREEN");
    int cube = ShaderKeywords::Create("SHADOWS_CUBE");
    int soft = ShaderKeywords::Create("SHADOWS_SOFT");
    int splitSpheres = ShaderKeywords::Create("SHADOWS_SPLIT_SPHERES");
    int native = ShaderKeywords::Create("SHADOWS_NATIVE");
    int projectionParams = Quillet::FastPropertyName("_ShadowProjectionParams").index;
};

const ShadowKeywordTable& Keywords() {
    // Built on the first call, so the keywords are created when shadows are first needed and not
    // while the library loads.
    static const ShadowKeywordTable table;
    return table;
}

void SetKeyword(int index, bool on) {
    if (on) g_ShaderKeywords.Enable(index);
    else g_ShaderKeywords.Disable(index);
}

const QualitySetting* CurrentQuality() {
    const QualitySettings* quality = GetQualitySettingsPtr();
    return quality != nullptr ? &quality->GetCurrent() : nullptr;
}

// The value 0, used also without quality settings, is the close fit and 1 is the stable fit;
// FitDirectionalSplit boxes the whole slice for any other value.
int ShadowProjection() {
    const QualitySetting* quality = CurrentQuality();
    return quality != nullptr ? quality->shadowProjection : 0;
}

// The texture scale-bias matrix: clip space -1..1 to texture space 0..1.
Matrix4x4f TextureScaleBias() {
    Matrix4x4f t;
    t.SetIdentity();
    // The offset sits in the last column and so is multiplied by w, which keeps it right for
    // perspective: (0.5x + 0.5w) / w maps -1 to 0 and 1 to 1.
    for (int i = 0; i < 3; ++i) {
        t.Get(i, i) = 0.5f;
        t.Get(i, 3) = 0.5f;
    }
    return t;
}

void ClearShadowTarget() {
    // Depth 1 is the far end of the range, so texels that no caster covers hold the farthest
    // value. White does the same for the point light's colour texture.
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    GetGfxDevice().Clear(kGfxClearAll, white, 1.0f, 0);
}

void SetProjectionParams(float nearPlane, float farPlane) {
    Quillet::g_GlobalProperties->SetVector(Keywords().projectionParams, Vector4f(0.0f, nearPlane, farPlane, 0.0f));
}

void LoadLightView(const Matrix4x4f& projection, const Matrix4x4f& view) {
    GfxDevice& device = GetGfxDevice();
    device.SetProjectionMatrix(projection);
    device.SetViewMatrix(view.m_Data);
}

int RenderTextureSizeKB(int width, int height, const void* context) {
    // The context is two ints, the format and then the dimension, in the order
    // RenderLightShadowMap stores them. The result is in kilobytes, like the budget it is compared
    // with.
    const int* formatAndDimension = static_cast<const int*>(context);
    return RenderTexture::ComputeMemorySize(width, height, 1, formatAndDimension[0], kRTDepth16, formatAndDimension[1],
                                            false, 1) /
           1024;
}

// ToWorld undoes ToLight only while the three axes are perpendicular and of unit length.
struct LightAxes {
    Vector3f right, up, forward;
    Vector3f ToLight(const Vector3f& p) const { return Vector3f(Dot(p, right), Dot(p, up), Dot(p, forward)); }
    Vector3f ToWorld(const Vector3f& p) const { return right * p.x + up * p.y + forward * p.z; }
};

// The camera frustum's four corner lines, each as a point and a step per unit of view depth.
struct FrustumEdges {
    Vector3f origin[4], step[4];
};

FrustumEdges GetFrustumEdges(const CameraShadowSetup& setup) {
    FrustumEdges edges;
    // Corners come out as (-1, -1), (-1, 1), (1, -1), (1, 1). The edge and face tables in
    // ClipSliceToBox depend on this order.
    int i = 0;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            auto corner = [&](float z) {
                float out[4];
                for (int r = 0; r < 4; ++r)
                    out[r] = setup.clipToWorld.Get(r, 0) * x + setup.clipToWorld.Get(r, 1) * y +
                             setup.clipToWorld.Get(r, 2) * z + setup.clipToWorld.Get(r, 3);
                // Guards the division; a w of zero leaves the point undivided.
                const float w = out[3] != 0.0f ? out[3] : 1.0f;
                return Vector3f(out[0] / w, out[1] / w, out[2] / w);
            };
            const Vector3f nearCorner = corner(-1.0f), farCorner = corner(1.0f);
            // Depth is measured along the view axis and not along the corner line, so one depth
            // value cuts all four lines in the same plane.
            const float nearDepth = Dot(nearCorner - setup.eyePosition, setup.viewDirection);
            const float farDepth = Dot(farCorner - setup.eyePosition, setup.viewDirection);
            const float span = farDepth - nearDepth;
            edges.step[i] = span != 0.0f ? (farCorner - nearCorner) / span : Vector3f();
            // Goes back from the near corner to depth 0, which is the eye for a perspective
            // camera. Origin plus step times depth then gives the corner at any depth, for
            // orthographic cameras as well.
            edges.origin[i] = nearCorner - edges.step[i] * nearDepth;
            ++i;
        }
    return edges;
}

// The slice of the frustum between two view depths: near corners 0..3, far corners 4..7.
void GetSliceCorners(const FrustumEdges& edges, float nearDepth, float farDepth, Vector3f corners[8]) {
    for (int i = 0; i < 4; ++i) {
        corners[i] = edges.origin[i] + edges.step[i] * nearDepth;
        corners[i + 4] = edges.origin[i] + edges.step[i] * farDepth;
    }
}

// The points that bound the slice's part inside the box: slice corners in the box, box corners in
// the slice, and where the edges of each cross the faces of the other.
bool ClipSliceToBox(const Vector3f corners[8], const MinMaxAABB& box, std::vector<Vector3f>& out) {
    // Corner pairs of the slice's twelve edges; the box's are found the same way on its corners.
    static const int kEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7}, {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // Bits 0, 1 and 2 of the index choose the maximum in x, y and z, so corner 5 has the largest x
    // and z and the smallest y. Corners that differ in one bit share an edge, which is how the
    // box's edge table is made.
    Vector3f boxCorners[8];
    for (int i = 0; i < 8; ++i)
        boxCorners[i] = Vector3f((i & 1) ? box.m_Max.x : box.m_Min.x, (i & 2) ? box.m_Max.y : box.m_Min.y,
                                 (i & 4) ? box.m_Max.z : box.m_Min.z);
    // The slice's faces as inward planes: near, far and the four sides, from its corners.
    Vector3f centre;
    for (int i = 0; i < 8; ++i) centre += corners[i] / 8.0f;
    // Three corners are enough to span each face. The winding doesn't matter, since the slice's
    // centre decides below which way the plane faces.
    static const int kFaces[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 1, 4}, {2, 3, 6}, {0, 2, 4}, {1, 3, 5}};
    Plane faces[6];
    for (int f = 0; f < 6; ++f) {
        const Vector3f& a = corners[kFaces[f][0]];
        Vector3f n = Cross(corners[kFaces[f][1]] - a, corners[kFaces[f][2]] - a);
        const float length = Magnitude(n);
        // A face shrunk to a point, such as the near face at depth 0 of a perspective camera,
        // keeps a zero normal and so rejects nothing.
        if (length > 0.0f) n = n / length;
        Plane p(n, -Dot(n, a));
        if (p.GetDistanceToPoint(centre) < 0.0f) p = Plane(-p.normal, -p.distance);
        faces[f] = p;
    }
    // Crossing points lie right on a face, where rounding could put them just outside; without the
    // tolerance they would be lost.
    const float tolerance = 1e-4f;
    auto inBox = [&](const Vector3f& p) {
        return p.x >= box.m_Min.x - tolerance && p.x <= box.m_Max.x + tolerance && p.y >= box.m_Min.y - tolerance &&
               p.y <= box.m_Max.y + tolerance && p.z >= box.m_Min.z - tolerance && p.z <= box.m_Max.z + tolerance;
    };
    // The tolerance grows with the distance from the origin, as the rounding error of floats does:
    // near 1000 units it is about 0.1.
    auto inSlice = [&](const Vector3f& p) {
        for (const Plane& f : faces)
            if (f.GetDistanceToPoint(p) < -tolerance * (1.0f + Magnitude(p))) return false;
        return true;
    };
    out.clear();
    for (int i = 0; i < 8; ++i) {
        if (inBox(corners[i])) out.push_back(corners[i]);
        if (inSlice(boxCorners[i])) out.push_back(boxCorners[i]);
    }
    for (const auto& e : kEdges) {
        const Vector3f& a = corners[e[0]];
        const Vector3f& b = corners[e[1]];
        for (int axis = 0; axis < 3; ++axis)
            for (const float bound : {(&box.m_Min.x)[axis], (&box.m_Max.x)[axis]}) {
                // Signed distances of both ends to the face. An edge from 2 to 10 against a bound
                // of 4 gives -2 and 6, so the crossing lies at -2 / -8 = 0.25 of the way, which is
                // 4. Ends on the same side have no crossing.
                const float da = (&a.x)[axis] - bound, db = (&b.x)[axis] - bound;
                if ((da < 0.0f) == (db < 0.0f) || da == db) continue;
                const Vector3f p = a + (b - a) * (da / (da - db));
                if (inBox(p)) out.push_back(p);
            }
    }
    static const int kBoxEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // The box's edges need their own pass: a box edge can run through the slice while no slice
    // edge touches the box.
    for (const auto& e : kBoxEdges) {
        const Vector3f& a = boxCorners[e[0]];
        const Vector3f& b = boxCorners[e[1]];
        for (const Plane& f : faces) {
            const float da = f.GetDistanceToPoint(a), db = f.GetDistanceToPoint(b);
            if ((da < 0.0f) == (db < 0.0f) || da == db) continue;
            const Vector3f p = a + (b - a) * (da / (da - db));
            if (inSlice(p)) out.push_back(p);
        }
    }
    // Empty means that the slice misses the box. The same point may be listed more than once,
    // which doesn't matter to a caller that only takes the bounds.
    return !out.empty();
}

// One split's result. When rendered stays false, the split is not drawn and its output matrix
// becomes the identity.
struct ShadowSplit {
    Matrix4x4f view, projection;
    float nearDistance = 0.0f, farDistance = 0.0f;
    Vector4f sphere;
    bool rendered = false;
};

// The receivers' slice of one split seen along the light, snapped to whole texels.
void FitDirectionalSplit(const CameraShadowSetup& setup, const FrustumEdges& edges, const LightAxes& axes,
                         const MinMaxAABB& receivers, const MinMaxAABB& casters, float coveredFar, float ratioNear,
                         float ratioFar, int tileWidth, int tileHeight, ShadowSplit& split) {
    using namespace ORVEX_FILE_ID;
    const float nearPlane = setup.projectionNear;
    // Ratios run from the near plane to the covered depth: with 0.3, 50 and a ratio of 0.2 the
    // distance is 0.3 + 49.7 * 0.2 = 10.24.
    split.nearDistance = nearPlane + (coveredFar - nearPlane) * ratioNear;
    split.farDistance = nearPlane + (coveredFar - nearPlane) * ratioFar;
    Vector3f corners[8];
    GetSliceCorners(edges, split.nearDistance, split.farDistance, corners);
    MinMaxAABB fitted;
    const int projection = ShadowProjection();
    // The close fit spends texels only on the part of the slice that holds receivers, so its size
    // changes with the view.
    if (projection == 0) {
        std::vector<Vector3f> points;
        // No receiver lies in this slice. The matrices are filled with valid values, but the split
        // is marked as not drawn.
        if (!ClipSliceToBox(corners, receivers, points)) {
            split.view.SetIdentity();
            split.projection.SetOrtho(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f);
            split.rendered = false;
            return;
        }
        for (const Vector3f& p : points) fitted.Encapsulate(axes.ToLight(p));
    } else if (projection == 1) {
        // The stable fit boxes a sphere around the slice. Its radius doesn't depend on which way
        // the camera turns, so the map keeps its scale; together with the texel snapping below,
        // this holds shadow edges still.
        Vector3f centre;
        for (const Vector3f& c : corners) centre += c / 8.0f;
        float radius = 0.0f;
        for (const Vector3f& c : corners) radius = std::max(radius, Magnitude(c - centre));
        // The radius is stored squared, as AssignCastersToSplits and the uploaded split values
        // expect.
        split.sphere = Vector4f(centre.x, centre.y, centre.z, radius * radius);
        const Vector3f light = axes.ToLight(centre);
        fitted = MinMaxAABB(light - Vector3f(radius, radius, radius), light + Vector3f(radius, radius, radius));
    } else {
        for (const Vector3f& c : corners) fitted.Encapsulate(axes.ToLight(c));
    }
    // Depth along the light over everything that casts or receives.
    MinMaxAABB both = casters;
    // Receivers are added to the casters' bounds, so that lit surfaces behind the last caster
    // still have a depth within the map.
    both.Encapsulate(receivers.m_Min);
    both.Encapsulate(receivers.m_Max);
    float minDepth = std::numeric_limits<float>::infinity(), maxDepth = -minDepth;
    for (int i = 0; i < 8; ++i) {
        const Vector3f p((i & 1) ? both.m_Max.x : both.m_Min.x, (i & 2) ? both.m_Max.y : both.m_Min.y,
                         (i & 4) ? both.m_Max.z : both.m_Min.z);
        const float depth = Dot(p, axes.forward);
        minDepth = std::min(minDepth, depth);
        maxDepth = std::max(maxDepth, depth);
    }
    // The lower limits keep flat or empty bounds from giving a projection of zero size, which
    // could not be divided by.
    const float halfDepth = std::max(0.5f * (maxDepth - minDepth), 0.001f);
    const float halfWidth = std::max(0.5f * (fitted.m_Max.x - fitted.m_Min.x), 0.001f);
    const float halfHeight = std::max(0.5f * (fitted.m_Max.y - fitted.m_Min.y), 0.001f);
    // The view stands on the depth range's middle, so that no caster falls outside near and far.
    Vector3f centre(0.5f * (fitted.m_Min.x + fitted.m_Max.x), 0.5f * (fitted.m_Min.y + fitted.m_Max.y),
                    0.5f * (minDepth + maxDepth));
    // Moves the centre to a whole texel, since otherwise edges would crawl as the camera moves. A
    // half width of 10 over 1024 texels makes a texel 0.01953, so a centre at 3.33 moves to 170
    // texels, 3.3203. The work is done in double because the remainder is small beside the
    // coordinate.
    const double texelX = 2.0 * halfWidth / std::max(tileWidth, 1), texelY = 2.0 * halfHeight / std::max(tileHeight, 1);
    centre.x -= float(std::fmod(double(centre.x), texelX));
    centre.y -= float(std::fmod(double(centre.y), texelY));
    // With a half depth of 50 the view stands 55 before the middle: the range then runs from 5 to
    // 105 in front of it, inside the planes at 0.1 and 110.
    const Vector3f position = axes.ToWorld(centre) - axes.forward * (1.1f * halfDepth);
    Matrix4x4f lightToWorld;
    // The third axis is the reversed light direction, because the view looks down its own -z.
    lightToWorld.SetBasisAndPosition(position, axes.right, axes.up, -axes.forward);
    InvertMatrix4x4_Full(lightToWorld, split.view);
    split.projection.SetOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.1f, 2.2f * halfDepth);
    split.rendered = true;
}

void RenderPointLightMap(const Light& light, RenderTexture& texture,
                         std::vector<ShadowCasterEntry>& casters, const std::vector<ShadowCasterPart>& parts) {
    static const int positionRange = BuiltinVectorIndex("_LightPositionRange");
    const Vector3f position = light.GetWorldPosition();
    const float range = light.GetRange();
    // The fourth value is the inverse range, so the range must not be zero.
    SetBuiltinVector(positionRange, Vector4f(position.x, position.y, position.z, 1.0f / range));
    // Rows of each face's rotation, in the order +x, -x, +y, -y, +z, -z. The third row is the
    // reversed look direction: {-1, 0, 0} on face 0 looks along +x.
    static const float kFaceRows[6][3][3] = {
        {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    // A range of 10 gives planes at 0.01 and 10.1, a range of 0.5 gives 0.005 and 0.505. The far
    // plane lies a little past the range, so casters at its very end aren't clipped.
    const float nearPlane = std::min(0.01f, 0.01f * range), farPlane = 1.01f * range;
    Matrix4x4f projection;
    // Ninety degrees and a square aspect make the six faces meet without gaps or overlap.
    projection.SetPerspective(90.0f, 1.0f, nearPlane, farPlane);
    // A camera's view flips z; the faces' views keep their handedness, which turns the casters'
    // front faces into back faces.
    GfxDevice& device = GetGfxDevice();
    device.SetRevertBackfacing(true);
    for (int face = 0; face < 6; ++face) {
        RenderTexture::SetActive(&texture, 0, face);
        ClearShadowTarget();
        Matrix4x4f rotation, translation;
        rotation.SetIdentity();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) rotation.Get(r, c) = kFaceRows[face][r][c];
        translation.SetTranslate(-position);
        const Matrix4x4f view = rotation * translation;
        LoadLightView(projection, view);
        Plane planes[6];
        ExtractFrustumPlanes(projection * view, planes);
        // Only the first four planes are tested, so the near and far planes drop nothing here. The
        // mask is rewritten for every face and uses bit 0, which is why each face is drawn as view
        // 0.
        for (ShadowCasterEntry& caster : casters)
            caster.visibilityMask = IntersectAABBPlaneBounds(*caster.worldAABB, planes, 4) ? 1u : 0u;
        SetProjectionParams(nearPlane, farPlane);
        DrawShadowCasters(0, casters, parts);
    }
    // Device state outlives this function, so the flag must be put back before anything else is
    // drawn.
    device.SetRevertBackfacing(false);
}

void RenderSpotLightMap(const Light& light, RenderTexture& texture,
                        const std::vector<ShadowCasterEntry>& casters, const std::vector<ShadowCasterPart>& parts,
                        Matrix4x4f outMatrices[kMaxShadowSplits]) {
    static const int bias = BuiltinVectorIndex("orvex_LightShadowBias");
    RenderTexture::SetActive(&texture, 0, -1);
    ClearShadowTarget();
    Matrix4x4f flip;
    // The light looks along its local +z, while the projection expects -z.
    flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
    // The light object's scale is left out, because it would stretch the distances that are
    // compared with the range.
    const Matrix4x4f view = flip * light.GetWorldToLocalWithoutScale();
    const float range = light.GetRange();
    // A range of 10 puts the near plane at 0.4; a larger near distance leaves more depth precision
    // for the rest of the cone.
    const float nearPlane = 0.04f * range, farPlane = range;
    Matrix4x4f projection;
    projection.SetPerspectiveFromCotangent(light.GetSpotCotangent(), nearPlane, farPlane);
    LoadLightView(projection, view);
    SetBuiltinVector(bias, Vector4f(light.GetShadows().m_Bias, 0.0f, 0.0f, 0.0f));
    // Read from the right: world to light view, to clip space, to texture coordinates. The device
    // is given the same view and projection, so lookups land on the texels drawn here.
    outMatrices[0] = TextureScaleBias() * projection * view;
    SetProjectionParams(nearPlane, farPlane);
    DrawShadowCasters(0, casters, parts);
}

void RenderDirectionalLightMap(CameraShadowSetup& setup, const Light& light, RenderTexture& texture,
                               const MinMaxAABB& receivers, const MinMaxAABB& casterBounds,
                               std::vector<ShadowCasterEntry>& casters, const std::vector<ShadowCasterPart>& parts,
                               Matrix4x4f outMatrices[kMaxShadowSplits]) {
    using namespace ORVEX_FILE_ID;
    static const int bias = BuiltinVectorIndex("orvex_LightShadowBias");
    RenderTexture::SetActive(&texture, 0, -1);
    ClearShadowTarget();
    ShadowSplitSetup& splits = setup.splits;
    // One split fills the texture, two stand side by side and four form a 2x2 grid.
    const int columns = splits.count >= 2 ? 2 : 1, rows = splits.count == 4 ? 2 : 1;
    const int tileWidth = texture.GetDataWidth() / columns, tileHeight = texture.GetDataHeight() / rows;
    LightAxes axes;
    light.GetAxes(axes.right, axes.up, axes.forward);
    const FrustumEdges edges = GetFrustumEdges(setup);
    // The stable fit reaches the shadow range along the frustum's corner lines, past its depth on the axis.
    float widening = 1.0f;
    if (ShadowProjection() == 1) {
        const Vector3f step = edges.step[0];
        // The step is the length of a corner line per unit of depth. With half-angle tangents of
        // 0.577 both ways it is about 1.29, so a range of 50 covers depths up to 64.5, and the
        // camera's far plane still limits that.
        widening = std::max(1.0f, Magnitude(step));
    }
    const float covered = std::min(setup.shadowRange * widening, setup.projectionFar);
    const float span = setup.projectionFar - setup.projectionNear;
    ShadowSplit split[kMaxShadowSplits];
    // When the range hardly passes the near plane, no split is fitted. All keep rendered false, so
    // their matrices become identities and the texture is only cleared.
    const bool anyCoverage = span > 0.0f && (setup.shadowRange * widening - setup.projectionNear) / span > 0.00001f;
    for (int i = 0; i < splits.count; ++i) {
        if (!anyCoverage) continue;
        FitDirectionalSplit(setup, edges, axes, receivers, casterBounds, covered, splits.ratios[i], splits.ratios[i + 1],
                            tileWidth, tileHeight, split[i]);
        splits.spheres[i] = split[i].sphere;
    }
    // Must follow the fitting, which provides the spheres. No planes are passed, so only the
    // stable fit's sphere test can clear bits.
    AssignCastersToSplits(casters, splits.spheres, nullptr, splits.count, ShadowProjection(), axes.right, axes.up);
    GfxDevice& device = GetGfxDevice();
    for (int i = 0; i < splits.count; ++i) {
        if (!split[i].rendered) {
            outMatrices[i].SetIdentity();
            continue;
        }
        LoadLightView(split[i].projection, split[i].view);
        // The depth scale of the projection just loaded, so this must come after LoadLightView. It
        // turns the bias from world units into clip depth: for an orthographic depth of 100 it is
        // -0.02, and a bias of 0.05 becomes 0.001.
        const float m22 = device.GetProjectionMatrix()[10];
        SetBuiltinVector(bias, Vector4f(-light.GetShadows().m_Bias * m22, 1.0f, 0.0f, 0.0f));
        SetProjectionParams(split[i].nearDistance, split[i].farDistance);
        const int column = i % columns, row = i / columns;
        // Shrinks and shifts the 0..1 coordinates into this split's tile. The last of four splits
        // has column 1 and row 1, so it is halved and moved by 0.5 both ways. The viewport below
        // must select the same tile.
        Matrix4x4f tile;
        tile.SetIdentity();
        tile.Get(0, 0) = 1.0f / float(columns);
        tile.Get(1, 1) = 1.0f / float(rows);
        tile.Get(0, 3) = float(column) / float(columns);
        tile.Get(1, 3) = float(row) / float(rows);
        outMatrices[i] = tile * TextureScaleBias() * split[i].projection * split[i].view;
        const int x = column * tileWidth, y = row * tileHeight;
        // A single split leaves a rim of one texel undrawn. It keeps the cleared far value, so
        // lookups at the map's edge find no caster.
        if (splits.count == 1) device.SetViewport(x + 1, y + 1, tileWidth - 2, tileHeight - 2);
        else device.SetViewport(x, y, tileWidth, tileHeight);
        // The view index is the split's number and picks the matching bit set by
        // AssignCastersToSplits.
        DrawShadowCasters(i, casters, parts);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void SelectShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softShadowsAllowed) {
    using namespace ORVEX_FILE_ID;
    const ShadowKeywordTable& k = Keywords();
    g_ShaderKeywords.Disable(k.off);
    // Cleared first because the point light branch doesn't touch it; a value left by an earlier
    // light would otherwise remain.
    g_ShaderKeywords.Disable(k.native);
    SetKeyword(k.soft, shadowType == kShadowSoft && softShadowsAllowed);
    SetKeyword(k.splitSpheres, shadowType != kShadowNone && lightType == kLightDirectional && ShadowProjection() == 1);
    const bool native = DeviceHasNativeShadowMaps();
    // Screen space is checked before the light type. Each branch enables one of the three lookup
    // keywords and disables the other two, so that a single lookup variant is selected.
    if (screenSpace) {
        g_ShaderKeywords.Enable(k.screen);
        g_ShaderKeywords.Disable(k.depth);
        g_ShaderKeywords.Disable(k.cube);
        SetKeyword(k.native, native && !DeviceHasShadowCollectorPass());
    } else if (lightType == kLightPoint) {
        g_ShaderKeywords.Enable(k.cube);
        g_ShaderKeywords.Disable(k.depth);
        g_ShaderKeywords.Disable(k.screen);
    } else {
        g_ShaderKeywords.Enable(k.depth);
        g_ShaderKeywords.Disable(k.cube);
        g_ShaderKeywords.Disable(k.screen);
        SetKeyword(k.native, native);
    }
}

void SetNoShadowKeywords() {
    const ORVEX_FILE_ID::ShadowKeywordTable& k = ORVEX_FILE_ID::Keywords();
    // The counterpart of SelectShadowKeywords, which disables this keyword again.
    g_ShaderKeywords.Enable(k.off);
    for (const int keyword : {k.depth, k.screen, k.cube, k.soft, k.splitSpheres, k.native}) g_ShaderKeywords.Disable(keyword);
}

bool SoftShadowsAllowed() {
    const QualitySetting* quality = ORVEX_FILE_ID::CurrentQuality();
    // Needs quality settings, a shadow level of at least 2 and a positive shadow distance.
    if (quality == nullptr || quality->shadows < 2 || quality->shadowDistance <= 0.0f) return false;
    // Without a device the quality settings alone decide; OpenGL ES 2.0 is ruled out whatever they
    // say.
    return !IsGfxDevice() || GetGfxDevice().GetRenderer() != kGfxRendererOpenGLES20Mobile;
}

bool DeviceSupportsShadows() {
    const GraphicsCaps& caps = gGraphicsCaps;
    // One missing capability turns shadows off for all light types, even cube map rendering, which
    // only point lights use here.
    return caps.shaderLevel >= 20 && caps.renderToTexture && caps.renderableFormats[kRTFormatDepth] &&
           caps.renderToCubemap && caps.npotRenderTextures > 0;
}

bool DeviceHasNativeShadowMaps() { return gGraphicsCaps.shadowSamplers; }

bool DeviceHasShadowCollectorPass() { return false; }

void ComputeShadowSplits(float nearPlane, float farPlane, int count, float distances[kMaxShadowSplits + 1],
                         float ratios[kMaxShadowSplits + 1]) {
    // Ends at 1, 3 and 7 fifteenths, so each split is twice as long as the one before. From 0 to
    // 150 the distances are 10, 30, 70 and 150. Two splits part at one third instead, which is 50.
    static const float kFour[3] = {1.0f / 15.0f, 0.2f, 7.0f / 15.0f};
    distances[0] = nearPlane;
    ratios[0] = 0.0f;
    for (int i = 1; i < count; ++i) {
        ratios[i] = count == 4 ? kFour[i - 1] : 1.0f / 3.0f;
        distances[i] = nearPlane + (farPlane - nearPlane) * ratios[i];
    }
    // The last entry is set directly, so it equals the far distance without rounding.
    distances[count] = farPlane;
    ratios[count] = 1.0f;
}

// Sizes the map by how much of the screen the light may cover, rounds to a power of two, lowers it
// by the resolution shift and applies the limits of the light type.
int ComputeShadowMapSize(const ShadowMapSizeInputs& in) {
    using namespace ORVEX_FILE_ID;
    const bool bigMemory = in.videoMemoryMB >= 480.0f;
    int base, lower, upper;
    switch (in.lightType) {
        case kLightDirectional:
            // A 1920x1080 view gives 7296 and so 8192. With a shift of 1 this is 4096, which stays
            // with enough video memory and drops to 2048 otherwise, provided the device allows
            // that size.
            base = int(float(int(std::max(in.viewportWidth, in.viewportHeight))) * 3.8f);
            lower = 32;
            upper = std::min(bigMemory ? 4096 : 2048, in.renderTextureSizeLimit);
            break;
        case kLightSpot:
            // The light's rectangle scales the viewport, so a light that covers little of the
            // screen gets a small map.
            base = int(2.0f * std::max(in.viewportWidth * in.lightRectWidth, in.viewportHeight * in.lightRectHeight));
            lower = 16;
            upper = std::min(bigMemory ? 2048 : 1024, in.renderTextureSizeLimit);
            break;
        case kLightPoint:
            base = int(std::max(in.viewportWidth * in.lightRectWidth, in.viewportHeight * in.lightRectHeight));
            lower = 16;
            upper = std::min(bigMemory ? 1024 : 512, in.cubeMapSizeLimit);
            break;
        // An unknown type skips the shift and all limits.
        default: return 128;
    }
    // A base of zero or less would wrap around as an unsigned number; it becomes 0 here and is
    // then lifted to the lower limit.
    const uint32_t powerOfTwo = base > 0 ? ::NextPowerOfTwo(uint32_t(base)) : 0u;
    // The shift is clamped to 0..3, so the map is at most reduced to an eighth.
    int size = int(powerOfTwo >> std::clamp(in.resolutionShift, 0, 3));
    // The upper limit is applied last, so it wins if the device allows less than the lower limit.
    if (size < lower) size = lower;
    return std::min(size, upper);
}

bool FitShadowMapToMemory(int& width, int& height, int budgetKB, int (*sizeKB)(int width, int height, const void* context),
                          const void* context) {
    // Halves both sides until the size is below the budget, so the proportions stay. A budget of
    // zero or less can't be met and runs down to the smallest size. Width and height are changed
    // even when the result is false.
    while (sizeKB(width, height, context) >= budgetKB) {
        // Taken before the halving, so a side below 10 gets one last cut and the loop ends. If 8x8
        // is still too large it becomes 4x4, which the test below refuses.
        const bool last = width < 10 || height < 10;
        width /= 2;
        height /= 2;
        if (last) break;
    }
    return width >= 5 && height >= 5;
}

RenderTexture* RenderLightShadowMap(CameraShadowSetup& setup, const ActiveLight& active, const MinMaxAABB& receiverBounds,
                                    bool excludeLightmapped, Matrix4x4f outMatrices[kMaxShadowSplits]) {
    using namespace ORVEX_FILE_ID;
    // Without valid receiver bounds nothing could show the shadow, so no map is made.
    if (!receiverBounds.IsValid() || active.light == nullptr) return nullptr;
    const Light& light = *active.light;
    const int type = light.GetType();
    ShadowSplitSetup& splits = setup.splits;
    const bool perspective = setup.camera != nullptr && !setup.camera->GetOrthographic();
    const float cameraNear = setup.camera != nullptr ? setup.camera->GetNear() : setup.projectionNear;
    // The OpenGL ES devices draw directional shadows with a single split.
    splits.count = 1;
    if (type == kLightDirectional && perspective) {
        ComputeShadowSplits(cameraNear, setup.shadowRange, splits.count, splits.distances, splits.ratios);
    } else {
        splits.distances[0] = cameraNear;
        splits.distances[1] = setup.shadowRange;
        splits.ratios[0] = 0.0f;
        splits.ratios[1] = 1.0f;
    }
    // Entries past the last split keep rising by a tenth, so they lie beyond the range: 50 is
    // followed by 55, 60.5 and 66.55. All of them are uploaded, used or not.
    for (int i = splits.count + 1; i <= kMaxShadowSplits; ++i) {
        splits.distances[i] = splits.distances[i - 1] * 1.1f;
        splits.ratios[i] = splits.ratios[i - 1] * 1.1f;
    }
    // A resolution of 3 gives shift 0, the full size, and 0 gives shift 3, an eighth.
    splits.resolutionShift = 3 - light.GetShadowResolution();
    // No squared distance is below minus infinity, so a sphere that is not fitted contains no
    // point.
    for (Vector4f& sphere : splits.spheres) sphere = Vector4f(0.0f, 0.0f, 0.0f, -std::numeric_limits<float>::infinity());
    for (int i = 0; i < kMaxShadowSplits; ++i)
        if (i >= splits.count) std::fill(outMatrices[i].m_Data, outMatrices[i].m_Data + 16, 0.0f);

    const GraphicsCaps& caps = gGraphicsCaps;
    ShadowMapSizeInputs sizing;
    sizing.lightType = type;
    sizing.viewportWidth = setup.viewportWidth;
    sizing.viewportHeight = setup.viewportHeight;
    sizing.lightRectWidth = active.screenRect.width;
    sizing.lightRectHeight = active.screenRect.height;
    sizing.resolutionShift = splits.resolutionShift;
    sizing.videoMemoryMB = caps.estimatedVideoMemoryMB;
    sizing.renderTextureSizeLimit = caps.renderBufferSizeLimit;
    sizing.cubeMapSizeLimit = caps.cubeMapSizeLimit;
    int width = ComputeShadowMapSize(sizing), height = width;
    // Two splits stand side by side, so 2048x1024 gives two square tiles of 1024.
    if (splits.count == 2) height /= 2;
    if (type == kLightPoint && !caps.renderToCubemap) return nullptr;
    // A point light stores its distances in a colour cube map. The others use a depth format, the
    // comparing one where the device has shadow samplers.
    const int format = type == kLightPoint ? kRTFormatARGB32 : DeviceHasNativeShadowMaps() ? kRTFormatShadowMap : kRTFormatDepth;
    const int dimension = type == kLightPoint ? kTexDimCUBE : kTexDim2D;
    // What the estimate leaves after all current render textures; a map may take 30 percent of it.
    // With 512 MB estimated and 100 MB in use, 421888 KB are free and the budget is 126566 KB.
    const int freeKB = int(caps.estimatedVideoMemoryMB * 1024.0f) - int(RenderTexture::GetTotalMemory() / 1024);
    const int formatAndDimension[2] = {format, dimension};
    if (!FitShadowMapToMemory(width, height, int(float(freeKB) * 0.3f), RenderTextureSizeKB, formatAndDimension))
        return nullptr;

    RenderBufferManager* buffers = GetRenderBufferManagerPtr();
    if (buffers == nullptr) return nullptr;
    RenderBufferManager& pool = *buffers;
    RenderTexture* texture = pool.GetTempBuffer(width, height, kRTDepth16, format, type == kLightPoint ? kTempBufferCube : 0,
                                                kTempBufferLinear, 1);
    if (texture == nullptr) return nullptr;
    // Depths must not be blended before they are compared, so plain depth textures are read
    // unfiltered. A comparing sampler blends the results of its comparisons, which softens the
    // edge.
    texture->SetFilterMode(format == kRTFormatShadowMap && light.GetShadows().m_Type > kShadowHard ? kTexFilterBilinear
                                                                                                     : kTexFilterNearest);
    texture->ApplySettings();
    // A texture from the pool may not exist on the device yet. From here on each failing exit must
    // release it.
    if (!texture->IsCreated() && !texture->Create()) {
        pool.ReleaseTempBuffer(texture);
        return nullptr;
    }

    MinMaxAABB casterBounds;
    std::vector<ShadowCasterEntry> casters;
    std::vector<ShadowCasterPart> parts;
    casters.reserve(64);
    parts.reserve(64);
    {
        // The index lists are freed at the end of this block. The casters remain valid, since they
        // point into the setup's scene lists and not into these.
        ShadowCasterNodeLists lists;
        lists.lists = setup.sceneLists;
        if (lists.lists != nullptr) {
            CullShadowCastersForLight(active, setup, excludeLightmapped, lists);
            CollectShadowCasters(light, setup, lists, casterBounds, casters, parts);
        }
    }
    // Nothing casts into the range, so the texture goes back unused and the light has no map.
    if (casters.empty()) {
        pool.ReleaseTempBuffer(texture);
        return nullptr;
    }
    // The bounds stay invalid for spot and point lights, and for directional ones when every
    // caster lies outside the range. The receivers then set the depth range alone.
    if (!casterBounds.IsValid()) casterBounds = receiverBounds;

    switch (type) {
        // This path writes no matrix, so entry 0 stays as the caller left it.
        case kLightPoint: RenderPointLightMap(light, *texture, casters, parts); break;
        case kLightSpot: RenderSpotLightMap(light, *texture, casters, parts, outMatrices); break;
        default:
            RenderDirectionalLightMap(setup, light, *texture, receiverBounds, casterBounds, casters, parts, outMatrices);
            break;
    }
    return texture;
}

void DrawShadowCasters(int viewIndex, const std::vector<ShadowCasterEntry>& casters,
                       const std::vector<ShadowCasterPart>& parts) {
    GfxDevice& device = GetGfxDevice();
    // Copies, because the draws below overwrite both matrices on the device and the end of the
    // function restores them.
    const Matrix4x4f world(device.GetWorldMatrix()), view(device.GetViewMatrix());
    device.SetInverseScale(1.0f);
    const Matrix4x4f viewProjection = Matrix4x4f(device.GetProjectionMatrix()) * view;
    // Material state key high; static batch, transform scale kind and quantised depth low.
    struct ShadowDrawKey {
        uint32_t materialKey;
        uint32_t packedKey;
        int caster;
        int part;
    };
    std::vector<ShadowDrawKey> keys;
    // One bit per view; the masks must have been set for this view beforehand.
    const uint32_t bit = 1u << viewIndex;
    for (size_t c = 0; c < casters.size(); ++c) {
        const ShadowCasterEntry& caster = casters[c];
        if ((caster.visibilityMask & bit) == 0) continue;
        const Vector3f& centre = caster.worldAABB->m_Center;
        const float z = viewProjection.Get(2, 0) * centre.x + viewProjection.Get(2, 1) * centre.y +
                        viewProjection.Get(2, 2) * centre.z + viewProjection.Get(2, 3);
        const float w = viewProjection.Get(3, 0) * centre.x + viewProjection.Get(3, 1) * centre.y +
                        viewProjection.Get(3, 2) * centre.z + viewProjection.Get(3, 3);
        // Only the box's centre is used, as the depth serves for sorting and not for culling.
        const float depth = w != 0.0f ? z / w : 0.0f;
        // A depth of no number (a light turned to no number) quantises as 0, as a negative one does.
        const uint32_t quantised = depth > 1.0f ? 0x3FFFu : depth > 0.0f ? uint32_t(depth * 16383.0f) : 0u;
        // Kept to two bits, as the key has only bits 14 and 15 for it.
        const uint32_t scaleKind = uint32_t(caster.renderer->GetTransformType()) & 3u;
        for (int p = caster.firstPart; p < caster.endPart; ++p) {
            Material& material = *parts[size_t(p)].material;
            // Built before the state key is read and before the pass is set further down.
            if (material.GetPropertiesIfBuilt() == nullptr) material.BuildProperties();
            const uint32_t batch = uint32_t(caster.renderer->GetStaticBatchIndex()) & 0xFFFFu;
            // The batch takes the upper 16 bits, the scale kind two and the depth the lowest 14.
            // Batch 3, kind 1 and depth 0.5 give 196608 + 16384 + 8191 = 221183, so depth only
            // orders parts that agree in the rest.
            keys.push_back({material.GetShaderStateKey(), batch << 16 | scaleKind << 14 | quantised, int(c), p});
        }
    }
    // Equal materials come together to save state changes, then batches and scale kinds, then near
    // before far. Caster and part numbers break ties, because std::sort may reorder equal elements
    // and the draw order would vary.
    std::sort(keys.begin(), keys.end(), [](const ShadowDrawKey& a, const ShadowDrawKey& b) {
        if (a.materialKey != b.materialKey) return a.materialKey < b.materialKey;
        if (a.packedKey != b.packedKey) return a.packedKey < b.packedKey;
        return a.caster != b.caster ? a.caster < b.caster : a.part < b.part;
    });
    // Counts the drawn parts, so a renderer with three casting materials adds three.
    device.GetFrameStats().GetClientStats().shadowCasters += int(keys.size());
    BatchRenderer batch;
    CustomPropertiesOverlay overlay;
    const ChannelBindingSet* channels = nullptr;
    const ShadowDrawKey* previous = nullptr;
    uint32_t previousHash = 0;
    const Material* previousMaterial = nullptr;
    for (const ShadowDrawKey& key : keys) {
        BaseRenderer& renderer = *casters[size_t(key.caster)].renderer;
        const ShadowCasterPart& part = parts[size_t(key.part)];
        renderer.GetWorldAABB();
        const uint32_t hash = renderer.GetCustomPropertiesHash();
        // The shift removes the depth bits, so a different depth alone doesn't end a batch.
        // Materials are compared as well, since two of them can share a state key and still
        // differ.
        const bool changed = previous == nullptr || key.materialKey != previous->materialKey ||
                             (key.packedKey >> 14) != (previous->packedKey >> 14) || hash != previousHash ||
                             part.material != previousMaterial;
        if (changed) {
            // The order matters: waiting draws belong to the old pass and its overlay, so they go
            // out before the overlay is undone and the next one applied.
            batch.Flush();
            overlay.Restore();
            renderer.ApplyCustomProperties(*part.material, *part.shader, part.subShaderIndex, overlay);
            channels = part.material->SetShadowCasterPassWithShader(part.shader, part.subShaderIndex);
        }
        previous = &key;
        previousHash = hash;
        previousMaterial = part.material;
        // The part is skipped, but it has already been noted as the previous one, so equal parts
        // after it are skipped too without setting the pass again.
        if (channels == nullptr) continue;
        // Intermediate renderers are not of the type the batch casts to, so they are drawn at
        // once. The waiting run is flushed first, because it must not be drawn with this object's
        // world matrix.
        if (renderer.GetRendererType() == kRendererKindIntermediate) {
            batch.FlushRun();
            device.SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
            RenderSubset(renderer, &renderer.GetDrawRecord(), part.subsetIndex, *channels);
        } else {
            batch.Add(static_cast<Renderer*>(&renderer), part.subsetIndex, channels, renderer.GetWorldMatrix(),
                      renderer.GetTransformType());
        }
    }
    // Flushed before the overlay is restored, for the last batch still needs its properties.
    batch.Flush();
    overlay.Restore();
    // World and view are put back, the projection is not; a caller with several views loads both
    // again for each.
    device.SetWorldMatrix(world.m_Data);
    device.SetViewMatrix(view.m_Data);
}
