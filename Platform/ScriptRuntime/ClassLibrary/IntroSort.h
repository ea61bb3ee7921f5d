// The one sort of the class library: an introspective sort (median-of-three quicksort, heap
// sort past a depth limit, insertion sort for short runs). It is unstable but depends only on
// the elements and the comparison, never on addresses, so equal keys end in the same order on
// every run. Every index stays inside the range even when the comparison is inconsistent, and a
// comparison that raises leaves the items a permutation of what they were: no item is lost or
// doubled by a shift it cut short.
#pragma once
#include <cstdint>
#include <utility>

namespace Orvex::Script {

template <class T, class Compare> class IntroSorter {
public:
    IntroSorter(T* items, Compare& compare) : m_Items(items), m_Compare(compare) {}

    void Sort(int32_t low, int32_t high, int32_t depthLimit) {
        while (high > low) {
            const int32_t size = high - low + 1;
            if (size <= 16) {
                if (size == 2) SwapIfGreater(low, high);
                else if (size == 3) { SwapIfGreater(low, high - 1); SwapIfGreater(low, high); SwapIfGreater(high - 1, high); }
                else InsertionSort(low, high);
                return;
            }
            if (depthLimit-- == 0) {
                HeapSort(low, high);
                return;
            }
            const int32_t pivot = Partition(low, high);
            Sort(pivot + 1, high, depthLimit);
            high = pivot - 1;
        }
    }

private:
    bool Less(const T& a, const T& b) { return m_Compare(a, b) < 0; }
    void Swap(int32_t a, int32_t b) {
        if (a != b) std::swap(m_Items[a], m_Items[b]);
    }
    void SwapIfGreater(int32_t a, int32_t b) {
        if (a != b && m_Compare(m_Items[a], m_Items[b]) > 0) std::swap(m_Items[a], m_Items[b]);
    }
    int32_t Partition(int32_t low, int32_t high) {
        const int32_t middle = low + (high - low) / 2;
        SwapIfGreater(low, middle);
        SwapIfGreater(low, high);
        SwapIfGreater(middle, high);
        const T pivot = m_Items[middle];
        Swap(middle, high - 1);
        int32_t left = low, right = high - 1;
        while (left < right) {
            while (left < high - 1 && Less(m_Items[++left], pivot)) {}
            while (right > low && Less(pivot, m_Items[--right])) {}
            if (left >= right) break;
            Swap(left, right);
        }
        if (left != high - 1) Swap(left, high - 1);
        return left;
    }
    void HeapSort(int32_t low, int32_t high) {
        const int32_t n = high - low + 1;
        for (int32_t i = n / 2; i >= 1; --i) DownHeap(i, n, low);
        for (int32_t i = n; i > 1; --i) {
            Swap(low, low + i - 1);
            DownHeap(1, i - 1, low);
        }
    }
    void DownHeap(int32_t i, int32_t n, int32_t low) {
        T top = m_Items[low + i - 1];
        try {
            while (i <= n / 2) {
                int32_t child = 2 * i;
                if (child < n && Less(m_Items[low + child - 1], m_Items[low + child])) ++child;
                if (!Less(top, m_Items[low + child - 1])) break;
                m_Items[low + i - 1] = m_Items[low + child - 1];
                i = child;
            }
        } catch (...) {
            m_Items[low + i - 1] = top;   // the item goes back into the hole its shifts left
            throw;
        }
        m_Items[low + i - 1] = top;
    }
    void InsertionSort(int32_t low, int32_t high) {
        for (int32_t i = low; i < high; ++i) {
            int32_t j = i;
            T item = m_Items[i + 1];
            try {
                while (j >= low && Less(item, m_Items[j])) {
                    m_Items[j + 1] = m_Items[j];
                    --j;
                }
            } catch (...) {
                m_Items[j + 1] = item;
                throw;
            }
            m_Items[j + 1] = item;
        }
    }
    T* m_Items;
    Compare& m_Compare;
};

// Sorts `count` items with a comparison answering negative, zero or positive.
template <class T, class Compare> void IntroSort(T* items, int32_t count, Compare compare) {
    if (count < 2) return;
    int32_t depth = 0;
    for (int32_t n = count; n > 0; n >>= 1) ++depth;
    IntroSorter<T, Compare>(items, compare).Sort(0, count - 1, 2 * depth);
}

}  // namespace Orvex::Script
