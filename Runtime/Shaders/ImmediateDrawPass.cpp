/*
 * Remembers one pass in a function-local static: the setter overwrites it, and the getter returns
 * the channels while the shader can still be found through its PPtr.
 */
#include "Runtime/Shaders/ImmediateDrawPass.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

struct ImmediateDrawPass {
    PPtr<Shader> shader;
    const ChannelBindingSet* channels = nullptr;
};

ImmediateDrawPass& Current() {
    static ImmediateDrawPass pass;
    return pass;
}

}}  // namespace ::ORVEX_FILE_ID

void SetImmediateDrawPass(Shader* shader, const ChannelBindingSet* channels) {
    // Null channels make the getter answer null, whatever the shader.
    ORVEX_FILE_ID::Current() = {PPtr<Shader>(shader), channels};
}

const ChannelBindingSet* GetImmediateDrawChannels() {
    const ORVEX_FILE_ID::ImmediateDrawPass& pass = ORVEX_FILE_ID::Current();
    if (pass.channels == nullptr || pass.shader.Get() == nullptr) return nullptr;
    return pass.channels;
}
