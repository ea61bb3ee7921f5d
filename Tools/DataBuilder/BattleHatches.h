// The hatch boss and its hatches as battle prefabs. The boss drags a building, spins its key strip,
// lights three lamps with the puzzle's key and switches two projectile blockers; six hatches in its
// prefab leave it for the game pool and register with it when they start, and report each player
// hit on their open trigger to it by name. A lone hatch, for the waves, carries neither wire. Their
// looks are symbol strips: one shader whose texture offset, or a lamp's symbol, picks the cell shown.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector2.h"

class BuildObjects;
class GameObject;
class Material;
class Object;
class SceneBuild;
class Shader;
class Texture2D;
struct BattleAssets;

// Materials of the group's strip shader, each showing its strip through a tiling. What it makes
// is kept, in order, for the group's file and the level's preloaded assets.
class StripLooks {
public:
    explicit StripLooks(BuildObjects& objects);
    StripLooks(const StripLooks&) = delete;
    StripLooks& operator=(const StripLooks&) = delete;

    // A texture of `cellsAcross` x `cellsUp` square cells of `cellSize` pixels, each pixel coloured
    // by `paint` (cell index along the strip, and the pixel's place in its cell from -1 to 1).
    using Painter = void (*)(int cell, float x, float y, unsigned char* rgb);
    Texture2D* Strip(const char* name, int cellsAcross, int cellsUp, int cellSize, Painter paint);
    // Null when the shader or the texture is.
    Material* Make(const char* name, Texture2D* strip, const Vector2f& tiling);
    // Every asset made, or empty when one could not be made.
    std::vector<Object*> All() const;

private:
    BuildObjects& m_Objects;
    Shader* m_Shader;
    std::vector<Object*> m_Made;
    bool m_Failed = false;
};

struct BattleHatches {
    GameObject* hatch = nullptr;
    GameObject* boss = nullptr;
};

// `prefabs` places the lone hatch and the boss with its six; false, logged, when one cannot be made.
bool AddBattleHatches(SceneBuild& prefabs, const BattleAssets& assets, StripLooks& looks, BattleHatches& made);
