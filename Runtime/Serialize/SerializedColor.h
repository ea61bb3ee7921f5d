// The "ColorRGBA" node of the classes' colour fields.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"

// Wraps a colour by reference, so a transfer works directly on the caller's channels, which must
// outlive the wrapper.
struct SerializedColor {
    ColorRGBAf& value;
    static const char* GetTypeString() { return "ColorRGBA"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // The call order r, g, b, a sets the order of the stored channels.
        transfer.Transfer(value.r, "r");
        transfer.Transfer(value.g, "g");
        transfer.Transfer(value.b, "b");
        transfer.Transfer(value.a, "a");
    }
};
