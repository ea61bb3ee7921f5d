// Collects the objects reachable through strong references (fields flagged MetaStrongReference).
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "Runtime/Serialize/GenerateIDFunctor.h"

class Object;

class IDCollectorFunctor : public GenerateIDFunctor {
public:
    explicit IDCollectorFunctor(std::set<int32_t>& ids) : m_IDs(ids) {}

    // Strong references to objects that exist enter the set; each new one is visited once.
    int32_t RemapID(int32_t instanceID, uint32_t metaFlags) override;
    // Runs the remap transfer of every object entered but not yet visited. Iterative, so a long
    // chain of references cannot exhaust the stack.
    void VisitPending();

private:
    std::set<int32_t>& m_IDs;
    std::vector<Object*> m_Pending;
};

// `component` and everything reachable from it through strong references.
void CollectReferencedIDs(Object& component, std::set<int32_t>& ids);
