/*
 * Packs a quaternion curve into compact arrays and rebuilds it. Times become differences of whole
 * hundredths, while values and slopes go into packed arrays. Whether the out slopes were stored is
 * not recorded separately but read from the slope count. Decompress checks and unpacks into
 * temporary arrays before it changes the curve, so on failure the curve and path stay as they
 * were.
 */
#include "Runtime/Graphics/CompressedAnimationCurve.h"

#include <algorithm>
#include <vector>

#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kSlopeBits = 6;

// The comparison is exact, so even a tiny difference in one component makes Compress store both
// slope sets.
bool SameSlopes(const KeyframeTpl<Quaternionf>& key) {
    return key.inSlope.x == key.outSlope.x && key.inSlope.y == key.outSlope.y && key.inSlope.z == key.outSlope.z &&
           key.inSlope.w == key.outSlope.w;
}

void PutQuaternion(std::vector<float>& out, const Quaternionf& q) { out.insert(out.end(), {q.x, q.y, q.z, q.w}); }

Quaternionf QuaternionAt(const float* values) { return Quaternionf(values[0], values[1], values[2], values[3]); }

// The managed wrap mode that stores each code: ping-pong 4, repeat 2, clamp 8.
int WrapModeOfCode(int32_t code) {
    switch (code) {
        case AnimationCurveQuat::kPingPong: return 4;
        case AnimationCurveQuat::kRepeat: return 2;
        default: return 8;
    }
}

}}  // namespace ::ORVEX_FILE_ID

void CompressedAnimationCurve::CompressTimeKeys(const AnimationCurveQuat& curve) {
    const int count = curve.GetKeyCount();
    float start = 0.0f;
    // The start moves below 0 only for negative times: keys at -0.5 and 0.25 are stored as 0 and
    // 75 hundredths.
    for (int k = 0; k < count; ++k) start = std::min(start, curve.GetKey(k).time);
    std::vector<uint32_t> differences(static_cast<size_t>(count));
    uint32_t previous = 0;
    for (int k = 0; k < count; ++k) {
        // Clamped to the range of uint32_t, since converting a double outside it is undefined. The
        // fraction is dropped: 0.257 becomes 25.
        const double hundredths = std::clamp((double(curve.GetKey(k).time) - start) * 100.0, 0.0, 4294967295.0);
        const uint32_t u = uint32_t(hundredths);
        // Times 0, 0.5 and 1.25 give 0, 50 and 75. Keys must be in ascending order, as a step back
        // would wrap to a huge difference that the 64-bit sum in DecompressTimeKeys does not undo.
        differences[size_t(k)] = u - previous;
        previous = u;
    }
    m_Times.PackInts(differences.data(), differences.size());
}

bool CompressedAnimationCurve::DecompressTimeKeys(AnimationCurveQuat& curve) const {
    if (!m_Times.IsValid()) return false;
    std::vector<uint32_t> differences(m_Times.GetNumItems());
    m_Times.UnpackInts(differences.data());
    AnimationCurveQuat::KeyframeContainer& keys = curve.GetKeys();
    // Sizes the key array as well, so Decompress calls this before it writes values and slopes.
    keys.resize(differences.size());
    uint64_t sum = 0;
    for (size_t k = 0; k < differences.size(); ++k) {
        sum += differences[k];
        keys[k].time = float(double(sum) * 0.01);
    }
    return true;
}

void CompressedAnimationCurve::Compress(const std::string& path, const AnimationCurveQuat& curve) {
    using namespace ORVEX_FILE_ID;
    CompressTimeKeys(curve);
    const int count = curve.GetKeyCount();
    std::vector<float> values, slopes;
    bool same = true;
    for (int k = 0; k < count; ++k) {
        PutQuaternion(values, curve.GetKey(k).value);
        same = same && SameSlopes(curve.GetKey(k));
    }
    m_Values.PackQuats(values.data(), size_t(count));
    for (int k = 0; k < count; ++k) PutQuaternion(slopes, curve.GetKey(k).inSlope);
    // All in slopes come first, then all out slopes. When every key has equal slopes the loop adds
    // nothing, leaving four floats per key instead of eight.
    for (int k = 0; k < count && !same; ++k) PutQuaternion(slopes, curve.GetKey(k).outSlope);
    m_Slopes.PackFloats(slopes.data(), 1, sizeof(float), slopes.size(), kSlopeBits, false);
    m_PreInfinity = curve.GetPreInfinityCode();
    m_PostInfinity = curve.GetPostInfinityCode();
    m_Path = path;
}

bool CompressedAnimationCurve::Decompress(std::string& path, AnimationCurveQuat& curve) const {
    using namespace ORVEX_FILE_ID;
    const size_t count = m_Times.GetNumItems();
    const size_t slopeItems = m_Slopes.GetNumItems();
    if (!m_Times.IsValid() || !m_Values.IsValid() || m_Values.GetNumItems() != count ||
        (slopeItems != 4 * count && slopeItems != 8 * count))
        return false;
    std::vector<float> values(4 * count), slopes(slopeItems);
    if (!m_Values.UnpackQuats(values.data()) || !m_Slopes.UnpackFloats(slopes.data(), 1, sizeof(float), 0, -1))
        return false;
    DecompressTimeKeys(curve);
    AnimationCurveQuat::KeyframeContainer& keys = curve.GetKeys();
    // For 3 keys, 24 slope floats put the out slopes at offset 12; with only 12 floats the offset
    // is 0 and the in slopes serve as both.
    const size_t outSlopes = slopeItems == 8 * count ? 4 * count : 0;
    for (size_t k = 0; k < count; ++k) {
        keys[k].value = QuaternionAt(&values[4 * k]);
        keys[k].inSlope = QuaternionAt(&slopes[4 * k]);
        keys[k].outSlope = QuaternionAt(&slopes[outSlopes + 4 * k]);
    }
    // The stored codes are the curve's own, while the setters take wrap modes, hence the
    // translation.
    curve.SetPreInfinity(WrapModeOfCode(m_PreInfinity));
    curve.SetPostInfinity(WrapModeOfCode(m_PostInfinity));
    curve.ResetCaches();
    path = m_Path;
    return true;
}

// Reading and writing share this one list, so its order is the order of the fields in the data.
template <class TransferFunction>
void CompressedAnimationCurve::Transfer(TransferFunction& transfer) {
    TRANSFER(m_Path);
    TRANSFER(m_Times);
    TRANSFER(m_Values);
    TRANSFER(m_Slopes);
    TRANSFER(m_PreInfinity);
    TRANSFER(m_PostInfinity);
}

// The template body is defined only in this source file, so each transfer type used elsewhere
// needs an instantiation here to link.
template void CompressedAnimationCurve::Transfer(BinaryWriteTransfer&);
template void CompressedAnimationCurve::Transfer(BinaryReadTransfer&);
template void CompressedAnimationCurve::Transfer(ReferenceRemapTransfer&);
template void CompressedAnimationCurve::Transfer(TypeTreeTransfer&);
