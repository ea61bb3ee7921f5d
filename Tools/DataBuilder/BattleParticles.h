// The battle's particle parts shared by its groups: a material of soft glow dots in each
// particle's own colour, and the trail emitter the weapons find by its name: a legacy emitter that
// sheds nothing of its own, whose particles age and die, with which the trail behaviour emits a
// red particle at each object it tracks.
#pragma once

class GameObject;
class Material;
class SceneBuild;
struct BattleAssets;

// Placed in the scene's file; null, logged, when it cannot be made.
Material* AddParticleMaterial(SceneBuild& scene, const BattleAssets& assets, const char* name);
// Null, logged, when it cannot be made.
GameObject* AddTrailEmitter(SceneBuild& scene, const BattleAssets& assets);
