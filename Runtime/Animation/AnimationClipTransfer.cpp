// The stored form of a clip. Rotation curves go compressed when "m_Compressed" is set; the
// muscle clip is always written, made with its defaults when the clip has none yet.
#include "Runtime/Animation/AnimationClip.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/CompressedAnimationCurve.h"
#include "Runtime/Graphics/GeometryTransferTraits.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// The bound is slightly below zero so that rounding noise passes: a first key at -0.000005 gives
// no warning, one at -0.001 does.
constexpr float kNegativeTimeTolerance = -0.00001f;

// Read vectors carry no spare capacity.
template <class Vector>
void FitCapacity(Vector& records) {
    // shrink_to_fit may reallocate, so pointers and iterators into the vector must not be kept
    // across this call.
    if (records.capacity() != records.size()) records.shrink_to_fit();
}

// Gives one compressed curve for each record, at the same index. The path travels inside the
// compressed curve, so Decompress can rebuild a whole record from it.
std::vector<CompressedAnimationCurve> Compress(AnimationClip& clip, std::vector<QuaternionCurve>& records) {
    std::vector<CompressedAnimationCurve> compressed(records.size());
    bool reported = false;
    for (size_t i = 0; i < records.size(); ++i) {
        const AnimationCurveQuat& curve = records[i].curve;
        // Looking at the first key is enough as long as the keys are sorted by time. The key count
        // is tested first because an empty curve has no key 0.
        if (!reported && curve.GetKeyCount() > 0 && curve.GetKey(0).time < kNegativeTimeTolerance) {
            LogStringObject(FormatString("Animation Clip %s contains negative time keys. This may cause your animation to "
                                         "look wrong, as negative time keys are not supported in compressed animation "
                                         "clips!",
                                         clip.GetName()),
                            clip.GetInstanceID());
            // One message covers the whole clip, however many curves have negative times. The
            // curves are still compressed.
            reported = true;
        }
        compressed[i].Compress(records[i].path, curve);
    }
    return compressed;
}

void Decompress(AnimationClip& clip, const std::vector<CompressedAnimationCurve>& compressed,
                std::vector<QuaternionCurve>& records) {
    records.resize(compressed.size());
    for (size_t i = 0; i < compressed.size(); ++i) {
        // resize keeps the elements that were already there, so each is reset first; otherwise an
        // old path, old keys or an old binding hash could survive the read.
        records[i] = QuaternionCurve();
        if (!compressed[i].Decompress(records[i].path, records[i].curve))
            ErrorStringObject(FormatString("Animation Clip %s has a corrupt compressed rotation curve; it was dropped.",
                                           clip.GetName()),
                              clip.GetInstanceID());
    }
}

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void AnimationClip::TransferRotationCurves(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    // Both curve fields go through in every branch, in the same order, so the layout does not
    // depend on m_Compressed. These two locals fill whichever field has nothing to give or whose
    // contents are not wanted.
    std::vector<QuaternionCurve> unusedRecords;
    std::vector<CompressedAnimationCurve> compressed;
    if constexpr (TransferFunction::IsReading()) {
        // Relies on m_Compressed having been read already by Transfer.
        if (m_Compressed) {
            // Read to move past the field; whatever it holds is discarded in favour of the
            // compressed curves.
            transfer.Transfer(unusedRecords, "m_RotationCurves", 1);
            transfer.Transfer(compressed, "m_CompressedRotationCurves", 1);
            Decompress(*this, compressed, m_RotationCurves);
        } else {
            transfer.Transfer(m_RotationCurves, "m_RotationCurves", 1);
            transfer.Transfer(compressed, "m_CompressedRotationCurves", 1);
        }
        FitCapacity(m_RotationCurves);
    } else if constexpr (TransferFunction::IsWriting()) {
        if (m_Compressed) {
            compressed = Compress(*this, m_RotationCurves);
            // Writes an empty list, so the rotations are not stored twice.
            transfer.Transfer(unusedRecords, "m_RotationCurves", 1);
        } else {
            transfer.Transfer(m_RotationCurves, "m_RotationCurves", 1);
        }
        // Still empty here when the clip is not compressed.
        transfer.Transfer(compressed, "m_CompressedRotationCurves", 1);
    } else {
        // A transfer that neither reads nor writes passes both fields without compressing
        // anything, whatever the flag says.
        transfer.Transfer(m_RotationCurves, "m_RotationCurves", 1);
        transfer.Transfer(compressed, "m_CompressedRotationCurves", 1);
    }
}

template <class TransferFunction>
void AnimationClip::TransferMuscleClip(TransferFunction& transfer) {
    // Describing the type needs just the layout, so a temporary is used and the clip is not given
    // a muscle clip as a side effect.
    if constexpr (TransferFunction::IsTypeTreeTransfer()) {
        ClipMuscleConstant description;
        transfer.Transfer(description, "m_MuscleClip");
    } else {
        // Writing and reading both leave the clip with a muscle clip object.
        if (m_MuscleClip == nullptr) m_MuscleClip = std::make_unique<ClipMuscleConstant>();
        transfer.Transfer(*m_MuscleClip, "m_MuscleClip");
    }
}

template <class TransferFunction>
void AnimationClip::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    Motion::Transfer(transfer);
    transfer.SetVersion(4);
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", 16);
    transfer.Transfer(m_UseHighQualityCurve, "m_UseHighQualityCurve", 16);
    // Pads after the flags, so the fields that follow start on an aligned position.
    transfer.Align();
    // Must come after m_Compressed, which decides on reading which of the two rotation fields
    // fills the clip.
    TransferRotationCurves(transfer);
    transfer.Transfer(m_PositionCurves, "m_PositionCurves", 1);
    transfer.Transfer(m_ScaleCurves, "m_ScaleCurves", 1);
    transfer.Transfer(m_FloatCurves, "m_FloatCurves", 1);
    transfer.Transfer(m_PPtrCurves, "m_PPtrCurves", 1);
    transfer.Transfer(m_SampleRate, "m_SampleRate");
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_Bounds, "m_Bounds");
    transfer.Transfer(m_MuscleClipSize, "m_MuscleClipSize");
    TransferMuscleClip(transfer);
    transfer.Transfer(m_ClipBindingConstant, "m_ClipBindingConstant");
    transfer.Transfer(m_Events, "m_Events", 1);
    // The rotation curves are missing from this list because TransferRotationCurves has already
    // trimmed them.
    if constexpr (TransferFunction::IsReading()) {
        FitCapacity(m_PositionCurves);
        FitCapacity(m_ScaleCurves);
        FitCapacity(m_FloatCurves);
        FitCapacity(m_PPtrCurves);
        FitCapacity(m_Events);
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AnimationClip)
