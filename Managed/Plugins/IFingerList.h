// The fingers a recognizer is handed: indexable, counted, averaged, and enumerable as fingers.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"

namespace Plugins {

class Finger;

class IFingerList : public System::Collections::Generic::IEnumerable<ScriptRef<Finger>> {
public:
    virtual ScriptRef<Finger> get_Item(int32_t index) = 0;
    virtual int32_t get_Count() = 0;
    // (0, 0) or 0 for an empty list.
    virtual OrvexEngine::Vector2 AveragePosition() = 0;
    virtual OrvexEngine::Vector2 AverageStartPosition() = 0;
    virtual float AverageDistanceFromStart() = 0;
    // The earliest down, the first of equal times; null for an empty list.
    virtual ScriptRef<Finger> GetOldest() = 0;
};

}  // namespace Plugins
