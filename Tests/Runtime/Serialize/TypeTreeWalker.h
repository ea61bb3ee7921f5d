// Walks binary bytes as a type tree describes them: leaves take their byte size, "Array" nodes
// a 32-bit count and that many elements, nodes flagged MetaAlignAfter align to 4 afterwards.
// Tells whether the description consumes exactly the bytes.
#pragma once
#include <cstdint>
#include <cstring>

#include "Runtime/Serialize/TypeTree.h"

namespace SerializeTest {

inline bool WalkTypeTree(const TypeTree& node, const uint8_t* data, size_t size, size_t& position) {
    if (node.m_IsArray) {
        if (node.m_Children.size() != 2 || position + 4 > size) return false;
        uint32_t count;
        std::memcpy(&count, data + position, 4);
        position += 4;
        for (uint32_t i = 0; i < count; ++i) {
            if (!WalkTypeTree(node.m_Children.back(), data, size, position)) return false;
        }
    } else if (node.m_Children.empty()) {
        if (node.m_ByteSize <= 0 || position + size_t(node.m_ByteSize) > size) return false;
        position += size_t(node.m_ByteSize);
    } else {
        for (const TypeTree& child : node.m_Children) {
            if (!WalkTypeTree(child, data, size, position)) return false;
        }
    }
    if (node.m_MetaFlag & MetaAlignAfter) position = (position + 3) & ~size_t(3);
    return position <= size;
}

inline bool TypeTreeMatchesBytes(const TypeTree& tree, const uint8_t* data, size_t size) {
    size_t position = 0;
    return WalkTypeTree(tree, data, size, position) && position == size;
}

}  // namespace SerializeTest
