// Which vertex data channel feeds which shader vertex input.
#pragma once
#include <cstdint>

enum ShaderChannel {
    kShaderChannelNone = -1,
    kShaderChannelVertex = 0, kShaderChannelNormal, kShaderChannelColor, kShaderChannelTexCoord0,
    kShaderChannelTexCoord1, kShaderChannelTangent, kShaderChannelCount
};

enum { kVertexInputCount = 29 };

struct ChannelBindingSet {
    uint32_t boundInputs = 0;
    uint32_t usedSources = 0;
    uint8_t inputSources[kVertexInputCount];
    bool direct = true;

    ChannelBindingSet();
    void Bind(int source, int target);
    void Unbind(int target);
    void RecomputeDirect();
    bool operator==(const ChannelBindingSet& other) const;  // `direct` is not compared
    bool operator!=(const ChannelBindingSet& other) const { return !(*this == other); }
};

// The channel named in a shader definition ("VERTEX", "texcoord1", ...), -1 when none.
int LookupShaderChannelByName(const char* name);
