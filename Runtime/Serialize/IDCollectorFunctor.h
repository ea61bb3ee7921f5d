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

    // Notes each strong reference; the transfer that finds it runs no load.
    int32_t RemapID(int32_t instanceID, uint32_t metaFlags) override;
    // Enters `object` and runs the remap transfer of every object entered but not yet visited.
    // Iterative, so a long chain of references cannot exhaust the stack.
    void Collect(Object& object);

private:
    // Found references to objects that exist (loading them if need be) enter the set and wait
    // for their visit by ID: a load's awakening may destroy any object, the one visited too.
    void EnterFound();

    std::set<int32_t>& m_IDs;
    std::vector<int32_t> m_Found;
    std::vector<int32_t> m_Pending;
};

// `component` and everything reachable from it through strong references.
void CollectReferencedIDs(Object& component, std::set<int32_t>& ids);
