// The battle's own shaders: the planet's lit, tiled ground, the enemies' lit body with a rim of
// light around its outline, and the glows of shots and bursts: a soft ball of light on a mesh that
// covers what is behind its core, and a soft dot of added light on each particle.
#pragma once

class BuildObjects;
class Shader;

struct BattleShaders {
    Shader* ground = nullptr;
    Shader* rimLit = nullptr;
    Shader* glow = nullptr;
    Shader* particleGlow = nullptr;
};

// Any is null (logged) when it could not be made.
BattleShaders MakeBattleShaders(BuildObjects& objects);
// The soft dot of added light alone, for particles drawn outside the battle; null, logged, when it
// could not be made.
Shader* MakeParticleGlowShader(BuildObjects& objects);
