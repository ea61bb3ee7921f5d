// Shader property names as small integers. Names of the device's built-in values get ids tagged
// in the two top bits that index the built-in tables; every other name takes the next number.
#pragma once
#include <cstdint>

namespace Quillet {

enum : uint32_t {
    kPropertyTagMask = 0xC0000000u,
    kPropertyTagVector = 0x40000000u,
    kPropertyTagMatrix = 0x80000000u,
    kPropertyTagTexEnv = 0xC0000000u,
    kPropertyIndexMask = 0x3FFFFFFFu,
};

struct FastPropertyName {
    int32_t index = -1;

    FastPropertyName() = default;
    explicit FastPropertyName(const char* name) { Init(name); }

    int32_t Init(const char* name);
    void InitFromNameHash(uint32_t hash);
    const char* GetName() const;
    bool IsValid() const { return index != -1; }
    bool IsBuiltin() const { return (uint32_t)index >= kPropertyTagVector && index != -1; }
    bool operator==(const FastPropertyName& other) const { return index == other.index; }
    bool operator!=(const FastPropertyName& other) const { return index != other.index; }
    bool operator<(const FastPropertyName& other) const { return index < other.index; }
};

// CRC-32 of the name, kept to its low 28 bits.
uint32_t ComputePropertyNameHash(const char* name);

// Frees the name registry and the built-in name tables; the ordinary-id counter keeps counting.
void CleanupFastPropertyNames();

}  // namespace Quillet
