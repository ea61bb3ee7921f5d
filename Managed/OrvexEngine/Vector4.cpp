#include "Managed/OrvexEngine/Vector4.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
[[noreturn]] void RaiseBadIndex() { RaiseSystemException("IndexOutOfRangeException", "Invalid Vector4 index!"); }
double SquaredLength(Vector4 v) { return double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z + double(v.w) * v.w; }
}}  // namespace ::ORVEX_FILE_ID

Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
bool operator!=(Vector4 lhs, Vector4 rhs) { return (lhs - rhs).get_sqrMagnitude() >= 9.99999944e-11f; }

float Vector4::get_Item(int32_t index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: ORVEX_FILE_ID::RaiseBadIndex();
    }
}

void Vector4::set_Item(int32_t index, float value) {
    switch (index) {
        case 0: x = value; break;
        case 1: y = value; break;
        case 2: z = value; break;
        case 3: w = value; break;
        default: ORVEX_FILE_ID::RaiseBadIndex();
    }
}

Vector4 Vector4::Lerp(Vector4 from, Vector4 to, float t) {
    const double c = Mathf::Clamp01(t);
    return {ToSingle(from.x + (double(to.x) - from.x) * c), ToSingle(from.y + (double(to.y) - from.y) * c),
            ToSingle(from.z + (double(to.z) - from.z) * c), ToSingle(from.w + (double(to.w) - from.w) * c)};
}

int32_t Vector4::GetHashCode() const { return CombineHashes(FloatHash(x), FloatHash(y), FloatHash(z), FloatHash(w)); }

bool Vector4::Equals(const ScriptRef<ScriptObject>& other) const {
    const Vector4* v = BoxedValueOf<Vector4>(other);
    return v && SameFloat(x, v->x) && SameFloat(y, v->y) && SameFloat(z, v->z) && SameFloat(w, v->w);
}

ScriptRef<ScriptString> Vector4::ToString() const { return FormatComponents("({0:F1}, {1:F1}, {2:F1}, {3:F1})"_s, {x, y, z, w}); }

float Vector4::Dot(Vector4 a, Vector4 b) {
    return ToSingle(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
}
float Vector4::get_magnitude() const { return LengthOfSquared(ORVEX_FILE_ID::SquaredLength(*this)); }
float Vector4::get_sqrMagnitude() const { return ToSingle(ORVEX_FILE_ID::SquaredLength(*this)); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Vector4, kEngineImage, "OrvexEngine", "Vector4") {
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)).field(ORVEX_FIELD(Public, z)).field(ORVEX_FIELD(Public, w))
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_STATIC_METHOD(Public, Lerp), {"from", "to", "t"})
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_STATIC_METHOD(Public, Dot), {"a", "b"})
     .method(ORVEX_METHOD(Public, get_magnitude)).method(ORVEX_METHOD(Public, get_sqrMagnitude))
     .method(ORVEX_STATIC_METHOD(Public, get_zero))
     .method(ORVEX_STATIC_METHOD(Public, FromVector3).named("op_Implicit"), {"v"})
     .method(ORVEX_STATIC_METHOD(Public, ToVector3).named("op_Implicit"), {"v"})
     .method(ORVEX_STATIC_METHOD(Public, FromVector2).named("op_Implicit"), {"v"});
}
