// The pass a script set last for immediate drawing (Material.SetPass from scripts): its shader,
// held by reference so that a destroyed shader is noticed, and the channel binding the pass
// returned. Mesh drawing from scripts draws with it.
#pragma once

class Shader;
struct ChannelBindingSet;

void SetImmediateDrawPass(Shader* shader, const ChannelBindingSet* channels);
// Null when no pass was set yet or its shader no longer exists.
const ChannelBindingSet* GetImmediateDrawChannels();
