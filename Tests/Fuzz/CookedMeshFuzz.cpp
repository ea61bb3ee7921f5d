// Cooked collision meshes come from data files: the reader must refuse anything malformed.
#include <cstdarg>
#include <cstdlib>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Platform/PhysicsKit/ByteStream.h"

namespace { namespace ORVEX_FILE_ID {

void Drop(const char*, std::string&, std::string&, int, std::string&, int&, int, int) {}
int Silence(int, const char*, va_list) { return 0; }

bool SetUpOnce() {
    ThreadInitializeMemory();
    SetLogPreprocessHook(&Drop);
    SetConsolePrintHook(&Silence);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool ready = SetUpOnce();
    (void)ready;
    OrvexTest::ByteStream stream(data, size);
    PhysicsKit::CookedMesh mesh;
    if (!PhysicsKit::ReadCookedMesh(stream, mesh)) return 0;
    // An accepted mesh is whole: every index names a vertex, and the collision structure builds from it.
    for (uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size()) std::abort();
    if (mesh.kind == PhysicsKit::kCookedTriangleMesh) PhysicsKit::TriangleMesh built(mesh.vertices, mesh.indices);
    return 0;
}
