// The 2-D module: the one world with its static ground body, the manager, the contact listener
// and filter, and the player-loop hooks. Made when the settings class initialises.
#pragma once

class CollisionListener2D;
class Physics2DManager;
class p2Body;
class p2World;

void InitializePhysics2DModule();
void CleanupPhysics2DModule();
// Puts the module's start into the engine's start-up list (once), so the player starts 2-D physics.
void RegisterPhysics2DModule();

// Null outside the module's life.
p2World* GetPhysics2DWorld();
p2Body* GetGroundBody();
Physics2DManager* GetPhysics2DManagerPtr();
CollisionListener2D& GetCollisionListener2D();
