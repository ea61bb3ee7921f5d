// Polygon pieces of carving: the grid every carved vertex lies on, the validity test, the
// triangles that cover a polygon minus its hole, and their merge into convex pieces.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Navigation/MeshLibrary/NavTileFormat.h"

struct CarvePiece {
    Vector3f points[kNavMaxPolyVertices];
    int count = 0;
};

// The 0.01 grid, half up: -0.005 snaps to 0 and -0.006 to -0.01.
float SnapToGrid(float c);
Vector3f SnapToGrid(const Vector3f& v);

// Positive winding in x-z (the baked polygons' own) and not a sliver.
bool IsValidPolygon(const Vector3f* points, int count);

// Valid triangles covering the polygon minus the hole inside it.
void SubtractHole(const std::vector<Vector3f>& polygon, const std::vector<Vector3f>& hole, std::vector<CarvePiece>& outPieces);

// Joins pieces that share an edge into strictly convex polygons of at most six points.
void MergePieces(std::vector<CarvePiece>& pieces);
