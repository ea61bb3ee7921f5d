/*
 * Implements colour arithmetic, text, hashing, equality and blending, and registers the type for
 * scripts. The arithmetic treats alpha like the other channels and does not clamp, so sums may
 * exceed 1.
 */
#include "Managed/OrvexEngine/Color.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator*(Color a, float b) { return {a.r * b, a.g * b, a.b * b, a.a * b}; }
Color operator/(Color a, float b) { return {a.r / b, a.g / b, a.b / b, a.a / b}; }

ScriptRef<ScriptString> Color::ToString() const { return FormatComponents("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})"_s, {r, g, b, a}); }
// Hashes as the Vector4 with the same four components, in the order r, g, b, a.
int32_t Color::GetHashCode() const { return ToVector4(*this).GetHashCode(); }

bool Color::Equals(const ScriptRef<ScriptObject>& other) const {
    const Color* c = BoxedValueOf<Color>(other);
    // The pointer test comes first, so an object that yields no boxed Color compares unequal and
    // is never dereferenced.
    return c && SameFloat(r, c->r) && SameFloat(g, c->g) && SameFloat(b, c->b) && SameFloat(a, c->a);
}

Color Color::Lerp(Color from, Color to, float t) {
    // t is held to 0..1, so t = 2 gives the end colour. The blend runs in double and is narrowed
    // once per channel: 0.2 to 0.6 at t = 0.25 gives 0.2 + 0.4 * 0.25 = 0.3.
    const double c = Mathf::Clamp01(t);
    return {ToSingle(from.r + (double(to.r) - from.r) * c), ToSingle(from.g + (double(to.g) - from.g) * c),
            ToSingle(from.b + (double(to.b) - from.b) * c), ToSingle(from.a + (double(to.a) - from.a) * c)};
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Color, kEngineImage, "OrvexEngine", "Color") {
    c.field(ORVEX_FIELD(Public, r)).field(ORVEX_FIELD(Public, g)).field(ORVEX_FIELD(Public, b)).field(ORVEX_FIELD(Public, a))
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_STATIC_METHOD(Public, Lerp), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, get_red)).method(ORVEX_STATIC_METHOD(Public, get_green))
     .method(ORVEX_STATIC_METHOD(Public, get_blue)).method(ORVEX_STATIC_METHOD(Public, get_white))
     .method(ORVEX_STATIC_METHOD(Public, get_black)).method(ORVEX_STATIC_METHOD(Public, get_yellow))
     .method(ORVEX_STATIC_METHOD(Public, get_cyan)).method(ORVEX_STATIC_METHOD(Public, get_magenta))
     .method(ORVEX_STATIC_METHOD(Public, get_grey)).method(ORVEX_STATIC_METHOD(Public, get_gray))
     .method(ORVEX_STATIC_METHOD(Public, get_clear))
     .method(ORVEX_STATIC_METHOD(Public, ToVector4).named("op_Implicit"), {"c"})
     .method(ORVEX_STATIC_METHOD(Public, FromVector4).named("op_Implicit"), {"v"});
}
