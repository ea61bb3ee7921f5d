// Typed value arrays (parameters, animated values): a description that maps a value's ID to its
// kind and its index among the values of that kind, the arrays, masks of the same shape, and
// their construction, copying and lookup.
#pragma once
#include <cstdint>

#include "Runtime/Animator/ControllerConstant.h"

namespace kinemar {

// One flag per value of each kind; a mask made from a description has no boolean flags.
struct ValueArrayMask {
    BlobArray<bool> m_BoolValues;
    BlobArray<bool> m_IntValues;
    BlobArray<bool> m_FloatValues;
    BlobArray<bool> m_PositionValues;
    BlobArray<bool> m_QuaternionValues;
    BlobArray<bool> m_ScaleValues;
};

// How many values of each kind a description holds (booleans and triggers together).
struct ValueCounts {
    uint32_t bools = 0, ints = 0, floats = 0, positions = 0, quaternions = 0, scales = 0;
    // The count of a type code's kind; null for a type without storage.
    uint32_t* Of(uint32_t type);
    const uint32_t* Of(uint32_t type) const { return const_cast<ValueCounts*>(this)->Of(type); }
};
ValueCounts CountValues(const ValueArrayConstant& description);

ValueArrayConstant* CreateValueArrayConstant(uint32_t type, uint32_t count, memory::Allocator& allocator);
ValueArrayConstant* CreateValueArrayConstantFromTypes(const uint32_t* types, uint32_t count, memory::Allocator& allocator);
ValueArrayConstant* CopyValueArrayConstant(const ValueArrayConstant& description, uint32_t count, memory::Allocator& allocator);
void DestroyValueArrayConstant(ValueArrayConstant* description, memory::Allocator& allocator);

// The first entry with the ID; -1 for none or no description.
int32_t FindValueIndex(const ValueArrayConstant* description, uint32_t id);

ValueArray* CreateValueArray(const ValueArrayConstant& description, memory::Allocator& allocator);
void DestroyValueArray(ValueArray* values, memory::Allocator& allocator);
void CopyValueArray(const ValueArray& source, ValueArray& destination);
void CopyValueArrayMasked(const ValueArray& source, ValueArray& destination, const ValueArrayMask& mask);

ValueArrayMask* CreateValueArrayMask(const ValueArrayConstant& description, memory::Allocator& allocator);
void DestroyValueArrayMask(ValueArrayMask* mask, memory::Allocator& allocator);
void SetValueArrayMask(ValueArrayMask& mask, bool flag);
void CopyValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void OrValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void AndValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void InvertValueArrayMask(ValueArrayMask& mask);
// The complement of `source` (booleans excluded); `destination` may be `source`.
void CopyInvertedValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);

// Value arrays and masks shaped as one array, for the calling thread's scratch use within one
// evaluation: one set serves every Animator the thread evaluates, so it stays in cache. Contents
// are unspecified; the set holds until the thread's next call.
struct ValueArrayScratch {
    ValueArray** arrays = nullptr;
    ValueArrayMask** masks = nullptr;
};
ValueArrayScratch ThreadValueArrayScratch(const ValueArray& shape, uint32_t arrayCount, uint32_t maskCount);

// Copies values between two descriptions through an index map: per destination entry the
// source entry (gather), or per source entry the destination entry (scatter); -1 skips, as does
// a type mismatch.
void GatherValues(const ValueArrayConstant& sourceDescription, const ValueArray& source,
                  const ValueArrayConstant& destinationDescription, ValueArray& destination, const int32_t* map);
void ScatterValues(const ValueArrayConstant& sourceDescription, const ValueArray& source,
                   const ValueArrayConstant& destinationDescription, ValueArray& destination, const int32_t* map);

// The ID of the well-known value name at an index of the fixed table.
uint32_t GetValueNameID(int index);

}  // namespace kinemar
