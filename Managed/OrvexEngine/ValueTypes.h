// The engine's managed value types, in the engine's field order and widths. The maths types
// have their own files; the rest get their members with the managed API of their topic.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/AnimationInfo.h"
#include "Managed/OrvexEngine/AnimatorStateInfo.h"
#include "Managed/OrvexEngine/AnimatorTransitionInfo.h"
#include "Managed/OrvexEngine/BoneWeight.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/GradientKeys.h"
#include "Managed/OrvexEngine/HumanBone.h"
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/NetworkMessageInfo.h"
#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine {

struct Resolution {
    int32_t m_Width, m_Height, m_RefreshRate;
    int32_t get_width() { return m_Width; }
    int32_t get_height() { return m_Height; }
};
struct TreeInstance {};
struct CacheIndex {};
struct SkeletonBone {};
struct WebCamDevice {};

static_assert(sizeof(Vector2) == 8 && sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && sizeof(Rect) == 16);
static_assert(sizeof(Quaternion) == 16 && sizeof(Matrix4x4) == 64 && sizeof(Bounds) == 24);
static_assert(sizeof(Color) == 16 && sizeof(Color32) == 4);

}  // namespace OrvexEngine
