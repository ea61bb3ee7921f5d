// The engine's managed value types, in the engine's field order and widths once their fields
// come with the managed API.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Matrix4x4.h"

namespace OrvexEngine {

struct Rect { float x, y, width, height; };
struct Bounds { Vector3 m_Center, m_Extents; };
struct Resolution { int32_t m_Width, m_Height, m_RefreshRate; };
struct Color { float r, g, b, a; };
struct Color32 { uint8_t r, g, b, a; };
struct ContactPoint2D {};
struct NetworkPlayer {};
struct NetworkViewID {};
struct NetworkMessageInfo {};
// A vertex's four bone influences, as meshes store them.
struct BoneWeight {
    float m_Weight0, m_Weight1, m_Weight2, m_Weight3;
    int32_t m_BoneIndex0, m_BoneIndex1, m_BoneIndex2, m_BoneIndex3;
};
struct TreeInstance {};
struct CacheIndex {};
struct GradientColorKey {};
struct GradientAlphaKey {};
struct AnimatorStateInfo {};
struct AnimatorTransitionInfo {};
struct AnimationInfo {};
struct SkeletonBone {};
struct HumanBone {};
struct WebCamDevice {};

static_assert(sizeof(Vector2) == 8 && sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && sizeof(Rect) == 16);
static_assert(sizeof(Quaternion) == 16 && sizeof(Matrix4x4) == 64 && sizeof(Bounds) == 24);
static_assert(sizeof(Color) == 16 && sizeof(Color32) == 4);

}  // namespace OrvexEngine
