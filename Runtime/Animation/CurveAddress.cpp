/*
 * Hashes and compares curve addresses by content and numbers the distinct ones. CalculateHash must
 * run before an address is inserted, looked up or compared, since the table's hasher and
 * operator== both read the stored hash. The table copies the string pointers, not the text, so the
 * strings must outlive it.
 */
#include "Runtime/Animation/CurveAddress.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// The top four bits are folded into bits 4 to 7 and cleared, so the result stays below 2^28: "ab"
// gives 0x61, then 0x610 + 0x62 = 0x672. The signed char cast gives bytes from 0x80 up the same
// result whether plain char is signed or not.
uint32_t ElfHash(const char* text) {
    uint32_t h = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        h = (h << 4) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
        const uint32_t g = h & 0xF0000000u;
        h = h ^ g ^ (g >> 24);
    }
    return h;
}

}}  // namespace ::ORVEX_FILE_ID

void CurveAddress::CalculateHash() {
    const uint32_t value = ORVEX_FILE_ID::ElfHash(path) ^ ORVEX_FILE_ID::ElfHash(attribute) ^ 4u;
    hash = value < 2 ? 2 : value;
}

bool CurveAddress::operator==(const CurveAddress& other) const {
    return hash == other.hash && classID == other.classID && script == other.script &&
           std::strcmp(path, other.path) == 0 && std::strcmp(attribute, other.attribute) == 0;
}

int CurveAddressTable::Insert(const CurveAddress& address) {
    // The size is read before the insertion, so the first address gets 0; an equal address already
    // held makes emplace change nothing and return the old index.
    return m_Indices.emplace(address, static_cast<int>(m_Indices.size())).first->second;
}

int CurveAddressTable::Find(const CurveAddress& address) const {
    auto found = m_Indices.find(address);
    return found != m_Indices.end() ? found->second : -1;
}
