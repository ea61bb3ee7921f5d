// The compiled form of an animator clip as the clip stores it in "m_MuscleClip": poses, root
// motion start and stop, the streamed, dense and constant curve data with their value binding,
// and the loop settings. The animator evaluates it; here it is only held and transferred.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Serialize/SerializeTraits.h"

namespace kinemar {

// Sixteen-byte aligned: the animator computes records that hold it four lanes at a time.
struct alignas(16) float4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    static const char* GetTypeString() { return "float4"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(w, "w");
    }
};

struct xform {
    float4 t;
    float4 q{0.0f, 0.0f, 0.0f, 1.0f};
    float4 s{1.0f, 1.0f, 1.0f, 1.0f};
    static const char* GetTypeString() { return "xform"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(t, "t");
        transfer.Transfer(q, "q");
        transfer.Transfer(s, "s");
    }
};

// A fixed-capacity array: memory holds every element, the stream a count and that many. A
// stored count above the capacity fills the capacity; the rest of the stored elements is read
// and dropped, so the stream stays in step.
template <class T, size_t N>
struct StaticVector {
    std::array<T, N> elements{};
    StaticVector() = default;
    explicit StaticVector(const T& fill) { elements.fill(fill); }
};

// The serialized form of a reference inside constant data: a node "OffsetPtr" whose child "data"
// is the target, stored inline. Held by value here; OffsetPtr below is the relocatable form.
template <class T>
struct OffsetPtrTarget {
    T data;
    static const char* GetTypeString() { return "OffsetPtr"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TransferTarget(data, transfer);
    }
    template <class TransferFunction>
    static void TransferTarget(T& target, TransferFunction& transfer) {
        transfer.Transfer(target, "data");
    }
};

// A reference to a record of the same tree as a signed byte offset from the pointer's own address
// (0 for none), so that a tree copied byte for byte stays valid. Reading never writes the pointer,
// so jobs share a tree read-only. The offset is pointer-wide: two blocks of one chained allocator
// may lie further apart than 32 bits reach; the serialized form holds no offsets at all.
template <class T>
class OffsetPtr {
public:
    OffsetPtr() = default;
    OffsetPtr(const OffsetPtr&) = delete;
    OffsetPtr& operator=(const OffsetPtr&) = delete;

    // Address arithmetic on integers: the target lies outside the pointer's own object.
    T* Get() const { return m_Offset == 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(this) + m_Offset); }
    void Set(T* target) {
        m_Offset = target == nullptr ? 0 : ptrdiff_t(reinterpret_cast<uintptr_t>(target) - reinterpret_cast<uintptr_t>(this));
    }
    bool IsNull() const { return m_Offset == 0; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T& operator[](size_t index) const { return Get()[index]; }

private:
    ptrdiff_t m_Offset = 0;
};

// A variable-length array of a tree: a count and a reference to the first element (none for 0).
template <class T>
struct BlobArray {
    uint32_t m_Count = 0;
    OffsetPtr<T> m_Data;

    T* begin() const { return m_Data.Get(); }
    T* end() const { return m_Data.Get() + m_Count; }
    T& operator[](size_t index) const { return m_Data[index]; }
    uint32_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    void Set(T* data, uint32_t count) {
        m_Data.Set(count == 0 ? nullptr : data);
        m_Count = count;
    }
};

// The CRC-32 (IEEE 802.3) of a name's bytes: the identifiers of animator data and the hash that
// scripts get for a name.
uint32_t NameHash(const char* bytes, size_t length);
inline uint32_t NameHash(const std::string& name) { return NameHash(name.data(), name.size()); }
// The hash of a name's bytes appended to the bytes an earlier hash covered.
uint32_t NameHashAppend(uint32_t hash, const char* bytes, size_t length);

struct HumanGoal {
    xform m_X;
    float m_WeightT = 0.0f;
    float m_WeightR = 0.0f;
    static const char* GetTypeString() { return "HumanGoal"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_WeightT, "m_WeightT");
        transfer.Transfer(m_WeightR, "m_WeightR");
    }
};

struct HandPose {
    xform m_GrabX;
    StaticVector<float, 20> m_DoFArray;
    float m_Override = 0.0f, m_CloseOpen = 0.0f, m_InOut = 0.0f, m_Grab = 0.0f;
    static const char* GetTypeString() { return "HandPose"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_GrabX, "m_GrabX");
        transfer.Transfer(m_DoFArray, "m_DoFArray");
        transfer.Transfer(m_Override, "m_Override");
        transfer.Transfer(m_CloseOpen, "m_CloseOpen");
        transfer.Transfer(m_InOut, "m_InOut");
        transfer.Transfer(m_Grab, "m_Grab");
    }
};

struct HumanPose {
    xform m_RootX;
    float4 m_LookAtPosition;
    float4 m_LookAtWeight;
    StaticVector<HumanGoal, 4> m_GoalArray;
    HandPose m_LeftHandPose;
    HandPose m_RightHandPose;
    StaticVector<float, 52> m_DoFArray;
    static const char* GetTypeString() { return "HumanPose"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_RootX, "m_RootX");
        transfer.Transfer(m_LookAtPosition, "m_LookAtPosition");
        transfer.Transfer(m_LookAtWeight, "m_LookAtWeight");
        transfer.Transfer(m_GoalArray, "m_GoalArray");
        transfer.Transfer(m_LeftHandPose, "m_LeftHandPose");
        transfer.Transfer(m_RightHandPose, "m_RightHandPose");
        transfer.Transfer(m_DoFArray, "m_DoFArray");
    }
};

struct ValueConstant {
    uint32_t m_ID = 0, m_TypeID = 0, m_Type = 10, m_Index = 0;
    static const char* GetTypeString() { return "ValueConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_TypeID, "m_TypeID");
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(m_Index, "m_Index");
    }
};

// The clip's description of its curve values, held as a plain vector; the animator's relocatable
// value description is its own.
struct ClipBindingConstant {
    std::vector<ValueConstant> m_ValueArray;
    static const char* GetTypeString() { return "ValueArrayConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ValueArray, "m_ValueArray");
    }
};

struct StreamedClip {
    std::vector<uint32_t> data;
    uint32_t curveCount = 0;
    static const char* GetTypeString() { return "StreamedClip"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(data, "data");
        transfer.Transfer(curveCount, "curveCount");
    }
};

struct DenseClip {
    int32_t m_FrameCount = 0;
    uint32_t m_CurveCount = 0;
    float m_SampleRate = 0.0f;
    float m_BeginTime = 0.0f;
    std::vector<float> m_SampleArray;
    static const char* GetTypeString() { return "DenseClip"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_FrameCount, "m_FrameCount");
        transfer.Transfer(m_CurveCount, "m_CurveCount");
        transfer.Transfer(m_SampleRate, "m_SampleRate");
        transfer.Transfer(m_BeginTime, "m_BeginTime");
        transfer.Transfer(m_SampleArray, "m_SampleArray");
    }
};

struct ConstantClip {
    std::vector<float> data;
    static const char* GetTypeString() { return "ConstantClip"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(data, "data");
    }
};

struct Clip {
    StreamedClip m_StreamedClip;
    DenseClip m_DenseClip;
    ConstantClip m_ConstantClip;
    OffsetPtrTarget<ClipBindingConstant> m_Binding;
    static const char* GetTypeString() { return "Clip"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_StreamedClip, "m_StreamedClip");
        transfer.Transfer(m_DenseClip, "m_DenseClip");
        transfer.Transfer(m_ConstantClip, "m_ConstantClip");
        transfer.Transfer(m_Binding, "m_Binding");
    }
};

struct ValueDelta {
    float m_Start = 0.0f, m_Stop = 0.0f;
    static const char* GetTypeString() { return "ValueDelta"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Start, "m_Start");
        transfer.Transfer(m_Stop, "m_Stop");
    }
};

}  // namespace kinemar

template <class T, size_t N>
struct SerializeTraits<kinemar::StaticVector<T, N>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "staticvector"; }
    template <class TransferFunction>
    static void Transfer(kinemar::StaticVector<T, N>& data, TransferFunction& transfer) {
        std::vector<T> stored(data.elements.begin(), data.elements.end());
        transfer.TransferSTLStyleArray(stored);
        if (transfer.IsReading()) std::copy_n(stored.begin(), std::min(stored.size(), N), data.elements.begin());
    }
};

struct ClipMuscleConstant {
    ClipMuscleConstant() { m_IndexArray.elements.fill(-1); }

    kinemar::HumanPose m_DeltaPose;
    kinemar::xform m_StartX;
    kinemar::xform m_LeftFootStartX;
    kinemar::xform m_RightFootStartX;
    kinemar::xform m_MotionStartX;
    kinemar::xform m_MotionStopX;
    kinemar::float4 m_AverageSpeed;
    kinemar::OffsetPtrTarget<kinemar::Clip> m_Clip;
    float m_StartTime = 0.0f;
    float m_StopTime = 1.0f;
    float m_OrientationOffsetY = 0.0f;
    float m_Level = 0.0f;
    float m_CycleOffset = 0.0f;
    float m_AverageAngularSpeed = 0.0f;
    kinemar::StaticVector<int32_t, 134> m_IndexArray;
    std::vector<kinemar::ValueDelta> m_ValueArrayDelta;
    bool m_Mirror = false;
    bool m_LoopTime = false;
    bool m_LoopBlend = false;
    bool m_LoopBlendOrientation = false;
    bool m_LoopBlendPositionY = false;
    bool m_LoopBlendPositionXZ = false;
    bool m_KeepOriginalOrientation = false;
    bool m_KeepOriginalPositionY = true;
    bool m_KeepOriginalPositionXZ = false;
    bool m_HeightFromFeet = false;

    // The clip's length divides into the states' durations and its times place every sample: one
    // that is no finite number would stay in a state's time and in every value the clip writes.
    bool HasFiniteTimes() const { return std::isfinite(m_StartTime) && std::isfinite(m_StopTime) && std::isfinite(m_CycleOffset); }
    // The root and the feet at the clip's stop are found by dividing by the delta pose's scales of
    // the root and the feet: a lane of 0 makes them no number, and with them the looped pose and
    // the root motion.
    bool HasInvertibleDeltaScales() const {
        const auto invertible = [](const auto& s) { return s.x != 0.0f && s.y != 0.0f && s.z != 0.0f && s.w != 0.0f; };
        return invertible(m_DeltaPose.m_RootX.s) && invertible(m_DeltaPose.m_GoalArray.elements[0].m_X.s) &&
               invertible(m_DeltaPose.m_GoalArray.elements[1].m_X.s);
    }

    static const char* GetTypeString() { return "ClipMuscleConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.SetVersion(2);
        transfer.Transfer(m_DeltaPose, "m_DeltaPose");
        transfer.Transfer(m_StartX, "m_StartX");
        transfer.Transfer(m_LeftFootStartX, "m_LeftFootStartX");
        transfer.Transfer(m_RightFootStartX, "m_RightFootStartX");
        transfer.Transfer(m_MotionStartX, "m_MotionStartX");
        transfer.Transfer(m_MotionStopX, "m_MotionStopX");
        transfer.Transfer(m_AverageSpeed, "m_AverageSpeed");
        transfer.Transfer(m_Clip, "m_Clip");
        transfer.Transfer(m_StartTime, "m_StartTime");
        transfer.Transfer(m_StopTime, "m_StopTime");
        transfer.Transfer(m_OrientationOffsetY, "m_OrientationOffsetY");
        transfer.Transfer(m_Level, "m_Level");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_AverageAngularSpeed, "m_AverageAngularSpeed");
        transfer.Transfer(m_IndexArray, "m_IndexArray");
        transfer.Transfer(m_ValueArrayDelta, "m_ValueArrayDelta");
        transfer.Transfer(m_Mirror, "m_Mirror");
        transfer.Transfer(m_LoopTime, "m_LoopTime");
        transfer.Transfer(m_LoopBlend, "m_LoopBlend");
        transfer.Transfer(m_LoopBlendOrientation, "m_LoopBlendOrientation");
        transfer.Transfer(m_LoopBlendPositionY, "m_LoopBlendPositionY");
        transfer.Transfer(m_LoopBlendPositionXZ, "m_LoopBlendPositionXZ");
        transfer.Transfer(m_KeepOriginalOrientation, "m_KeepOriginalOrientation");
        transfer.Transfer(m_KeepOriginalPositionY, "m_KeepOriginalPositionY");
        transfer.Transfer(m_KeepOriginalPositionXZ, "m_KeepOriginalPositionXZ");
        transfer.Transfer(m_HeightFromFeet, "m_HeightFromFeet");
        transfer.Align();
    }
};
