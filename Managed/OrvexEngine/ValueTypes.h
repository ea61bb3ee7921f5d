// The engine's managed value types, in the engine's field order and widths once their fields
// come with the managed API.
#pragma once
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/LayerMask.h"

namespace OrvexEngine {

struct Vector2 {};
struct Vector3 {};
struct Vector4 {};
struct Rect {};
struct Quaternion {};
struct Matrix4x4 {};
struct Bounds {};
struct Resolution {};
struct Particle {};
struct Color {};
struct Color32 {};
struct RaycastHit {};
struct RaycastHit2D {};
struct CharacterInfo {};
struct ContactPoint {};
struct ContactPoint2D {};
struct NetworkPlayer {};
struct NetworkViewID {};
struct NetworkMessageInfo {};
struct BoneWeight {};
struct TreeInstance {};
struct CacheIndex {};
struct GradientColorKey {};
struct GradientAlphaKey {};
struct AnimatorStateInfo {};
struct AnimatorTransitionInfo {};
struct AnimationInfo {};
struct SkeletonBone {};
struct HumanBone {};
struct UIVertex {};
struct UICharInfo {};
struct UILineInfo {};
struct WebCamDevice {};

}  // namespace OrvexEngine
