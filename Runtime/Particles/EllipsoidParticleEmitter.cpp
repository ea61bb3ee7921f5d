/*
 * Sets up newly emitted legacy particles: energy, a start position inside an ellipsoid shell,
 * velocity, spin, colour and size. SetupParticles walks the new tail of the array, passes each
 * particle to SetupParticle and then widens m_Info by its position. The random values come from
 * one generator shared by the emitters, so the number and order of draws decide the result. A
 * level-load callback, added in InitializeClass and removed in CleanupClass, reseeds it.
 */
#include "Runtime/Particles/EllipsoidParticleEmitter.h"

#include <cmath>
#include <cstring>

#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kSetupSeed = 3;
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kThird = 0.33333334f;
constexpr float kNoDirection = 0.00001f;

void ReseedSetup() { GetEllipsoidEmitterRandom().Seed(kSetupSeed); }

// v / length when the length is above the threshold, else zero.
Vector3f Unit(const Vector3f& v, float length) { return length > kNoDirection ? v / length : Vector3f(); }

}}  // namespace ::ORVEX_FILE_ID

void EllipsoidTangentDirections(const Vector3f& p, Vector3f out[3]) {
    using ORVEX_FILE_ID::Unit;
    // For p = (3, 0, 4) the first direction is (4, 0, -3) / 5 = (0.8, 0, -0.6), at right angles to
    // p in the xz plane. On the y axis that length is 0 and Unit gives zero instead of dividing by
    // it.
    out[0] = Unit(Vector3f(p.z, 0.0f, -p.x), std::sqrt(p.x * p.x + p.z * p.z));
    out[1] = Unit(Vector3f(p.x, 0.0f, -p.y), std::sqrt(p.x * p.x + p.y * p.y));
    out[2] = Unit(p, Magnitude(p));
}

XorShift128& GetEllipsoidEmitterRandom() {
    // Seeded inside the static's initialiser, so the first draw already follows the fixed seed
    // even if no level load has run ReseedSetup yet.
    static XorShift128 random = [] {
        XorShift128 seeded;
        seeded.Seed(ORVEX_FILE_ID::kSetupSeed);
        return seeded;
    }();
    return random;
}

void EllipsoidParticleEmitter::SetupParticles(dynamic_array<LegacyParticle>& particles, const Vector3f& velocity,
                                              const Matrix4x4f& matrix, size_t firstIndex) {
    const TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    for (size_t i = firstIndex; i < particles.size(); ++i) {
        SetupParticle(particles[i], velocity, matrix, dt);
        m_Info.Widen(particles[i].position);
    }
}

void EllipsoidParticleEmitter::SetupParticle(LegacyParticle& particle, const Vector3f& velocity, const Matrix4x4f& matrix,
                                             float dt) {
    using namespace ORVEX_FILE_ID;
    XorShift128& random = GetEllipsoidEmitterRandom();
    InitParticleEnergy(particle, random, dt);

    // Drawn in a fixed order that is part of the result: swapping two draws gives other particles
    // from the same seed.
    const float u1 = random.GetFloat(), u2 = random.GetFloat(), u3 = random.GetFloat(), u4 = random.GetFloat(),
                u5 = random.GetFloat();
    particle.position = m_PreviousEmitterPosition;
    particle.position += velocity * (dt * (1.0f - u1));
    particle.position += (m_EmitterPosition - m_PreviousEmitterPosition) * u2;
    // An even height in -1 to 1 with an even angle spreads directions evenly over the sphere: u3 =
    // 0.25 gives z = 0.5 and s = 0.866.
    const float z = (1.0f - u3) - u3;
    const float s = std::sqrt(1.0f - z * z);
    const float theta = kTwoPi * (1.0f - u4);
    // The cube root spreads particles evenly through the volume rather than crowding the centre.
    // minEmitterRange is thus the cube of the inner radius: 0.125 with u5 = 1 gives rho 0.5, while
    // u5 = 0 gives 1, the surface.
    const float rho = std::pow(minEmitterRange * u5 + (1.0f - u5), kThird);
    const Vector3f P(std::cos(theta) * s * ellipsoid.x * rho, std::sin(theta) * s * ellipsoid.y * rho, z * ellipsoid.z * rho);
    particle.position += matrix.MultiplyVector3(P);

    particle.velocity = velocity;
    const float u6 = random.GetFloat(), u7 = random.GetFloat(), u8 = random.GetFloat();
    const float z2 = (1.0f - u6) - u6;
    const float s2 = std::sqrt(1.0f - z2 * z2);
    const float theta2 = kTwoPi * (1.0f - u7);
    const float rho2 = std::pow(u8, kThird);
    particle.velocity += matrix.MultiplyVector3(Vector3f(std::cos(theta2) * s2 * rho2 * rndVelocity.x,
                                                         std::sin(theta2) * s2 * rho2 * rndVelocity.y,
                                                         z2 * rho2 * rndVelocity.z));

    // The draw happens only with rndRotation on, so switching it shifts the sequence for the draws
    // that follow.
    particle.rotation = rndRotation ? kTwoPi * (1.0f - random.GetFloat()) : 0.0f;
    const float u = random.GetFloat();
    // The bracket runs from +rndAngularVelocity at u = 0 to -rndAngularVelocity at u = 1. The next
    // line turns degrees into radians: 180 becomes (0.5 + 0.5) * pi.
    const float a = angularVelocity + (rndAngularVelocity * (1.0f - u) - rndAngularVelocity * u);
    particle.angularVelocity = ((a / 360.0f) + (a / 360.0f)) * kPi;

    Vector3f d[3];
    // P is the offset before the matrix is applied, so the directions are in the emitter's own
    // axes and go through the matrix together with the tangent speeds.
    EllipsoidTangentDirections(P, d);
    particle.velocity += matrix.MultiplyVector3(d[0] * tangentVelocity.x);
    particle.velocity += matrix.MultiplyVector3(d[1] * tangentVelocity.y);
    particle.velocity += matrix.MultiplyVector3(d[2] * tangentVelocity.z);

    particle.color = ColorRGBA32(255, 255, 255, 255);
    const float su = random.GetFloat();
    particle.size = minSize * su + maxSize * (1.0f - su);
}

void EllipsoidParticleEmitter::CheckConsistency() {
    ParticleEmitter::CheckConsistency();
    // The start radius is the cube root of a blend with this range: below 0, infinite or of no
    // number it puts particles at positions of no number. A finite range above 1 (a shell past the
    // surface) is a stored file's to keep.
    if (minEmitterRange >= 0.0f && std::isfinite(minEmitterRange)) return;
    const float refused = minEmitterRange;
    minEmitterRange = 0.0f;
    // A clip holding a bad range writes it at every frame: said for each value refused, not each write.
    uint32_t bits;
    // Bits are compared, not floats, since a NaN never equals itself and would be reported at each
    // call.
    std::memcpy(&bits, &refused, sizeof(bits));
    if (bits == m_RefusedRangeBits) return;
    m_RefusedRangeBits = bits;
    WarningStringObject(FormatString("Ellipsoid particle emitter: minimum emitter range %g is no range of 0 or more and becomes 0.",
                                     refused),
                        GetInstanceID());
}

void EllipsoidParticleEmitter::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassParticleEmitter) == nullptr) ParticleEmitter::RegisterClass();
    Object::RegisterClass(kClassEllipsoidParticleEmitter, kClassParticleEmitter, "EllipsoidParticleEmitter",
                          sizeof(EllipsoidParticleEmitter), &ProduceObject<EllipsoidParticleEmitter>, false);
}

void EllipsoidParticleEmitter::InitializeClass() {
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Register(&ORVEX_FILE_ID::ReseedSetup);
}

void EllipsoidParticleEmitter::CleanupClass() {
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Unregister(&ORVEX_FILE_ID::ReseedSetup);
}

ORVEX_REGISTER_CLASS_CALLBACKS(EllipsoidParticleEmitter, kClassEllipsoidParticleEmitter,
                               &EllipsoidParticleEmitter::RegisterClass, &EllipsoidParticleEmitter::InitializeClass,
                               nullptr, &EllipsoidParticleEmitter::CleanupClass)

template <class TransferFunction>
void EllipsoidParticleEmitter::Transfer(TransferFunction& transfer) {
    ParticleEmitter::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(ellipsoid, "m_Ellipsoid", 0x800 | 0x200000);
    transfer.Transfer(minEmitterRange, "m_MinEmitterRange");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(EllipsoidParticleEmitter)
