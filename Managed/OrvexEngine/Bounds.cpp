/*
 * Implements the box's growing, overlap test, equality, hashing and text form. Every change to a
 * corner, including the header's set_min and set_max, ends in SetMinMax, which turns two corners
 * back into centre and extents.
 */
#include "Managed/OrvexEngine/Bounds.h"

#include "Managed/OrvexEngine/OrvexString.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// The shift keeps a box whose centre equals its extents from always hashing to 0.
int32_t Bounds::GetHashCode() const { return m_Center.GetHashCode() ^ int32_t(uint32_t(m_Extents.GetHashCode()) << 2); }

bool Bounds::Equals(const ScriptRef<ScriptObject>& other) const {
    const Bounds* b = BoxedValueOf<Bounds>(other);
    if (!b) return false;
    ScriptClass* vector = Orvex::Script::ClassOfType<Vector3>();
    return m_Center.Equals(Orvex::Script::BoxValue(vector, &b->m_Center)) &&
           m_Extents.Equals(Orvex::Script::BoxValue(vector, &b->m_Extents));
}

// Half the span is taken in double: corners farther apart than the float range made the extents
// infinite, and the centre and both corners of no number.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // From -3e38 to 3e38 the span is 6e38, beyond a float, but its half, 3e38, fits.
    const auto half = [](float low, float high) { return ToSingle((double(high) - low) * 0.5); };
    m_Extents = Vector3(half(min.x, max.x), half(min.y, max.y), half(min.z, max.z));
    // Uses the extents just stored, so the order matters. Corners 2 and 6 give extents 2 and
    // centre 4; swapped, they give extents -2 and the same centre.
    m_Center = min + m_Extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(get_min(), point), Vector3::Max(get_max(), point)); }

void Bounds::Encapsulate(Bounds bounds) {
    // Adding two opposite corners is enough, because each axis is handled separately and together
    // they hold both ends of every axis.
    Encapsulate(bounds.m_Center - bounds.m_Extents);
    Encapsulate(bounds.m_Center + bounds.m_Extents);
}

bool Bounds::Intersects(Bounds bounds) const {
    const Vector3 min = get_min(), max = get_max(), otherMin = bounds.get_min(), otherMax = bounds.get_max();
    // The boxes overlap only if their ranges meet on all three axes; a gap on one is enough for
    // false.
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y && min.z <= otherMax.z &&
           max.z >= otherMin.z;
}

ScriptRef<ScriptString> Bounds::ToString() const {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(2);
    args->Set(0, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector3>(), &m_Center));
    // Prints the stored half size, so a box of size 2 shows extents of 1.
    args->Set(1, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector3>(), &m_Extents));
    return OrvexString::Format("Center: {0}, Extents: {1}"_s, ScriptRef<ScriptArray>::FromObject(args.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Bounds, kEngineImage, "OrvexEngine", "Bounds") {
    // Both Encapsulate overloads are registered under one name and separated by their signatures.
    c.field(ORVEX_FIELD(Public, m_Center)).field(ORVEX_FIELD(Public, m_Extents))
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_METHOD(Public, get_center)).method(ORVEX_METHOD(Public, set_center), {"value"})
     .method(ORVEX_METHOD(Public, get_size)).method(ORVEX_METHOD(Public, get_extents))
     .method(ORVEX_METHOD(Public, set_extents), {"value"}).method(ORVEX_METHOD(Public, get_min))
     .method(ORVEX_METHOD(Public, set_min), {"value"}).method(ORVEX_METHOD(Public, get_max))
     .method(ORVEX_METHOD(Public, set_max), {"value"}).method(ORVEX_METHOD(Public, SetMinMax), {"min", "max"})
     .method(ORVEX_OVERLOAD(Public, Encapsulate, void(OrvexEngine::Vector3)), {"point"})
     .method(ORVEX_OVERLOAD(Public, Encapsulate, void(OrvexEngine::Bounds)), {"bounds"})
     .method(ORVEX_METHOD(Public, Intersects), {"bounds"}).method(ORVEX_METHOD(Public, ToString));
}
