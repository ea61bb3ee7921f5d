/*
 * Builds the tree while a transfer function runs, with m_Current as the node now open.
 * BeginTransfer opens a child below it, and EndTransfer folds that child's size and alignment into
 * its father, so the calls must pair up. The first BeginTransfer fills the root, whose father must
 * be null for the last EndTransfer to close the tree.
 */
#include "Runtime/Serialize/TypeTreeTransfer.h"

TypeTreeTransfer::TypeTreeTransfer(TypeTree& root, uint32_t flags, const void* objectBase, size_t objectSize)
    : TransferBase(flags), m_Root(root), m_ObjectBase(static_cast<const char*>(objectBase)), m_ObjectSize(objectSize) {}

void TypeTreeTransfer::BeginTransfer(const char* name, const char* typeName, const void* address, uint32_t metaFlags) {
    TypeTree* node;
    if (m_Current == nullptr) {
        node = &m_Root;
        node->m_MetaFlag = metaFlags;
    } else {
        node = &m_Current->AddChild();
        // Flags pass down from father to child, except MetaChildAligns, which travels upwards in
        // EndTransfer. Without the mask, an aligned earlier sibling would mark this node as well.
        node->m_MetaFlag = (metaFlags | m_Current->m_MetaFlag) & ~uint32_t(MetaChildAligns);
    }
    node->m_Type = typeName;
    node->m_Name = name;
    node->m_ByteSize = 0;
    node->m_IsArray = 0;
    if ((node->m_MetaFlag & MetaNoIndex) != 0 && HasFlag(TransferNoDebugIndices)) {
        node->m_Index = -1;
    } else {
        // The counter moves only when an index is handed out, so skipped nodes leave no gaps.
        node->m_Index = m_NextIndex++;
    }
    if (address != nullptr && m_ObjectBase != nullptr) {
        const char* field = static_cast<const char*>(address);
        // Compared as integers: the field may lie anywhere, not only inside the object.
        const uintptr_t offset = reinterpret_cast<uintptr_t>(field) - reinterpret_cast<uintptr_t>(m_ObjectBase);
        // For a 64-byte object at 0x1000, a field at 0x1010 gets offset 16. Anything outside, such
        // as a local array element, keeps the default of -1.
        if (reinterpret_cast<uintptr_t>(field) >= reinterpret_cast<uintptr_t>(m_ObjectBase) && offset < m_ObjectSize) {
            node->m_ByteOffset = static_cast<int32_t>(offset);
        }
    }
    node->m_DirectPtr = const_cast<void*>(address);
    m_Current = node;
}

void TypeTreeTransfer::EndTransfer() {
    TypeTree* child = m_Current;
    m_Current = child->m_Father;
    if (m_Current == nullptr) return;
    // A size of -1 means not fixed and spreads to the ancestors. Fixed sizes add up: two 4-byte
    // floats give 8.
    if (m_Current->m_ByteSize == -1 || child->m_ByteSize == -1) {
        m_Current->m_ByteSize = -1;
    } else {
        m_Current->m_ByteSize += child->m_ByteSize;
    }
    if ((child->m_MetaFlag & MetaChildAligns) != 0) m_Current->m_MetaFlag |= MetaChildAligns;
}

void TypeTreeTransfer::BeginArray(const char* name, const char* typeName, uint32_t metaFlags) {
    BeginTransfer(name, typeName, nullptr, metaFlags);
    m_Current->m_IsArray = 1;
    BeginTransfer("size", "int", nullptr, 0);
    SetCurrentByteSize(4);
    EndTransfer();
}

void TypeTreeTransfer::EndArrayTransfer() {
    // Replaces the sum of the count and one element, because the number of elements varies.
    m_Current->m_ByteSize = -1;
    EndTransfer();
}

void TypeTreeTransfer::SetVersion(int version) {
    m_Current->m_Version = version;
}

void TypeTreeTransfer::Align() {
    if (m_Current->m_Children.empty()) return;
    // Marks the child that was closed last, not the open node; the alignment point lies after that
    // child.
    m_Current->m_Children.back().m_MetaFlag |= MetaAlignAfter;
    m_Current->m_MetaFlag |= MetaChildAligns;
}

void TypeTreeTransfer::DeclareByteBlock(const char* name, uint32_t metaFlags) {
    BeginArray(name, "TypelessData", metaFlags);
    BeginTransfer("data", "UInt8", nullptr, metaFlags);
    SetCurrentByteSize(1);
    EndTransfer();
    EndArrayTransfer();
    // The block is closed by now, so it is the last child of the open node and receives the mark.
    Align();
}

void TypeTreeTransfer::SetCurrentByteSize(int32_t size) {
    m_Current->m_ByteSize = size;
}
