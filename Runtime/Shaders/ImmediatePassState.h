// What the last successful Material.SetPass left for immediate mesh drawing: the shader it drew
// with and the pass's channel bindings. Drawing without them is refused by the caller.
#pragma once

class Shader;
struct ChannelBindingSet;

void SetImmediatePassState(Shader* shader, const ChannelBindingSet* channels);
// Null until a pass was set (the shader by reference, so a destroyed one reads as null).
Shader* GetImmediatePassShader();
const ChannelBindingSet* GetImmediatePassChannels();
