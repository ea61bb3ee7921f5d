/*
 * Keeps the parallel particle arrays at one common length while they grow, shrink, swap or take in
 * particles from elsewhere. Nearly every such operation goes through ForEachArrayInUse, which
 * skips the optional arrays that are switched off. The same walk lays the arrays out over a
 * caller's block, so its order is also the block's layout. Growing turns such a view back into
 * owned memory, and TryGrow undoes a growth that runs out of memory half-way. Collision events sit
 * beside the arrays in two lists that trade places.
 */
#include "Runtime/Particles/ParticleBuffer.h"

#include <algorithm>
#include <new>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

// Room for at least n elements (exactly n when it grows), in owned memory.
template <class T>
void ReserveExactly(dynamic_array<T>& array, size_t n) {
    // An array viewing a caller's block is copied into memory of its own first, even when n
    // already fits, so that it can grow without touching the block.
    if (!array.owns_data()) {
        dynamic_array<T> owned(array.get_memory_label());
        owned.assign(array.begin(), array.end());
        array.swap(owned);
    }
    if (n > array.capacity()) array.reserve(n);
}

// Exactly n elements, in owned memory.
template <class T>
void ResizeExactly(dynamic_array<T>& array, size_t n) {
    ReserveExactly(array, n);
    array.resize(n);
}

// The first n elements in memory of exactly their size.
template <class T>
void KeepExactly(dynamic_array<T>& array, size_t n) {
    // An array whose capacity is already n is left as it is, which spares those that a failed
    // growth never reached from being copied.
    if (array.capacity() == n) return;
    dynamic_array<T> kept(array.get_memory_label());
    kept.assign(array.begin(), array.begin() + std::min(n, array.size()));
    array.swap(kept);
}

template <class T>
void MapArray(dynamic_array<T>& array, uint8_t*& cursor, size_t capacity) {
    T* first = reinterpret_cast<T*>(cursor);
    array.assign_external(first, first + capacity);
    cursor += sizeof(T) * capacity;
}

template <class T>
void CopyRange(dynamic_array<T>& to, const dynamic_array<T>& from, size_t atIndex) {
    std::copy(from.begin(), from.end(), to.begin() + atIndex);
}

}}  // namespace ::ORVEX_FILE_ID

void ParticleCollisionEvents::Swap() {
    m_Current = (m_Current + 1) % 2;
    // Swapping with a temporary hands the old storage to it, so the memory is freed at the end of
    // the statement instead of being kept for the next step.
    dynamic_array<ParticleCollisionEvent>(kMemParticleArrays).swap(m_Lists[m_Current]);
}

void ParticleCollisionEvents::SortCurrent() {
    dynamic_array<ParticleCollisionEvent>& list = m_Lists[m_Current];
    // Brings the events of one collider together; std::sort is not stable, so their order among
    // themselves is unspecified.
    std::sort(list.begin(), list.end(), [](const ParticleCollisionEvent& a, const ParticleCollisionEvent& b) {
        return a.colliderInstanceID < b.colliderInstanceID;
    });
}

void ParticleCollisionEvents::Free() {
    for (dynamic_array<ParticleCollisionEvent>& list : m_Lists) dynamic_array<ParticleCollisionEvent>(kMemParticleArrays).swap(list);
}

ParticleBuffer::ParticleBuffer()
    : position(kMemParticleArrays), velocity(kMemParticleArrays), animatedVelocity(kMemParticleArrays),
      axisOfRotation(kMemParticleArrays), rotation(kMemParticleArrays), rotationalSpeed(kMemParticleArrays),
      size(kMemParticleArrays), color(kMemParticleArrays), randomSeed(kMemParticleArrays), lifetime(kMemParticleArrays),
      startLifetime(kMemParticleArrays),
      emitAccumulator{dynamic_array<float>(kMemParticleArrays), dynamic_array<float>(kMemParticleArrays)} {}

// A new array has to be added here to be resized, copied and mapped, and in GetBytesPerParticle,
// AppendFrom and CopyFromScriptParticles, which name the arrays themselves.
template <class Function>
void ParticleBuffer::ForEachArrayInUse(Function function) {
    function(position);
    function(velocity);
    function(animatedVelocity);
    function(rotation);
    if (m_UsesRotationalSpeed) function(rotationalSpeed);
    function(size);
    function(color);
    function(randomSeed);
    function(lifetime);
    function(startLifetime);
    if (m_UsesAxisOfRotation) function(axisOfRotation);
    for (int i = 0; i < m_NumEmitAccumulators; ++i) function(emitAccumulator[i]);
}

void ParticleBuffer::Resize(size_t n) {
    ForEachArrayInUse([n](auto& array) { ORVEX_FILE_ID::ResizeExactly(array, n); });
}

template <class Grow>
bool ParticleBuffer::TryGrow(Grow grow) {
    // Taken before anything grows: the count is the length of position, which is the first array
    // to change.
    const size_t count = GetParticleCount();
    try {
        ForEachArrayInUse(grow);
        return true;
    } catch (const std::bad_alloc&) {
        // The arrays grown before the one that failed give their memory back, so that all agree again.
        ForEachArrayInUse([count](auto& array) { ORVEX_FILE_ID::KeepExactly(array, count); });
        return false;
    }
}

bool ParticleBuffer::TryResize(size_t n) {
    return TryGrow([n](auto& array) { ORVEX_FILE_ID::ResizeExactly(array, n); });
}

bool ParticleBuffer::TryReserve(size_t n) {
    return TryGrow([n](auto& array) { ORVEX_FILE_ID::ReserveExactly(array, n); });
}

void ParticleBuffer::Reserve(size_t n) {
    ForEachArrayInUse([n](auto& array) { ORVEX_FILE_ID::ReserveExactly(array, n); });
}

void ParticleBuffer::SwapParticles(size_t i, size_t j) {
    ForEachArrayInUse([i, j](auto& array) { std::swap(array[i], array[j]); });
}

void ParticleBuffer::CopyParticle(size_t dst, size_t src) {
    ForEachArrayInUse([dst, src](auto& array) { array[dst] = array[src]; });
}

void ParticleBuffer::ResizeKeepingAppended(size_t alive, size_t end) {
    const size_t total = GetParticleCount();
    const size_t appended = total > end ? total - end : 0;
    // With end 10, alive 7 and 12 particles in all, 10 and 11 move to 7 and 8 and 9 remain.
    // Copying upwards reads each source before a later copy can overwrite it.
    if (alive < end)
        for (size_t k = 0; k < appended; ++k) CopyParticle(alive + k, end + k);
    Resize(alive + appended);
}

void ParticleBuffer::AppendFrom(const ParticleBuffer& other, size_t atIndex, bool copyAxis, bool copyAccumulators) {
    using namespace ORVEX_FILE_ID;
    if (other.GetParticleCount() == 0) return;
    CopyRange(position, other.position, atIndex);
    CopyRange(velocity, other.velocity, atIndex);
    CopyRange(animatedVelocity, other.animatedVelocity, atIndex);
    CopyRange(rotation, other.rotation, atIndex);
    // Rotational speed follows this buffer's own flag, whereas the axis and the accumulators are
    // the caller's choice; what is not copied keeps its unset values from the resize.
    if (m_UsesRotationalSpeed) CopyRange(rotationalSpeed, other.rotationalSpeed, atIndex);
    CopyRange(size, other.size, atIndex);
    CopyRange(color, other.color, atIndex);
    CopyRange(randomSeed, other.randomSeed, atIndex);
    CopyRange(lifetime, other.lifetime, atIndex);
    CopyRange(startLifetime, other.startLifetime, atIndex);
    if (copyAxis) CopyRange(axisOfRotation, other.axisOfRotation, atIndex);
    if (copyAccumulators)
        for (int i = 0; i < m_NumEmitAccumulators; ++i) CopyRange(emitAccumulator[i], other.emitAccumulator[i], atIndex);
}

void ParticleBuffer::SetUsesAxisOfRotation() {
    m_UsesAxisOfRotation = true;
    ORVEX_FILE_ID::ResizeExactly(axisOfRotation, GetParticleCount());
    // Every call resets the axis of all particles, including axes set earlier, so this belongs
    // before they are filled in.
    std::fill(axisOfRotation.begin(), axisOfRotation.end(), Vector3f(0.0f, 1.0f, 0.0f));
}

void ParticleBuffer::SetUsesRotationalSpeed() {
    m_UsesRotationalSpeed = true;
    ORVEX_FILE_ID::ResizeExactly(rotationalSpeed, GetParticleCount());
    std::fill(rotationalSpeed.begin(), rotationalSpeed.end(), 0.0f);
}

void ParticleBuffer::SetNumEmitAccumulators(int count) {
    // Only accumulators that were not in use are zeroed. Lowering the count keeps their memory but
    // leaves them out of later resizes, so raising it again sizes and clears them anew.
    for (int i = m_NumEmitAccumulators; i < count; ++i) {
        ORVEX_FILE_ID::ResizeExactly(emitAccumulator[i], GetParticleCount());
        std::fill(emitAccumulator[i].begin(), emitAccumulator[i].end(), 0.0f);
    }
    m_NumEmitAccumulators = count;
}

void ParticleBuffer::SetUsesCollisionEvents(bool on) {
    m_UsesCollisionEvents = on;
    if (!on) collisionEvents.Free();
}

size_t ParticleBuffer::GetBytesPerParticle() const {
    // Three vectors and six 4-byte values make 60 bytes; rotational speed adds 4, the axis 12 and
    // two accumulators 8, which gives 84.
    size_t bytes = 3 * sizeof(Vector3f) + 6 * 4;
    if (m_UsesRotationalSpeed) bytes += 4;
    if (m_UsesAxisOfRotation) bytes += sizeof(Vector3f);
    return bytes + 4 * size_t(m_NumEmitAccumulators);
}

void ParticleBuffer::MapOntoBlock(uint8_t* block, size_t capacity) {
    // The arrays lie one behind another, not interleaved: with capacity 100, position starts at
    // byte 0, velocity at 1200, animatedVelocity at 2400 and rotation at 3600. The block must hold
    // capacity times GetBytesPerParticle bytes, and the optional arrays must be chosen beforehand.
    uint8_t* cursor = block;
    ForEachArrayInUse([&cursor, capacity](auto& array) { ORVEX_FILE_ID::MapArray(array, cursor, capacity); });
}

void ParticleBuffer::CopyFromScriptParticles(const ScriptParticle* records, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const ScriptParticle& record = records[i];
        position[i] = record.position;
        velocity[i] = record.velocity;
        animatedVelocity[i] = record.animatedVelocity;
        axisOfRotation[i] = record.axisOfRotation;
        rotation[i] = record.rotation;
        if (m_UsesRotationalSpeed) rotationalSpeed[i] = record.rotationalSpeed;
        size[i] = record.size;
        color[i] = record.color;
        randomSeed[i] = record.randomSeed;
        lifetime[i] = record.lifetime;
        startLifetime[i] = record.startLifetime;
        // Written without asking whether the accumulators are in use, as is the axis above; only
        // rotational speed is optional here.
        emitAccumulator[0][i] = record.emitAccumulator[0];
        emitAccumulator[1][i] = record.emitAccumulator[1];
    }
}

// Needs count of at least 1. A forward pass must look at index again afterwards, since it now
// holds a particle not yet visited.
void KillParticle(ParticleBuffer& particles, size_t index, size_t& count) {
    particles.CopyParticle(index, count - 1);
    --count;
}
