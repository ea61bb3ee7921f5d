// Two-dimensional gradient noise: improved Perlin noise evaluated in the plane z = 0, mirrored
// about both axes. About -1..1, and 0 at every lattice point.
#pragma once

float PerlinNoise2D(float x, float y);
