/*
 * Turns a mesh into OBJ text and can write that text to a file. The text is built in one string: a
 * group line with the object's name, then positions, normals and texture coordinates, then the
 * faces of each submesh under its material. Faces refer to the earlier blocks by position, so the
 * vertex data must be written in mesh order.
 */
#include "Managed/Game/ObjMeshExporter.h"

#include <string>
#include <vector>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/StreamText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

using namespace OrvexEngine;

namespace {
namespace ORVEX_FILE_ID {

constexpr char kLineEnd[] = "\n";

// The formatter takes its arguments as objects, so numbers are boxed first. Separate overloads
// keep face indices integers instead of turning them into floats.
ScriptRef<ScriptObject> Boxed(float value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &value); }
ScriptRef<ScriptObject> Boxed(int32_t value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &value); }

}  // namespace ORVEX_FILE_ID
}  // namespace

ObjMeshExporter::Str ObjMeshExporter::MeshToString(const ScriptRef<MeshFilter>& filter) {
    using namespace ORVEX_FILE_ID;
    using System::String::FormatUtf8;
    ScriptRef<Mesh> mesh = filter->get_sharedMesh();
    ScriptRef<ScriptArrayOf<ScriptRef<Material>>> materials = filter->get_renderer()->get_sharedMaterials();
    std::string text = "g " + ToUtf8(filter->get_gameObject()->get_name()) + kLineEnd;
    ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    for (int32_t i = 0; i < vertices->GetLength(); ++i)
        text += FormatUtf8("v {0} {1} {2}\n", {Boxed((*vertices)[i].x), Boxed((*vertices)[i].y), Boxed((*vertices)[i].z)});
    text += kLineEnd;
    ScriptRef<ScriptArrayOf<Vector3>> normals = mesh->get_normals();
    for (int32_t i = 0; i < normals->GetLength(); ++i)
        text += FormatUtf8("vn {0} {1} {2}\n", {Boxed((*normals)[i].x), Boxed((*normals)[i].y), Boxed((*normals)[i].z)});
    text += kLineEnd;
    ScriptRef<ScriptArrayOf<Vector2>> uvs = mesh->get_uv();
    for (int32_t i = 0; i < uvs->GetLength(); ++i) text += FormatUtf8("vt {0} {1}\n", {Boxed((*uvs)[i].x), Boxed((*uvs)[i].y)});
    for (int32_t sub = 0; sub < mesh->get_subMeshCount(); ++sub) {
        // Submesh and material are paired by index, so the renderer needs a material for each
        // submesh.
        const std::string material = ToUtf8(materials->Get(sub)->get_name());
        text += kLineEnd;
        text += "usemtl " + material + kLineEnd;
        text += "usemap " + material + kLineEnd;
        ScriptRef<ScriptArrayOf<int32_t>> triangles = mesh->GetTriangles(sub);
        // Steps by whole triangles and ignores an incomplete tail: 7 indices give the faces at 0
        // and 3, and the last index is left out.
        for (int32_t i = 0; i + 2 < triangles->GetLength(); i += 3) {
            // OBJ counts from 1 and the mesh from 0, so the triangle 0, 1, 2 is written as "f
            // 1/1/1 2/2/2 3/3/3".
            const int32_t a = (*triangles)[i] + 1, b = (*triangles)[i + 1] + 1, c = (*triangles)[i + 2] + 1;
            // One index serves for position, texture coordinate and normal, because the mesh keeps
            // these in parallel arrays. This relies on the mesh having a normal and a coordinate
            // for each vertex.
            text += FormatUtf8("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", {Boxed(a), Boxed(b), Boxed(c)});
        }
    }
    return ScriptString::FromUtf8(text);
}

void ObjMeshExporter::MeshToFile(const ScriptRef<MeshFilter>& filter, const Str& path) {
    // Create mode empties an existing file at this point, before the mesh text is built.
    auto stream = New<System::IO::FileStream>(path, System::IO::FileMode::Create, System::IO::FileAccess::Write);
    auto writer = New<System::IO::StreamWriter>(ScriptRef<System::IO::Stream>(stream));
    try {
        writer->Write(MeshToString(filter));
    } catch (...) {
        // Closing the writer flushes it and closes the stream beneath, which releases the file
        // before the exception goes on to the caller.
        writer->Close();
        throw;
    }
    writer->Close();
}

}  // namespace Game

ORVEX_REGISTER(Game::ObjMeshExporter, Game::kGameImage, "", "ObjMeshExporter") {
    c.method(ORVEX_STATIC_METHOD(Public, MeshToString), {"filter"}).method(ORVEX_STATIC_METHOD(Public, MeshToFile), {"filter", "path"});
}
