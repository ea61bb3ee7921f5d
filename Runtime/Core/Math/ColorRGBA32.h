// A colour of four bytes (red, green, blue, alpha), serialized as one packed 32-bit word.
#pragma once
#include <cstdint>

struct ColorRGBA32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr ColorRGBA32() = default;
    constexpr ColorRGBA32(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA) : r(inR), g(inG), b(inB), a(inA) {}

    constexpr bool operator==(const ColorRGBA32& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }

    // Red in the low byte, as the bytes lie in memory on a little-endian device.
    constexpr uint32_t GetPacked() const {
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
    }
    constexpr void SetPacked(uint32_t rgba) {
        r = uint8_t(rgba);
        g = uint8_t(rgba >> 8);
        b = uint8_t(rgba >> 16);
        a = uint8_t(rgba >> 24);
    }

    static const char* GetTypeString() { return "ColorRGBA"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.SetVersion(2);
        uint32_t rgba = GetPacked();
        transfer.Transfer(rgba, "rgba");
        if (transfer.IsReading()) SetPacked(rgba);
    }
};
