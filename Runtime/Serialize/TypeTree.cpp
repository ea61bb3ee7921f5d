/*
 * Copies, clears, compares and searches trees whose nodes own their children by value in a
 * std::list. List nodes do not move, so a child can hold a plain pointer to its father, and a
 * reference from AddChild stays good while siblings are appended. Copying therefore sets father
 * links anew and does not take them from the source.
 */
#include "Runtime/Serialize/TypeTree.h"

#include <cstring>

TypeTree::TypeTree(const TypeTree& other) {
    CopyNodeFields(other);
    m_ByteOffset = other.m_ByteOffset;
    m_DirectPtr = other.m_DirectPtr;
    for (const TypeTree& child : other.m_Children) AppendCopy(child);
}

void TypeTree::AppendCopy(const TypeTree& child) {
    TypeTree& copy = m_Children.emplace_back(child);
    copy.m_Father = this;
}

// Leaves out the children, father, byte offset and direct pointer. An assigned node keeps its own
// values for the last three.
void TypeTree::CopyNodeFields(const TypeTree& other) {
    m_Type = other.m_Type;
    m_Name = other.m_Name;
    m_ByteSize = other.m_ByteSize;
    m_Index = other.m_Index;
    m_IsArray = other.m_IsArray;
    m_Version = other.m_Version;
    m_MetaFlag = other.m_MetaFlag;
}

TypeTree& TypeTree::operator=(const TypeTree& other) {
    if (this == &other) return *this;
    CopyNodeFields(other);
    auto mine = m_Children.begin();
    auto theirs = other.m_Children.begin();
    for (; mine != m_Children.end() && theirs != other.m_Children.end(); ++mine, ++theirs) *mine = *theirs;
    // At most one of the next two steps does work: with 5 children here and 3 there, two are
    // erased; with 3 here and 5 there, two copies are appended.
    m_Children.erase(mine, m_Children.end());
    for (; theirs != other.m_Children.end(); ++theirs) AppendCopy(*theirs);
    return *this;
}

void TypeTree::Clear() {
    m_Children.clear();
    m_Father = nullptr;
    m_Type.clear();
    m_Name.clear();
    m_ByteSize = -1;
    m_Index = -1;
    m_IsArray = 0;
    m_Version = 1;
    m_MetaFlag = 0;
    m_ByteOffset = -1;
    m_DirectPtr = nullptr;
}

TypeTree& TypeTree::AddChild() {
    TypeTree& child = m_Children.emplace_back();
    child.m_Father = this;
    return child;
}

bool IsSameLayout(const TypeTree& a, const TypeTree& b) {
    // Bit 0x4000 is MetaAlignAfter; differences in other meta flags, index or offset do not count.
    // The child counts must match before the loop below, which advances left without testing for
    // its end.
    if (a.m_ByteSize != b.m_ByteSize || a.m_Name != b.m_Name || a.m_Type != b.m_Type ||
        a.m_Version != b.m_Version || ((a.m_MetaFlag ^ b.m_MetaFlag) & 0x4000u) != 0 ||
        a.m_Children.size() != b.m_Children.size()) {
        return false;
    }
    auto left = a.m_Children.begin();
    for (const TypeTree& right : b.m_Children) {
        if (!IsSameLayout(*left, right)) return false;
        ++left;
    }
    return true;
}

// An empty path gives the root itself. For "a.b" the first round moves to child "a" and the second
// to its child "b". The result points into the tree and lasts no longer than that node.
const TypeTree* FindByPath(const TypeTree& tree, const char* path) {
    const TypeTree* node = &tree;
    while (*path != '\0') {
        const char* dot = std::strchr(path, '.');
        const size_t length = dot != nullptr ? static_cast<size_t>(dot - path) : std::strlen(path);
        const TypeTree* match = nullptr;
        for (const TypeTree& child : node->m_Children) {
            // The lengths must agree too, so the component "pos" does not match a child named
            // "position". Among children of the same name the first wins.
            if (child.m_Name.size() == length && child.m_Name.compare(0, length, path, length) == 0) {
                match = &child;
                break;
            }
        }
        if (match == nullptr) return nullptr;
        node = match;
        path += length;
        if (*path == '.') ++path;
    }
    return node;
}
