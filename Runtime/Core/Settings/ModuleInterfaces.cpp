#include "Runtime/Core/Settings/ModuleInterfaces.h"

namespace { namespace ORVEX_FILE_ID {

IAnimationStateNetworkProvider* s_AnimationStateNetworkProvider = nullptr;
IPhysics* s_PhysicsModule = nullptr;
IRaycast* s_RaycastInterface = nullptr;
ITerrainManager* s_TerrainManager = nullptr;
IAudio* s_AudioModule = nullptr;
IPhysics2D* s_Physics2DModule = nullptr;
IAnimation* s_AnimationModule = nullptr;

}}  // namespace ::ORVEX_FILE_ID

IAnimationStateNetworkProvider* GetAnimationStateNetworkProvider() {
    return ORVEX_FILE_ID::s_AnimationStateNetworkProvider;
}
void SetAnimationStateNetworkProvider(IAnimationStateNetworkProvider* provider) {
    ORVEX_FILE_ID::s_AnimationStateNetworkProvider = provider;
}
IPhysics* GetPhysicsModule() { return ORVEX_FILE_ID::s_PhysicsModule; }
void SetPhysicsModule(IPhysics* module) { ORVEX_FILE_ID::s_PhysicsModule = module; }
IRaycast* GetRaycastInterface() { return ORVEX_FILE_ID::s_RaycastInterface; }
void SetRaycastInterface(IRaycast* raycast) { ORVEX_FILE_ID::s_RaycastInterface = raycast; }
ITerrainManager* GetTerrainManager() { return ORVEX_FILE_ID::s_TerrainManager; }
void SetTerrainManager(ITerrainManager* manager) { ORVEX_FILE_ID::s_TerrainManager = manager; }
IAudio* GetAudioModule() { return ORVEX_FILE_ID::s_AudioModule; }
void SetAudioModule(IAudio* module) { ORVEX_FILE_ID::s_AudioModule = module; }
void SetPhysics2DModule(IPhysics2D* module) { ORVEX_FILE_ID::s_Physics2DModule = module; }
IAnimation* GetAnimationModule() { return ORVEX_FILE_ID::s_AnimationModule; }
void SetAnimationModule(IAnimation* module) { ORVEX_FILE_ID::s_AnimationModule = module; }
