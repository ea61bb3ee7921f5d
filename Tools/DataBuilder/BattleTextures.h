// The battle's textures, drawn in code: the planet's tiling ground and the soft round glow the
// additive effects are drawn with.
#pragma once

class BuildObjects;
class Texture2D;

struct BattleTextures {
    Texture2D* ground = nullptr;
    Texture2D* glow = nullptr;
};

// Either is null (logged) when it could not be made.
BattleTextures MakeBattleTextures(BuildObjects& objects);
