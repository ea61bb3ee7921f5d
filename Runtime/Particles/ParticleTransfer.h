// The stored forms of the particle value types and the module base, for the .cpp files that
// implement transfers.
#pragma once
#include "Runtime/Animation/AnimationCurveTransfer.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleSystemModule.h"

template <class TransferFunction>
void MinMaxCurve::Transfer(TransferFunction& transfer) {
    transfer.Transfer(scalar, "scalar");
    transfer.Transfer(maxCurve, "maxCurve");
    transfer.Transfer(minCurve, "minCurve");
    transfer.Transfer(minMaxState, "minMaxState");
    transfer.Align();
    if (transfer.IsReading()) isOptimized = BuildTwoSegmentCurves();
}

template <class TransferFunction>
void MinMaxGradient::Transfer(TransferFunction& transfer) {
    transfer.Transfer(maxGradient, "maxGradient");
    transfer.Transfer(minGradient, "minGradient");
    transfer.Transfer(minColor, "minColor");
    transfer.Transfer(maxColor, "maxColor");
    transfer.Transfer(minMaxState, "minMaxState");
    transfer.Align();
}

template <class TransferFunction>
void ParticleSystemModule::Transfer(TransferFunction& transfer) {
    transfer.Transfer(enabled, "enabled");
    transfer.Align();
}

// The type-tree flag of the by-speed modules' "range" node.
constexpr uint32_t kRangeMetaFlag = 0x200000;

// Instantiates a module's Transfer for the four transfer kinds.
#define ORVEX_INSTANTIATE_PARTICLE_TRANSFER(Type)                 \
    template void Type::Transfer(BinaryWriteTransfer&);           \
    template void Type::Transfer(BinaryReadTransfer&);            \
    template void Type::Transfer(ReferenceRemapTransfer&);        \
    template void Type::Transfer(TypeTreeTransfer&);
