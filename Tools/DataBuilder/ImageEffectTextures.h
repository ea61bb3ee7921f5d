// The tiled textures the camera image effects read: the film grain's grain (random grey around
// the middle in each channel) and scratches (thin dark streaks and specks on white), and the
// depth occlusion's random vectors. Drawn in code from a fixed seed, so every build writes the
// same bytes.
#pragma once
#include <vector>

class BuildObjects;
class Texture2D;

inline constexpr const char* kFilmGrainTextureName = "FilmGrain";
inline constexpr const char* kFilmScratchTextureName = "FilmScratches";
inline constexpr const char* kOcclusionNoiseTextureName = "OcclusionNoise";

// The grain, the scratches and the noise, in that order; empty (logged) when one could not be made.
std::vector<Texture2D*> MakeImageEffectTextures(BuildObjects& objects);
