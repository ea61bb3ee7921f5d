/*
 * Interns shader property names so that equal names share one integer id. The first non-null Init
 * builds the built-in tables and the registry; later calls find the name there or classify and add
 * it. Going back from id to name indexes the built-in tables for tagged ids and searches the
 * registry for the rest.
 */
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

#include <cstring>
#include <map>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"

namespace { namespace ORVEX_FILE_ID {

// Compares the text; by default the map would order the pointers and miss equal names at other
// addresses.
struct NameLess {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

// Keys are private copies of the names, owned by the registry.
using Registry = std::map<const char*, int32_t, NameLess>;

Registry* s_Registry = nullptr;
int32_t s_NextOrdinary = 0;

const char* const kNonInit = "<noninit>";

char* CopyName(const char* name) {
    const size_t length = std::strlen(name);
    char* copy = static_cast<char*>(ORVEX_MALLOC(kMemDefault, length + 1));
    std::memcpy(copy, name, length + 1);
    return copy;
}

// The tables are tried in a fixed order and the first match wins. Vector parameter 5 becomes
// 0x40000005; matrix and texture ids are negative as int32_t.
int32_t Classify(const char* name) {
    int builtin = -1;
    if (FindBuiltinVectorParam(name, builtin)) return (int32_t)(Quillet::kPropertyTagVector | (uint32_t)builtin);
    if (FindBuiltinMatrixParam(name, builtin)) return (int32_t)(Quillet::kPropertyTagMatrix | (uint32_t)builtin);
    if (FindBuiltinTexEnvParam(name, builtin)) return (int32_t)(Quillet::kPropertyTagTexEnv | (uint32_t)builtin);
    return s_NextOrdinary++;
}

uint32_t Crc32(const char* text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        crc ^= *p;
        // The subtraction gives all ones when the low bit is set and zero otherwise, applying the
        // polynomial without a branch. "123456789" yields 0xCBF43926, which
        // ComputePropertyNameHash cuts to 0x0BF43926.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

int32_t FastPropertyName::Init(const char* name) {
    using namespace ORVEX_FILE_ID;
    if (name == nullptr) return index = -1;
    if (s_Registry == nullptr) {
        InitBuiltinParamNames();
        s_Registry = new Registry();
    }
    Registry::const_iterator found = s_Registry->find(name);
    if (found != s_Registry->end()) return index = found->second;
    index = Classify(name);
    // Stores a copy because the caller's string may not outlive the registry.
    s_Registry->emplace(CopyName(name), index);
    return index;
}

const char* FastPropertyName::GetName() const {
    using namespace ORVEX_FILE_ID;
    // Must come before the tag switch: -1 has both top bits set and would pass for a texture id.
    if (index == -1) return kNonInit;
    const uint32_t id = (uint32_t)index;
    const int builtin = (int)(id & kPropertyIndexMask);
    const char* name = nullptr;
    switch (id & kPropertyTagMask) {
        case kPropertyTagVector: name = GetBuiltinVectorParamName(builtin); break;
        case kPropertyTagMatrix: name = GetBuiltinMatrixParamName(builtin); break;
        case kPropertyTagTexEnv: name = GetBuiltinTexEnvParamName(builtin); break;
        default:
            if (s_Registry == nullptr) return kNonInit;
            // The map is keyed by name, so finding an id is a linear search. The returned pointer
            // is the registry's own and dies in CleanupFastPropertyNames.
            for (const auto& entry : *s_Registry)
                if (entry.second == index) return entry.first;
            return kNonInit;
    }
    return name ? name : kNonInit;
}

// Finds only names already registered, otherwise leaves -1. The loop runs to the end, so if two
// names share a hash the later in strcmp order wins.
void FastPropertyName::InitFromNameHash(uint32_t hash) {
    using namespace ORVEX_FILE_ID;
    index = -1;
    if (s_Registry == nullptr) return;
    for (const auto& entry : *s_Registry)
        if (ComputePropertyNameHash(entry.first) == hash) index = entry.second;
}

uint32_t ComputePropertyNameHash(const char* name) { return ORVEX_FILE_ID::Crc32(name ? name : "") & 0x0FFFFFFFu; }

void CleanupFastPropertyNames() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry != nullptr) {
        // The map holds bare pointers and would not free the copies itself.
        for (const auto& entry : *s_Registry) ORVEX_FREE(kMemDefault, const_cast<char*>(entry.first));
        delete s_Registry;
        // Null makes the next Init rebuild the registry and the built-in tables together.
        s_Registry = nullptr;
    }
    CleanupBuiltinParamNames();
}

}  // namespace Quillet
