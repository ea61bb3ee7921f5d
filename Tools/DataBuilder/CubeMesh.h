// A cube mesh centred on the origin, one normal per face, each face wound clockwise seen from outside.
#pragma once

class BuildObjects;
class Mesh;

// Null when the mesh cannot be made.
Mesh* MakeCubeMesh(BuildObjects& objects, const char* name, float halfSize);
