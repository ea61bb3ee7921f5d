// The address of one animated property (transform path, class, attribute, script) and the
// lookup that gives each distinct address of a component's clips one dense index.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

class MonoScript;

struct CurveAddress {
    const char* path = "";
    int32_t classID = 0;
    const char* attribute = "";
    MonoScript* script = nullptr;
    uint32_t hash = 0;

    // ELF hash of the path, XOR that of the attribute, XOR 4; never 0 or 1.
    void CalculateHash();
    bool operator==(const CurveAddress& other) const;
};

// Indices are dense and in first-insertion order.
class CurveAddressTable {
public:
    // The index already held for an equal address, else the next one.
    int Insert(const CurveAddress& address);
    int Find(const CurveAddress& address) const;
    size_t size() const { return m_Indices.size(); }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [address, index] : m_Indices) visit(address, index);
    }

private:
    struct Hasher {
        size_t operator()(const CurveAddress& address) const { return address.hash; }
    };
    std::unordered_map<CurveAddress, int, Hasher> m_Indices;
};
