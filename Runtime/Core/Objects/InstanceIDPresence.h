// Which positive even instance IDs the instance-ID map holds, one bit per ID in pages made where
// IDs exist. Loads ask the map for IDs that are not loaded yet; a few cache lines of bits answer
// those asks where the map's hashed buckets would each be a miss in the cache.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class InstanceIDPresence {
public:
    // False only when the map certainly lacks the ID; IDs it does not track (odd or not
    // positive) may always be there.
    bool MayContain(int instanceID) const {
        if (!IsTracked(instanceID)) return true;
        const Place place = PlaceOf(instanceID);
        if (place.page >= m_Pages.size() || m_Pages[place.page] == nullptr) return false;
        return (m_Pages[place.page][place.word] & place.mask) != 0;
    }
    // Inline: a load enters each of its objects, mostly into the page it entered the last one.
    void Insert(int instanceID) { InsertKeepingPage(instanceID, m_InsertPage, m_InsertBits); }
    // The instance ID of each of `count` objects: a batch keeps the insert page in registers,
    // where each bit's store would otherwise make it be read again.
    template <class Loaded>
    void InsertIDsOf(const Loaded* objects, size_t count) {
        size_t page = m_InsertPage;
        uint64_t* bits = m_InsertBits;
        for (const Loaded* object = objects; object != objects + count; ++object)
            InsertKeepingPage(object->instanceID, page, bits);
    }
    void Erase(int instanceID);

private:
    // 32,768 IDs a page: 4 KB of bits.
    static constexpr uint32_t kPageBitsShift = 15;
    static constexpr size_t kPageWords = (size_t(1) << kPageBitsShift) / 64;

    struct Place {
        size_t page;
        size_t word;
        uint64_t mask;
    };
    static bool IsTracked(int instanceID) { return instanceID > 0 && (instanceID & 1) == 0; }
    static Place PlaceOf(int instanceID) {
        const uint32_t bit = uint32_t(instanceID) >> 1;
        const uint32_t inPage = bit & ((1u << kPageBitsShift) - 1);
        return Place{bit >> kPageBitsShift, inPage >> 6, uint64_t(1) << (inPage & 63)};
    }

    // Makes the page when it is missing, and room for it in the page list, and keeps it for the
    // next inserts.
    void SetInsertPage(size_t page);
    // Sets the ID's bit, `page` and `bits` being the insert page as the caller keeps it.
    void InsertKeepingPage(int instanceID, size_t& page, uint64_t*& bits) {
        if (!IsTracked(instanceID)) return;
        const Place place = PlaceOf(instanceID);
        if (place.page != page) {
            SetInsertPage(place.page);
            page = m_InsertPage;
            bits = m_InsertBits;
        }
        bits[place.word] |= place.mask;
    }

    std::vector<std::unique_ptr<uint64_t[]>> m_Pages;
    // The page the last insert went to: pages are never let go, so its bits stay where they are.
    size_t m_InsertPage = SIZE_MAX;
    uint64_t* m_InsertBits = nullptr;
};
