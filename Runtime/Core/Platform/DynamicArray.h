// The engine's growable array: data, memory label, size and capacity. The capacity's top bit
// marks storage the array does not own (for example a resource image's data): such storage is
// never freed or reallocated, and growing first moves the elements into owned memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "Runtime/Core/Memory/MemoryLabels.h"

// Storage for dynamic_array. The byte count is computed in 64 bits and checked: a request that
// does not fit logs an error and throws std::length_error; a failed allocation throws
// std::bad_alloc (the memory manager has already reported it).
void* DynamicArrayAllocate(size_t count, size_t elementSize, size_t alignment, MemoryLabel label);
void DynamicArrayFree(void* data, MemoryLabel label);

template <typename T>
class dynamic_array {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    explicit dynamic_array(MemoryLabel label = kMemDynamicArray) : m_Label(label) {}
    dynamic_array(const dynamic_array& other) : m_Label(other.m_Label) { assign(other.begin(), other.end()); }
    dynamic_array(dynamic_array&& other) noexcept
        : m_Data(other.m_Data), m_Label(other.m_Label), m_Size(other.m_Size), m_Capacity(other.m_Capacity) {
        other.m_Data = nullptr;
        other.m_Size = 0;
        other.m_Capacity = 0;
    }
    ~dynamic_array() { release(); }

    dynamic_array& operator=(const dynamic_array& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    dynamic_array& operator=(dynamic_array&& other) noexcept {
        dynamic_array moved(std::move(other));
        swap(moved);
        return *this;
    }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity & ~kExternalBit; }
    bool empty() const { return m_Size == 0; }
    bool owns_data() const { return (m_Capacity & kExternalBit) == 0; }
    MemoryLabel get_memory_label() const { return m_Label; }

    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    T& front() { return m_Data[0]; }
    const T& front() const { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& back() const { return m_Data[m_Size - 1]; }
    iterator begin() { return m_Data; }
    iterator end() { return m_Data + m_Size; }
    const_iterator begin() const { return m_Data; }
    const_iterator end() const { return m_Data + m_Size; }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    // Appending to a full array doubles its capacity (1 when it was 0). The new element is built
    // before the old ones move, so the argument may refer to an element of this array.
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (m_Size == capacity()) {
            const size_t grown = grown_capacity(m_Size + 1);
            T* fresh = allocate(grown);
            try {
                new (fresh + m_Size) T(std::forward<Args>(args)...);
            } catch (...) {
                DynamicArrayFree(fresh, m_Label);
                throw;
            }
            adopt(fresh, grown);
        } else {
            new (m_Data + m_Size) T(std::forward<Args>(args)...);
        }
        return m_Data[m_Size++];
    }

    void pop_back() { m_Data[--m_Size].~T(); }

    // Raises the capacity to exactly `count` (never lowers it); the contents stay.
    void reserve(size_t count) {
        if (count > capacity()) adopt(allocate(count), count);
    }

    // New elements of trivial types are left uninitialised; others are value-initialised.
    void resize(size_t count) {
        if (count > capacity()) reserve(count);
        if constexpr (std::is_trivial_v<T>) {
            m_Size = count;
        } else {
            shrink_to(count);
            for (; m_Size < count; ++m_Size) new (m_Data + m_Size) T();
        }
    }
    // New elements are left unwritten whatever the type: for a caller that writes every one.
    void resize_uninitialized(size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "only plain data may be left unwritten");
        if (count > capacity()) reserve(count);
        m_Size = count;
    }
    void resize(size_t count, const T& value) {
        if (count > capacity()) {
            const T copy(value);  // `value` may live in the storage that is about to move
            reserve(count);
            fill_to(count, copy);
        } else {
            fill_to(count, value);
        }
    }

    void clear() { shrink_to(0); }

    template <typename InputIt>
    void assign(InputIt first, InputIt last) {
        dynamic_array fresh(m_Label);
        fresh.reserve(static_cast<size_t>(last - first));
        for (; first != last; ++first) new (fresh.m_Data + fresh.m_Size++) T(*first);
        swap(fresh);
    }

    // Refers to `count` elements the caller owns; they are never freed by the array.
    void assign_external(T* first, T* last) {
        static_assert(std::is_trivially_copyable_v<T>, "external storage holds plain data only");
        release();
        m_Data = first;
        m_Size = static_cast<size_t>(last - first);
        m_Capacity = m_Size | kExternalBit;
    }

    iterator insert(const_iterator where, const T& value) { return insert(where, &value, &value + 1); }

    template <typename InputIt>
    iterator insert(const_iterator where, InputIt first, InputIt last) {
        const size_t index = static_cast<size_t>(where - m_Data);
        const size_t count = static_cast<size_t>(last - first);
        if (count == 0) return m_Data + index;
        dynamic_array added(m_Label);  // copied first: the range may lie inside this array
        added.assign(first, last);
        if (m_Size + count > capacity()) reserve(grown_capacity(m_Size + count));
        for (size_t i = m_Size; i-- > index;) {
            new (m_Data + i + count) T(std::move(m_Data[i]));
            m_Data[i].~T();
        }
        for (size_t i = 0; i < count; ++i) new (m_Data + index + i) T(std::move(added[i]));
        m_Size += count;
        return m_Data + index;
    }

    iterator erase(const_iterator where) { return erase(where, where + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        T* to = m_Data + (first - m_Data);
        T* from = m_Data + (last - m_Data);
        T* const stop = end();
        for (; from != stop; ++to, ++from) *to = std::move(*from);
        shrink_to(static_cast<size_t>(to - m_Data));
        return m_Data + (first - m_Data);
    }

    void swap(dynamic_array& other) noexcept {
        std::swap(m_Data, other.m_Data);
        std::swap(m_Label, other.m_Label);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Capacity, other.m_Capacity);
    }

private:
    static constexpr size_t kExternalBit = size_t(1) << (sizeof(size_t) * 8 - 1);

    size_t grown_capacity(size_t needed) const {
        const size_t current = capacity();
        const size_t doubled = current == 0 ? 1 : current * 2;
        return doubled < needed ? needed : doubled;
    }

    T* allocate(size_t count) const {
        return static_cast<T*>(DynamicArrayAllocate(count, sizeof(T), alignof(T), m_Label));
    }

    // Moves the elements into `fresh` (room for `count`), then drops the old storage.
    void adopt(T* fresh, size_t count) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (m_Size != 0) std::memcpy(static_cast<void*>(fresh), m_Data, m_Size * sizeof(T));
        } else {
            for (size_t i = 0; i < m_Size; ++i) {
                new (fresh + i) T(std::move(m_Data[i]));
                m_Data[i].~T();
            }
        }
        if (owns_data()) DynamicArrayFree(m_Data, m_Label);
        m_Data = fresh;
        m_Capacity = count;
    }

    void fill_to(size_t count, const T& value) {
        shrink_to(count);
        for (; m_Size < count; ++m_Size) new (m_Data + m_Size) T(value);
    }

    void shrink_to(size_t count) {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            while (m_Size > count) m_Data[--m_Size].~T();
        }
        if (m_Size > count) m_Size = count;
    }

    void release() {
        shrink_to(0);
        // Nothing to free for an array that never allocated.
        if (owns_data() && m_Data != nullptr) DynamicArrayFree(m_Data, m_Label);
        m_Data = nullptr;
        m_Capacity = 0;
    }

    T* m_Data = nullptr;
    MemoryLabel m_Label;
    size_t m_Size = 0;
    size_t m_Capacity = 0;
};
