// One slot per optional engine module: the module puts its implementation object in when it
// initialises and takes it out when it shuts down. Code that can run without the module tests
// the slot for null. The operations of each interface belong to the module that implements it.
#pragma once

class IAnimationStateNetworkProvider;
class IPhysics;
class IRaycast;
class ITerrainManager;
class IAudio;
class IPhysics2D;
class IAnimation;

IAnimationStateNetworkProvider* GetAnimationStateNetworkProvider();
void SetAnimationStateNetworkProvider(IAnimationStateNetworkProvider* provider);
IPhysics* GetPhysicsModule();
void SetPhysicsModule(IPhysics* module);
IRaycast* GetRaycastInterface();
void SetRaycastInterface(IRaycast* raycast);
ITerrainManager* GetTerrainManager();
void SetTerrainManager(ITerrainManager* manager);
IAudio* GetAudioModule();
void SetAudioModule(IAudio* module);
// Nothing reads the 2-D physics slot back.
void SetPhysics2DModule(IPhysics2D* module);
IAnimation* GetAnimationModule();
void SetAnimationModule(IAnimation* module);
