// The engine's managed value types, in the engine's field order and widths once their fields
// come with the managed API.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/LayerMask.h"

namespace OrvexEngine {

struct Vector2 { float x, y; };
struct Vector3 { float x, y, z; };
struct Vector4 { float x, y, z, w; };
struct Rect { float x, y, width, height; };
struct Quaternion { float x, y, z, w; };
// Column by column: element (row r, column c) is at index r + 4c.
struct Matrix4x4 { float m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33; };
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
