/*
 * Computes a triangle fan from an angle range and writes it to a mesh. Start calls Rebuild, which
 * finds or creates the filter's mesh and hands it to Build; Build can also be called directly with
 * another mesh. The vertex, coordinate and index arrays are fields that later builds reuse, so
 * each build overwrites the values of the one before. Changed settings show only after another
 * Rebuild or Build.
 */
#include "Managed/Game/SectorMeshBuilder.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

float Radians(float degrees) { return degrees * 0.017453292f; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void SectorMeshBuilder::ctor() {
    radius = 1.0f;
    segments = 8;
    arcAngle = 360.0f;
    generateUV = true;
    planarUV = true;
    plane = 1;
    uvScale = Vector2(1, 1);
    recalculateNormals = true;
    recalculateBounds = true;
}

void SectorMeshBuilder::Start() { Rebuild(); }

void SectorMeshBuilder::Rebuild() {
    ScriptRef<OrvexEngine::MeshFilter> filter = get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
    if (!filter) return;
    // This is the shared mesh, so a rebuild also changes every other filter that uses it.
    ScriptRef<OrvexEngine::Mesh> mesh = filter->get_sharedMesh();
    if (!mesh) {
        mesh = New<OrvexEngine::Mesh>();
        filter->set_sharedMesh(mesh);
    }
    Build(mesh);
}

void SectorMeshBuilder::Build(const ScriptRef<OrvexEngine::Mesh>& mesh) {
    using ORVEX_FILE_ID::Radians;
    const int32_t n = segments;
    // The fan needs one centre and n + 1 rim points: 8 segments give 10 vertices and 24 indices.
    // Only the vertex array's length is tested, so the three arrays must be replaced together. The
    // segment count must be at least 1, as the step below divides by it.
    if (!vertices || vertices->GetLength() != n + 2) {
        vertices = ScriptArrayOf<Vector3>::Create(n + 2);
        uvs = ScriptArrayOf<Vector2>::Create(n + 2);
        triangles = ScriptArrayOf<int32_t>::Create(3 * n);
    }
    ScriptArrayOf<Vector3>& points = *vertices;
    // The arc is spread evenly around centerAngle: with a centre of 0 and an arc of 360 degrees it
    // starts at -180 and each of 8 steps adds 45.
    const float first = Radians(centerAngle) - Radians(arcAngle * 0.5f);
    const float step = Radians(arcAngle) / float(n);
    points[0] = Vector3(0, 0, 0);
    Vector3 v(0, 0, 0);
    // The pointers pick the two axes that vary while the third stays 0: plane 0 uses y and z,
    // plane 2 uses x and y, and any other value uses x and z.
    float* across = plane == 0 ? &v.y : &v.x;
    float* along = plane == 2 ? &v.y : &v.z;
    // The loop includes n, so a full circle ends with a rim vertex at the place of the first one;
    // the last triangle needs it, since indices don't wrap round.
    for (int32_t i = 0; i <= n; ++i) {
        const float angle = first + float(i) * step;
        *across = std::cos(angle) * radius;
        *along = std::sin(angle) * radius;
        points[i + 1] = v;
    }
    ScriptArrayOf<int32_t>& indices = *triangles;
    for (int32_t i = 0; i < n; ++i) {
        indices[3 * i] = 0;
        // Triangle 0 is 0, 1, 2, or 0, 2, 1 when flipped, which turns its visible side round.
        indices[3 * i + 1] = flipWinding ? i + 2 : i + 1;
        indices[3 * i + 2] = flipWinding ? i + 1 : i + 2;
    }
    if (generateUV) {
        ScriptArrayOf<Vector2>& coords = *uvs;
        if (planarUV) {
            const OrvexEngine::Matrix4x4 mapping = OrvexEngine::Matrix4x4::TRS(
                Vector3(0, 0, 0), OrvexEngine::Quaternion::Euler(0, uvRotation, 0), Vector3(1, 1, 1));
            // Positions are turned about the y axis, then x and z become the coordinates. Nothing
            // is added to centre them, so the fan's centre lands on uvOffset and the radius
            // affects the texture's scale.
            for (int32_t k = 0; k <= n + 1; ++k) {
                const Vector3 p = mapping.MultiplyPoint(points[k]);
                coords[k] = Vector2(p.x * uvScale.x + uvOffset.x, p.z * uvScale.y + uvOffset.y);
            }
        } else {
            // Radial coordinates ignore the radius: the centre is at 0.5 and the rim lies uvScale
            // away from it. A scale of 0.5 fits a full circle into 0 to 1, while 1 spans -0.5 to
            // 1.5.
            coords[0] = Vector2(0.5f + uvOffset.x, 0.5f + uvOffset.y);
            for (int32_t i = 0; i <= n; ++i) {
                const float angle = first + float(i) * step + Radians(uvRotation);
                coords[i + 1] = Vector2(0.5f + std::cos(angle) * uvScale.x + uvOffset.x,
                                        0.5f + std::sin(angle) * uvScale.y + uvOffset.y);
            }
        }
    }
    // Clearing the layout too, so a build without coordinates keeps none from an earlier one.
    mesh->Clear(false);
    mesh->set_subMeshCount(1);
    // Vertices go in first because the coordinates and indices refer to them; normals are computed
    // last from the finished triangles.
    mesh->set_vertices(vertices);
    if (generateUV) mesh->set_uv(uvs);
    mesh->set_triangles(triangles);
    if (recalculateNormals) mesh->RecalculateNormals();
    if (optimize) mesh->Optimize();
    if (recalculateBounds) mesh->RecalculateBounds();
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorMeshBuilder, Game::kGameImage, "", "SectorMeshBuilder") {
    c.field(ORVEX_FIELD(Public, vertices)).field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, triangles))
     .field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, segments)).field(ORVEX_FIELD(Public, centerAngle))
     .field(ORVEX_FIELD(Public, arcAngle)).field(ORVEX_FIELD(Public, generateUV)).field(ORVEX_FIELD(Public, planarUV))
     .field(ORVEX_FIELD(Public, plane)).field(ORVEX_FIELD(Public, uvOffset)).field(ORVEX_FIELD(Public, uvScale))
     .field(ORVEX_FIELD(Public, uvRotation)).field(ORVEX_FIELD(Public, recalculateNormals))
     .field(ORVEX_FIELD(Public, optimize)).field(ORVEX_FIELD(Public, recalculateBounds))
     .field(ORVEX_FIELD(Public, flipWinding))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Rebuild))
     .method(ORVEX_METHOD(Public, Build), {"mesh"});
}
