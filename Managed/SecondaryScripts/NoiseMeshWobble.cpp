/*
 * Rebuilds a mesh's vertices each frame from stored rest positions plus time-shifted noise. Start
 * creates the noise source before the first Update uses it. The rest positions are taken once and
 * then only read, so the deformation does not build up from frame to frame.
 */
#include "Managed/SecondaryScripts/NoiseMeshWobble.h"

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PerlinNoise.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void NoiseMeshWobble::ctor() {
    amplitude = 1;
    speed = 1;
}

void NoiseMeshWobble::createNoise() { noise = New<Plugins::PerlinNoise>(); }

void NoiseMeshWobble::wobble() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Mesh> mesh = GetComponent<OrvexEngine::MeshFilter>()->get_mesh();
    // A loaded scene reads the field back as an empty array, never none: that is none taken yet.
    if (!baseVertices || baseVertices->GetLength() == 0) baseVertices = mesh->get_vertices();
    const int32_t count = baseVertices->GetLength();
    // A separate array receives the result; writing into the rest positions would make the next
    // frame start from an already moved shape.
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> moved = ScriptArrayOf<OrvexEngine::Vector3>::Create(count);
    // The offsets put the three axes in different regions of the noise field.
    const float t = OrvexEngine::Time::get_time() * speed;
    // Speed scales the clock, not the size of the movement: at time 2 with speed 0.5 the x offset
    // is 1 + 0.1365143.
    const float offsets[3] = {t + 0.1365143f, t + 1.21688f, t + 2.5564f};
    for (int32_t i = 0; i < count; ++i) {
        OrvexEngine::Vector3 v = (*baseVertices)[i];
        // The pointers lead into the local copy, so each axis changes it before the next is
        // sampled. The noise for y sees the moved x, and that for z sees both moved values;
        // changing the axis order changes the shape.
        float* axes[3] = {&v.x, &v.y, &v.z};
        for (int axis = 0; axis < 3; ++axis) {
            const float o = offsets[axis];
            *axes[axis] += noise->Noise3(o + v.x, o + v.y, o + v.z) * amplitude;
        }
        (*moved)[i] = v;
    }
    // The new vertices must be in place before normals and bounds are recalculated, since both are
    // derived from them. With the normals option off, the mesh keeps its earlier normals while its
    // shape changes.
    mesh->set_vertices(moved);
    if (recalculateNormals) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::NoiseMeshWobble, SecondaryGame::kSecondaryScriptsImage, "", "NoiseMeshWobble") {
    c.field(ORVEX_FIELD(Public, baseVertices)).field(ORVEX_FIELD(Public, noise)).field(ORVEX_FIELD(Public, amplitude))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, recalculateNormals))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, createNoise))
     .method(ORVEX_METHOD(Public, wobble)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
