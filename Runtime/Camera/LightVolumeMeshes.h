// The meshes that bound a light's volume when the light pre-pass shades it: a sphere of two
// resolutions around point lights and a pyramid around spot lights. The data builder writes them
// into the builtin resources.
#pragma once
#include <string>

class Mesh;

constexpr const char* kIcosahedronMeshResourceName = "icosahedron.fbx";
constexpr const char* kIcosphereMeshResourceName = "icosphere.fbx";
constexpr const char* kPyramidMeshResourceName = "pyramid.fbx";

// The spheres hold the unit sphere (every face at least 1 from the centre); the pyramid's apex is
// at the origin and its square base of half-size 1 at z = 1. Faces wind outward. False, the mesh
// untouched, for another name.
bool BuildLightVolumeMesh(Mesh& mesh, const std::string& resourceName);
