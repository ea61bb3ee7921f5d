/*
 * Builds a mesh of randomly placed and sized quads, and hands out stored meshes one after another.
 * buildMesh picks its axes once, then places each quad and passes it to a QuadFieldMeshBuilder; it
 * returns the mesh without adding it to the array. nextMesh works from that array and the cursor
 * beside it, so all tiles of one field share a single sequence.
 */
#include "Managed/SecondaryScripts/SplatField.h"

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Random;
using OrvexEngine::Vector3;

void SplatField::ctor() {
    quadCount = 700;
    areaWidth = 40;
    areaHeight = 15;
    splatSize = 0.4f;
    splatSizeVariation = 0.1f;
}

ScriptRef<OrvexEngine::Mesh> SplatField::buildMesh() {
    ORVEX_FRAME();
    const int32_t n = FieldQuadCount(quadCount);
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // Both weights are positive, so the direction lies between the object's right and forward axes
    // and the sum cannot cancel to zero.
    const float x = Random::Range(0.1f, 2.0f);
    const float y = Random::Range(0.1f, 2.0f);
    const Vector3 across = Vector3::Normalize(own->get_right() * x + own->get_forward() * y);
    // The cross product with world up is horizontal and at right angles to the first axis.
    const Vector3 along = Vector3::Normalize(Vector3::Cross(across, Vector3(0, 1, 0)));
    QuadFieldMeshBuilder builder(n);
    for (int32_t i = 0; i < n; ++i) {
        const float r1 = Random::get_value();
        const float r2 = Random::get_value();
        // A random value of 0 to 1 becomes an offset of -20 to 20 at the default width of 40. The
        // width serves both directions, so the area is square.
        const Vector3 p(areaWidth * (r1 - 0.5f), 0, areaWidth * (r2 - 0.5f));
        const float s = splatSize + Random::get_value() * splatSizeVariation;
        const Vector3 a = across * s;
        // The quad reaches s to either side of p but 2s onwards from it, so p is the middle of one
        // edge. With s = 0.4 it measures 0.8 by 0.8.
        const Vector3 b = along * (2 * s);
        const Vector3 corners[4] = {p - a, p + a, p + a + b, p - a + b};
        const float u = Random::get_value();
        const float v = Random::get_value();
        builder.SetQuad(i, corners, OrvexEngine::Vector2(u, v));
    }
    return builder.Build();
}

ScriptRef<OrvexEngine::Mesh> SplatField::nextMesh() { return NextFieldMesh(meshes, meshCursor); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SplatField, SecondaryGame::kSecondaryScriptsImage, "", "SplatField") {
    c.field(ORVEX_FIELD(Public, meshes)).field(ORVEX_FIELD(Public, quadCount)).field(ORVEX_FIELD(Public, areaWidth))
     .field(ORVEX_FIELD(Public, areaHeight)).field(ORVEX_FIELD(Public, splatSize))
     .field(ORVEX_FIELD(Public, splatSizeVariation)).field(ORVEX_FIELD(Public, meshCursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, buildMesh))
     .method(ORVEX_METHOD(Public, nextMesh));
}
