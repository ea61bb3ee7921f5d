// Visits only the object references of a transfer function and passes each instance ID through a
// GenerateIDFunctor, with the meta flags of the fields around it; with write-back the returned
// ID is stored into the reference.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferBase.h"

// Walks an object's fields through SerializeTraits and hands each reference it meets to the
// functor, while plain data passes through empty methods. Transfer gathers the meta flags on the
// way down and TransferPPtr uses the current sum. The functor must be set before the first
// reference is visited.
class ReferenceRemapTransfer : public TransferBase {
public:
    static constexpr bool IsRemapPPtrTransfer() { return true; }

    ReferenceRemapTransfer(uint32_t flags, bool writeBack) : TransferBase(flags), m_WriteBack(writeBack) {}

    void SetGenerateIDFunctor(GenerateIDFunctor* functor) { m_Functor = functor; }
    GenerateIDFunctor* GetGenerateIDFunctor() const { return m_Functor; }
    bool IsWriteBack() const { return m_WriteBack; }
    uint32_t GetMetaFlags() const { return m_MetaFlags; }

    void PushMetaFlag(uint32_t flags) {
        // Flags add up with depth: 1 outside and 4 inside give 5, and the pop brings back 1. The
        // bottom entry 0 is never pushed, so pushes and pops must pair up.
        m_MetaFlagStack.push_back(flags | m_MetaFlags);
        m_MetaFlags = m_MetaFlagStack.back();
    }
    void PopMetaFlag() {
        m_MetaFlagStack.pop_back();
        m_MetaFlags = m_MetaFlagStack.back();
    }

    template <class T>
    void Transfer(T& data, const char* /*name*/, uint32_t metaFlags = 0) {
        // Decided at compile time, so types that cannot hold a reference cost nothing and their
        // meta flags are not pushed.
        if constexpr (SerializeTraits<T>::kMightContainPPtr) {
            if (metaFlags != 0) PushMetaFlag(metaFlags);
            SerializeTraits<T>::Transfer(data, *this);
            if (metaFlags != 0) PopMetaFlag();
        }
    }

    template <class T>
    void TransferBasicData(T&) {}

    template <class Container>
    void TransferSTLStyleArray(Container& data) {
        using Element = typename Container::value_type;
        if constexpr (SerializeTraits<Element>::kMightContainPPtr) {
            for (auto& element : data) Transfer(element, "data");
        }
    }

    template <class Reference>
    void TransferPPtr(Reference& reference) {
        const int32_t remapped = m_Functor->RemapID(reference.GetInstanceID(), m_MetaFlags);
        // Without write-back the functor still sees the ID, but its answer is dropped and the
        // object stays unchanged.
        if (m_WriteBack) reference.SetInstanceID(remapped);
    }

    void TransferByteBlockCount(uint32_t&, const char*, uint32_t = 0) {}
    void TransferByteBlockValues(uint32_t, void*) {}
    void Align() {}

private:
    GenerateIDFunctor* m_Functor = nullptr;
    std::vector<uint32_t> m_MetaFlagStack{0};
    uint32_t m_MetaFlags = 0;
    bool m_WriteBack;
};
