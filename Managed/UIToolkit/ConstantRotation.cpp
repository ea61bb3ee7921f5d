/*
 * Adds a small rotation at each step, to the rigid body if there is one and to the transform
 * otherwise. Update and FixedUpdate test opposite conditions, so one of them does the turning and
 * the speed is not doubled.
 */
#include "Managed/UIToolkit/ConstantRotation.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;

void ConstantRotation::Start() {
    mTrans = get_transform();
    // Looked up once: a body added later goes unnoticed.
    mRb = GetComponent<OrvexEngine::Rigidbody>();
}

void ConstantRotation::Update() {
    if (!IsAlive(mRb)) ApplyDelta(OrvexEngine::Time::get_deltaTime());
}

void ConstantRotation::FixedUpdate() {
    if (IsAlive(mRb)) ApplyDelta(OrvexEngine::Time::get_deltaTime());
}

void ConstantRotation::ApplyDelta(float delta) {
    // Turns become degrees: 0.1 turns a second over 0.5 seconds is 0.1 * 180 = 18 degrees.
    const OrvexEngine::Vector3 angles = rotationsPerSecond * (delta * 360.0f);
    // Multiplying on the right turns the object about its own axes, not the world's.
    if (IsAlive(mRb)) mRb->MoveRotation(mRb->get_rotation() * Quaternion::Euler(angles));
    else mTrans->set_rotation(mTrans->get_rotation() * Quaternion::Euler(angles));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::ConstantRotation, UIToolkit::kUIToolkitImage, "", "ConstantRotation") {
    c.field(ORVEX_FIELD(Public, rotationsPerSecond)).field(ORVEX_FIELD(Private, mRb)).field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, FixedUpdate));
}
