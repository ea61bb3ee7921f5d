// Reads arbitrary bytes into a material or the shader name map with the binary read transfer,
// finishes loading as the loader does, uses what was read, and frees everything. The first byte
// picks the class.
#include <cstdlib>

#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const bool material = (data[0] & 1) == 0;
    Object* target = Object::Produce(material ? kClassMaterial : kClassScriptMapper, 0, kMemBaseObject, kCreateDefault);
    if (target == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    target->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    target->FinishLoad(kAwakeFromRead);
    if (material) {
        Material& read = *static_cast<Material*>(target);
        read.GetActualRenderQueue();
        read.GetShader();
        for (const auto& entry : read.GetSavedProperties().m_Floats) read.GetFloat(entry.first);
        for (const auto& entry : read.GetSavedProperties().m_TexEnvs) read.GetTexture(entry.first);
    } else {
        static_cast<ScriptMapper*>(target)->FindShader("Diffuse");
    }
    Object::DestroySingleObject(target);
    return 0;
}
