// A rectangle as corner and size, serialized as "Rectf".
#pragma once

// Holds a rectangle as four plain floats, all 0 by default, and passes them by reference and by
// name to a transfer object, after the version number. Equality is exact, so a rectangle with a
// NaN field differs even from itself.
struct Rectf {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rectf() = default;
    constexpr Rectf(float inX, float inY, float inWidth, float inHeight)
        : x(inX), y(inY), width(inWidth), height(inHeight) {}

    constexpr bool operator==(const Rectf& r) const {
        return x == r.x && y == r.y && width == r.width && height == r.height;
    }

    static const char* GetTypeString() { return "Rectf"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.SetVersion(2);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
    }
};
