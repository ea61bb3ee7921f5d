// A 2-D vector goes through every transfer as its "x" and "y" floats.
#pragma once
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Serialize/TransferFunctions.h"

template <>
struct SerializeTraits<Vector2f> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr bool kStoredAsItsBytes = sizeof(Vector2f) == 2 * sizeof(float);
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    static void Transfer(Vector2f& data, TransferFunction& transfer) {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
    }
};
