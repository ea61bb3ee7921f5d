// Reduces a closed outline path to a share of its points. Method 1 removes the point whose removal
// adds the least area, never cutting into the enclosed region nor letting the path cross itself,
// and clips outer paths to their bounds; any other method keeps points chosen by repeated
// splitting at the farthest point.
#pragma once
#include "Runtime/Graphics/SpriteOutline.h"

// The path restarts from its saved points; `reduction` 0 keeps them all, 1 as few as the method
// allows (below 0 or not a number counts as 0).
void SimplifyOutlinePath(OutlinePath& path, float reduction, int method);

// To the nearer end when the projection falls outside the segment.
float OutlineDistanceToSegment(const OutlinePoint& q, const OutlinePoint& a, const OutlinePoint& b);

// The steps of method 1 and of the clip, exposed for their own tests.
int ComputeOutlineConvexity(const OutlinePoint& previous, const OutlinePoint& point, const OutlinePoint& next);
bool SegmentCrossesPath(const dynamic_array<OutlinePoint>& points, const Vector2f& start, const Vector2f& end);
void ConvexRemovalCost(dynamic_array<OutlinePoint>& points, size_t index);
void ReflexRemovalCost(dynamic_array<OutlinePoint>& points, size_t index);
void ClipPathToBounds(OutlinePath& path);
