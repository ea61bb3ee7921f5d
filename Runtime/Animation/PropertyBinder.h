// Resolves curve addresses to the objects and fields they animate, once per change of a
// component's clips, and writes sampled values straight into those targets.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Animation/CurveAddress.h"

class Object;
class Transform;

enum TargetKind : uint32_t {
    kUnbound = 0,
    kTargetTransformPosition = 1,
    kTargetTransformRotation = 2,
    kTargetTransformScale = 3,
    kTargetFloat = 5,
    kTargetFloatToBool = 6,
    kTargetBlendShape = 7,
    kTargetGameObjectActive = 8,
    kTargetMaterialReference = 9,
    kTargetSpriteReference = 10,
    kTargetMaterialFloat = 11,
    kTargetMaterialColor = 12,
    kTargetMaterialScaleOffset = 13,
};

struct CurveTarget {
    int32_t targetInstanceID = 0;
    // The field written; the material index for material kinds; else the object (transforms
    // included: their setters keep the scale kind and the change messages right).
    uintptr_t targetAddress = 0;
    // Bits 0-3 the kind; 4-27 the property id; 28-31 the vector component.
    uint32_t targetType = kUnbound;
    // The whole shader property id of material kinds (built-in ids use the top bits).
    int32_t propertyID = -1;
    // One bit per active state of the component that animates the property.
    uint32_t stateMask = 0;
    Object* targetObject = nullptr;

    TargetKind GetKind() const { return static_cast<TargetKind>(targetType & 0xFu); }
    // A serialized field of the object, whose change the object hears of through FinishLoad.
    bool IsField() const { return GetKind() == kTargetFloat || GetKind() == kTargetFloatToBool; }
};

// Bits of the transform change mask that binding reports.
enum : uint32_t { kAnimatedPosition = 1, kAnimatedRotation = 2, kAnimatedScale = 8 };

// The target of an attribute on a found object.
bool ResolveCurveTarget(int classID, Object& target, const char* attribute, CurveTarget& out);
// The address under `root`; false (the target unbound) when nothing matches.
bool BindCurve(const CurveAddress& address, CurveTarget& bound, Transform& root);
// Every address of the table; unresolved ones stay unbound at their index. `animated` gets the
// topmost animated transforms.
void BindCurves(const CurveAddressTable& table, Transform& root, std::vector<CurveTarget>& bound,
                std::vector<Transform*>& animated, uint32_t& transformMask);
// False when nothing was written.
bool SetCurveFloatValue(const CurveTarget& bound, float value);
// Frees the cached type trees of the built-in classes.
void ClearPropertyBinderCache();
