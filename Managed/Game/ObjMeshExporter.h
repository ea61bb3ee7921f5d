// Writes a mesh as Wavefront OBJ text, and saves that text to a file.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class MeshFilter; }

namespace Game {

class ObjMeshExporter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ObjMeshExporter);
public:
    using Str = ScriptRef<ScriptString>;
    static Str MeshToString(const ScriptRef<OrvexEngine::MeshFilter>& filter);
    // Creates or overwrites the file; it is closed also when writing fails.
    static void MeshToFile(const ScriptRef<OrvexEngine::MeshFilter>& filter, const Str& path);
};

}  // namespace Game
