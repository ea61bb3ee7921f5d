#include "Managed/OrvexEngine/ValueTypes.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Vector2, kEngineImage, "OrvexEngine", "Vector2") {}
ORVEX_REGISTER(OrvexEngine::Vector3, kEngineImage, "OrvexEngine", "Vector3") {}
ORVEX_REGISTER(OrvexEngine::Vector4, kEngineImage, "OrvexEngine", "Vector4") {}
ORVEX_REGISTER(OrvexEngine::Rect, kEngineImage, "OrvexEngine", "Rect") {}
ORVEX_REGISTER(OrvexEngine::Quaternion, kEngineImage, "OrvexEngine", "Quaternion") {}
ORVEX_REGISTER(OrvexEngine::Matrix4x4, kEngineImage, "OrvexEngine", "Matrix4x4") {}
ORVEX_REGISTER(OrvexEngine::Bounds, kEngineImage, "OrvexEngine", "Bounds") {}
ORVEX_REGISTER(OrvexEngine::Resolution, kEngineImage, "OrvexEngine", "Resolution") {}
ORVEX_REGISTER(OrvexEngine::Particle, kEngineImage, "OrvexEngine", "Particle") {}
ORVEX_REGISTER(OrvexEngine::Color, kEngineImage, "OrvexEngine", "Color") {}
ORVEX_REGISTER(OrvexEngine::Color32, kEngineImage, "OrvexEngine", "Color32") {}
ORVEX_REGISTER(OrvexEngine::RaycastHit, kEngineImage, "OrvexEngine", "RaycastHit") {}
ORVEX_REGISTER(OrvexEngine::RaycastHit2D, kEngineImage, "OrvexEngine", "RaycastHit2D") {}
ORVEX_REGISTER(OrvexEngine::CharacterInfo, kEngineImage, "OrvexEngine", "CharacterInfo") {}
ORVEX_REGISTER(OrvexEngine::ContactPoint, kEngineImage, "OrvexEngine", "ContactPoint") {}
ORVEX_REGISTER(OrvexEngine::ContactPoint2D, kEngineImage, "OrvexEngine", "ContactPoint2D") {}
ORVEX_REGISTER(OrvexEngine::NetworkPlayer, kEngineImage, "OrvexEngine", "NetworkPlayer") {}
ORVEX_REGISTER(OrvexEngine::NetworkViewID, kEngineImage, "OrvexEngine", "NetworkViewID") {}
ORVEX_REGISTER(OrvexEngine::NetworkMessageInfo, kEngineImage, "OrvexEngine", "NetworkMessageInfo") {}
ORVEX_REGISTER(OrvexEngine::BoneWeight, kEngineImage, "OrvexEngine", "BoneWeight") {}
ORVEX_REGISTER(OrvexEngine::TreeInstance, kEngineImage, "OrvexEngine", "TreeInstance") {}
ORVEX_REGISTER(OrvexEngine::CacheIndex, kEngineImage, "OrvexEngine", "CacheIndex") {}
ORVEX_REGISTER(OrvexEngine::GradientColorKey, kEngineImage, "OrvexEngine", "GradientColorKey") {}
ORVEX_REGISTER(OrvexEngine::GradientAlphaKey, kEngineImage, "OrvexEngine", "GradientAlphaKey") {}
ORVEX_REGISTER(OrvexEngine::AnimatorStateInfo, kEngineImage, "OrvexEngine", "AnimatorStateInfo") {}
ORVEX_REGISTER(OrvexEngine::AnimatorTransitionInfo, kEngineImage, "OrvexEngine", "AnimatorTransitionInfo") {}
ORVEX_REGISTER(OrvexEngine::AnimationInfo, kEngineImage, "OrvexEngine", "AnimationInfo") {}
ORVEX_REGISTER(OrvexEngine::SkeletonBone, kEngineImage, "OrvexEngine", "SkeletonBone") {}
ORVEX_REGISTER(OrvexEngine::HumanBone, kEngineImage, "OrvexEngine", "HumanBone") {}
ORVEX_REGISTER(OrvexEngine::UIVertex, kEngineImage, "OrvexEngine", "UIVertex") {}
ORVEX_REGISTER(OrvexEngine::UICharInfo, kEngineImage, "OrvexEngine", "UICharInfo") {}
ORVEX_REGISTER(OrvexEngine::UILineInfo, kEngineImage, "OrvexEngine", "UILineInfo") {}
ORVEX_REGISTER(OrvexEngine::WebCamDevice, kEngineImage, "OrvexEngine", "WebCamDevice") {}
