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
    // Inline: objects made one by one enter their IDs, mostly into the page of the last one.
    void Insert(int instanceID) {
        if (!IsTracked(instanceID)) return;
        const Place place = PlaceOf(instanceID);
        if (place.page != m_InsertPage) SetInsertPage(place.page);
        m_InsertBits[place.word] |= place.mask;
    }
    // The instance ID of each of `count` objects. A load's IDs come two apart, which are
    // neighbouring bits: such a run is entered a word at a time.
    template <class Loaded>
    void InsertIDsOf(const Loaded* objects, size_t count) {
        for (size_t begin = 0; begin < count;) {
            const int first = objects[begin].instanceID;
            size_t end = begin + 1;
            if (IsTracked(first)) {
                end = RunEnd(objects, begin, count);
                InsertRun(first, end - begin);
            }
            begin = end;
        }
    }
    // The IDs `first`, `first` + 2, ... of `count` objects, all inside the int range, as
    // InsertIDsOf enters them, without objects to read them from.
    void InsertIDRun(int first, size_t count);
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
    // The bits of `count` IDs two apart from the tracked ID `first`, all inside the int range.
    void InsertRun(int first, size_t count);
    // The end of the run of IDs two apart from objects[begin]'s, four compared at once with a
    // branch for the four. Counted in 64 bits: the run ends before the IDs would leave the int range.
    template <class Loaded>
    static size_t RunEnd(const Loaded* objects, size_t begin, size_t count) {
        const auto id = [objects](size_t i) { return int64_t(objects[i].instanceID); };
        int64_t expected = id(begin) + 2;
        size_t end = begin + 1;
        while (end + 4 <= count &&
               ((id(end) - expected) | (id(end + 1) - expected - 2) | (id(end + 2) - expected - 4) |
                (id(end + 3) - expected - 6)) == 0) {
            end += 4;
            expected += 8;
        }
        for (; end < count && id(end) == expected; ++end) expected += 2;
        return end;
    }

    std::vector<std::unique_ptr<uint64_t[]>> m_Pages;
    // The page the last insert went to: pages are never let go, so its bits stay where they are.
    size_t m_InsertPage = SIZE_MAX;
    uint64_t* m_InsertBits = nullptr;
};
