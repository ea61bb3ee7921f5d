// Drawing a mesh straight through the device, outside the renderers' flow: one submesh from a
// vertex buffer, or the mesh under a world matrix with the device's view and world matrices
// restored afterwards.
#pragma once
#include "Runtime/Core/Math/Matrix4x4.h"

class Mesh;
class VBO;
struct ChannelBindingSet;
struct Quaternionf;
struct Vector3f;

// An index past the last submesh (or negative) draws the last one; a mesh without submeshes
// draws nothing.
void DrawSubMeshVBO(VBO& vbo, const Mesh& mesh, const ChannelBindingSet& channels, int subMeshIndex);
// Through the mesh's shared buffer for the pass's channels, when it has one.
void DrawSubMesh(const ChannelBindingSet& channels, Mesh& mesh, int subMeshIndex);
// Submesh -1 draws every submesh in order. Transform type 1.
void DrawMeshNow(const ChannelBindingSet& channels, Mesh& mesh, const Matrix4x4f& worldMatrix, int subMeshIndex);
// The world matrix from rotation and position, transform type 0.
void DrawMeshNowAtPose(const ChannelBindingSet& channels, Mesh& mesh, const Vector3f& position,
                       const Quaternionf& rotation, int subMeshIndex);
