#include "Runtime/Shaders/ImmediatePassState.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

PPtr<Shader> s_Shader;
// A copy: the pass's own bindings go with its runtime shader, which a queued fallback or a
// reparse deletes before the script draws.
ChannelBindingSet s_Channels;
bool s_HasChannels = false;

}}  // namespace ::ORVEX_FILE_ID

void SetImmediatePassState(Shader* shader, const ChannelBindingSet* channels) {
    using namespace ORVEX_FILE_ID;
    s_Shader = PPtr<Shader>(shader);
    s_HasChannels = channels != nullptr;
    if (channels != nullptr) s_Channels = *channels;
}
Shader* GetImmediatePassShader() { return ORVEX_FILE_ID::s_Shader.Get(); }
const ChannelBindingSet* GetImmediatePassChannels() {
    return ORVEX_FILE_ID::s_HasChannels ? &ORVEX_FILE_ID::s_Channels : nullptr;
}
