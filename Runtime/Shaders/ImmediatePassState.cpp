#include "Runtime/Shaders/ImmediatePassState.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

PPtr<Shader> s_Shader;
const ChannelBindingSet* s_Channels = nullptr;

}}  // namespace ::ORVEX_FILE_ID

void SetImmediatePassState(Shader* shader, const ChannelBindingSet* channels) {
    ORVEX_FILE_ID::s_Shader = PPtr<Shader>(shader);
    ORVEX_FILE_ID::s_Channels = channels;
}
Shader* GetImmediatePassShader() { return ORVEX_FILE_ID::s_Shader.Get(); }
const ChannelBindingSet* GetImmediatePassChannels() { return ORVEX_FILE_ID::s_Channels; }
