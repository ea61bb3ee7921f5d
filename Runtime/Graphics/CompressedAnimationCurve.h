// A rotation curve of an animation clip in the compressed clip form: key times in hundredths of
// a second as differences, quaternion values, quantised slopes, the wrap codes and the path.
#pragma once
#include <string>

#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Graphics/PackedBitVector.h"

class CompressedAnimationCurve {
public:
    static const char* GetTypeString() { return "CompressedAnimationCurve"; }

    void CompressTimeKeys(const AnimationCurveQuat& curve);
    // The key times of the stored keys; false when there are no whole keys to hold them.
    bool DecompressTimeKeys(AnimationCurveQuat& curve) const;
    void Compress(const std::string& path, const AnimationCurveQuat& curve);
    // False, the curve left as it was, when the stored vectors disagree about the key count.
    bool Decompress(std::string& path, AnimationCurveQuat& curve) const;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    std::string m_Path;
    PackedIntVector m_Times;
    PackedQuatVector m_Values;
    PackedFloatVector m_Slopes;
    int32_t m_PreInfinity = 0;
    int32_t m_PostInfinity = 0;
};
