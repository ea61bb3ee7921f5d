// One event of an animation clip: at its time the named method is called on every script
// behaviour of the animated game object, with one of the stored arguments.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Objects/PPtr.h"

class AnimationState;
class Component;

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string data;
    PPtr<Object> objectReferenceParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    int32_t messageOptions = 0;
    // The state the event fires for, only while it fires; never stored.
    AnimationState* stateSender = nullptr;

    static const char* GetTypeString() { return "AnimationEvent"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(time, "time");
        transfer.Transfer(functionName, "functionName");
        transfer.Transfer(data, "data");
        transfer.Transfer(objectReferenceParameter, "objectReferenceParameter");
        transfer.Transfer(floatParameter, "floatParameter");
        transfer.Transfer(intParameter, "intParameter");
        transfer.Transfer(messageOptions, "messageOptions");
    }
};

// Calls the event's method on the script behaviours of the component's game object, in
// component order. False when that game object is not active.
bool FireAnimationEvent(AnimationEvent& event, AnimationState* state, Component& owner);
