/*
 * Records which source channel feeds each vertex input, as one byte per input plus two bit masks,
 * and tracks whether the bindings are all natural pairs. Bind can only clear that flag, whereas
 * Unbind rescans the table, since removing the one mismatch makes the set direct again. The name
 * lookup at the end supplies source numbers and shares the channel order with the tables here.
 */
#include "Runtime/GfxDevice/ChannelBindingSet.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kNoSource = 255;
// The vertex input each source channel feeds when bound directly.
constexpr int kNaturalInput[kShaderChannelCount] = {1, 3, 2, 5, 6, 7};
const char* const kChannelNames[kShaderChannelCount] = {"VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1",
                                                        "TANGENT"};

bool IsNaturalPair(int source, int target) {
    return source >= 0 && source < kShaderChannelCount && kNaturalInput[source] == target;
}

}}  // namespace ::ORVEX_FILE_ID

// A byte-wise fill works because each entry is a single byte.
ChannelBindingSet::ChannelBindingSet() { std::memset(inputSources, ORVEX_FILE_ID::kNoSource, sizeof(inputSources)); }

// The source is marked used before the target is checked, so a source aimed at input 0 counts as
// used without being bound. Bind(3, 5) keeps the set direct, while Bind(3, 6) clears the flag
// because channel 3 naturally feeds input 5.
void ChannelBindingSet::Bind(int source, int target) {
    using namespace ORVEX_FILE_ID;
    if (source >= 0 && source < 32) usedSources |= 1u << source;
    if (target <= 0 || target >= kVertexInputCount) return;
    inputSources[target] = static_cast<uint8_t>(source);
    boundInputs |= 1u << target;
    if (direct) direct = IsNaturalPair(source, target);
}

void ChannelBindingSet::Unbind(int target) {
    if (target < 0 || target >= kVertexInputCount) return;
    boundInputs &= ~(1u << target);
    inputSources[target] = ORVEX_FILE_ID::kNoSource;
    RecomputeDirect();
}

void ChannelBindingSet::RecomputeDirect() {
    using namespace ORVEX_FILE_ID;
    direct = true;
    for (int input = 0; input < kVertexInputCount; ++input) {
        if (inputSources[input] == kNoSource) continue;
        if (!IsNaturalPair(inputSources[input], input)) {
            direct = false;
            return;
        }
    }
}

bool ChannelBindingSet::operator==(const ChannelBindingSet& other) const {
    return boundInputs == other.boundInputs && usedSources == other.usedSources &&
           std::memcmp(inputSources, other.inputSources, sizeof(inputSources)) == 0;
}

int LookupShaderChannelByName(const char* name) {
    using namespace ORVEX_FILE_ID;
    if (name == nullptr) return kShaderChannelNone;
    std::string upper(name);
    // Only a to z are changed, so the locale has no effect: "texcoord1" becomes "TEXCOORD1" and
    // yields 4.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int i = 0; i < kShaderChannelCount; ++i)
        if (upper == kChannelNames[i]) return i;
    return kShaderChannelNone;
}
