// Float colours go through the transfers as "r", "g", "b" and "a" under the type name "ColorRGBA".
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Serialize/TransferFunctions.h"

template <>
struct SerializeTraits<ColorRGBAf> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr bool kStoredAsItsBytes = sizeof(ColorRGBAf) == 4 * sizeof(float);
    static constexpr size_t kMinimumByteSize = 16;
    static const char* GetTypeString() { return "ColorRGBA"; }
    template <class TransferFunction>
    static void Transfer(ColorRGBAf& data, TransferFunction& transfer) {
        transfer.Transfer(data.r, "r");
        transfer.Transfer(data.g, "g");
        transfer.Transfer(data.b, "b");
        transfer.Transfer(data.a, "a");
    }
};
