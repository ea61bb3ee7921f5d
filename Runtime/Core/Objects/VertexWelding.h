// Merges vertices with exactly equal positions and rewrites a 16-bit index list to match.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// True when at least one vertex was merged. Refuses (false, arrays untouched, error logged) more
// than 65,536 vertices or an index that names no vertex: the 16-bit remap cannot hold them.
bool WeldVertices(dynamic_array<Vector3f>& positions, dynamic_array<uint16_t>& indices, dynamic_array<uint16_t>& remap);
