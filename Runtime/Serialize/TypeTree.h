// The self-description of a serialized class: one node per declared field, with its name, type
// name, binary byte size, meta flags and version, built by the type-tree transfer.
#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "Runtime/Core/Memory/STLAllocator.h"

class TypeTree {
public:
    using String = std::basic_string<char, std::char_traits<char>, stl_allocator<char, kMemTypeTree>>;
    using Children = std::list<TypeTree, stl_allocator<TypeTree, kMemTypeTree>>;

    TypeTree() = default;
    TypeTree(const TypeTree& other);
    TypeTree& operator=(const TypeTree& other);

    // Back to an empty node with the defaults.
    void Clear();
    // Appends an empty child whose father is this node.
    TypeTree& AddChild();

    Children m_Children;
    TypeTree* m_Father = nullptr;
    String m_Type;
    String m_Name;
    int32_t m_ByteSize = -1;
    int32_t m_Index = -1;
    int32_t m_IsArray = 0;
    int32_t m_Version = 1;
    uint32_t m_MetaFlag = 0;
    int32_t m_ByteOffset = -1;
    void* m_DirectPtr = nullptr;

private:
    void CopyNodeFields(const TypeTree& other);
    void AppendCopy(const TypeTree& child);
};

// Same byte sizes, names, type names, versions and alignment bit, recursively.
bool IsSameLayout(const TypeTree& a, const TypeTree& b);

// Follows field names separated by "." from the root; null when a component has no match.
const TypeTree* FindByPath(const TypeTree& tree, const char* path);
