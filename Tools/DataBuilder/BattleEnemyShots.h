// The battle's enemy shots, which the shooting enemies spawn from the game pool: the plain shell and
// its two variants, the flipped and the sinking shells, the bomb, the carried beam and the ground
// beam, each with the blast it leaves (the bomb's burns where it lands), pooled there too.
#pragma once
#include <vector>

class AnimationClip;
class GameObject;
class SceneBuild;
struct BattleAssets;

struct BattleEnemyShots {
    GameObject* shell = nullptr;
    GameObject* shellVariants[2] = {};
    GameObject* flippedShell = nullptr;
    GameObject* sinkingShell = nullptr;
    GameObject* bomb = nullptr;
    GameObject* beam = nullptr;
    GameObject* groundBeam = nullptr;
    GameObject* shellBlast = nullptr;
    GameObject* beamBlast = nullptr;
    GameObject* bombBurn = nullptr;

    // Every shot and blast, in a fixed order.
    std::vector<GameObject*> All() const;
};

// The beams' two clips, opening and closing the glow below their payload.
struct BeamClips {
    AnimationClip* open = nullptr;
    AnimationClip* close = nullptr;
};

// `prefabs` places the shots in the shared assets; false, logged, when one cannot be made.
bool AddBattleEnemyShots(SceneBuild& prefabs, const BattleAssets& assets, const BeamClips& clips, BattleEnemyShots& made);
