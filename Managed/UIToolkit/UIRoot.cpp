/*
 * Keeps each root's transform at a uniform scale of 2 divided by the active height, and reaches
 * all roots through one class-wide list. Awake puts a root on that list and OnDestroy takes it
 * off, so broadcasts and the list cover what lies between those two calls. Update repeats the
 * scaling to follow changes of screen size or settings. The active height and the pixel size
 * adjustment choose between the same cases, so a change to one belongs in the other too.
 */
#include "Managed/UIToolkit/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIOrthoCamera.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Object;
using OrvexEngine::Vector3;

// The minimum and maximum count only in the ScreenHeight style; the fixed styles go by
// manualHeight alone.
void UIRoot::ctor() {
    scalingStyle = Scaling::FixedHeight;
    manualHeight = 720;
    minimumHeight = 320;
    maximumHeight = 1536;
}

ScriptRef<UIRoot::Roots> UIRoot::get_list() {
    if (!mRoots) mRoots = New<Roots>();
    return mRoots;
}

// With limits of 320 and 1536 in the ScreenHeight style, a 240 pixel screen gives 320, one of 1080
// stays 1080 and one of 2048 gives 1536. A fixed style returns manualHeight unchecked, which is
// why Update tests for 0 and below.
int32_t UIRoot::get_activeHeight() {
    const int32_t height = std::max(2, OrvexEngine::Screen::get_height());
    if (IsFixed()) return manualHeight;
    if (height < minimumHeight) return minimumHeight;
    if (height > maximumHeight) return maximumHeight;
    return height;
}

float UIRoot::get_pixelSizeAdjustment() { return GetPixelSizeAdjustment(OrvexEngine::Screen::get_height()); }

// Screen height times this result is the active height: a manualHeight of 720 on a 1080 pixel
// screen gives 0.667. The floor of 2 keeps the division away from 0.
float UIRoot::GetPixelSizeAdjustment(int32_t height) {
    height = std::max(2, height);
    if (IsFixed()) return static_cast<float>(manualHeight) / height;
    if (height < minimumHeight) return static_cast<float>(minimumHeight) / height;
    if (height > maximumHeight) return static_cast<float>(maximumHeight) / height;
    return 1.0f;
}

float UIRoot::GetPixelSizeAdjustment(const ScriptRef<OrvexEngine::GameObject>& go) {
    ScriptRef<UIRoot> root = UITools::FindInParents<UIRoot>(go);
    return Object::op_Implicit(root) ? root->get_pixelSizeAdjustment() : 1.0f;
}

void UIRoot::Awake() {
    mTrans = get_transform();
    get_list()->Add(ScriptRef<UIRoot>(this));
    // The flag is used up here, so a style set after this point stays in force.
    if (automatic) {
        scalingStyle = Scaling::ScreenHeight;
        automatic = false;
    }
}

void UIRoot::OnDestroy() { get_list()->Remove(ScriptRef<UIRoot>(this)); }

void UIRoot::Start() {
    ScriptRef<UIOrthoCamera> orthoCamera = GetComponentInChildren<UIOrthoCamera>();
    if (!Object::op_Implicit(orthoCamera)) {
        Update();
        return;
    }
    OrvexEngine::Debug::LogWarning("UIRoot: a UIOrthoCamera must not be active together with a root; that camera is now off"_s,
                                   orthoCamera);
    // This path leaves the first scaling to the next Update. An orthographic size of 1 shows 2
    // units from bottom to top, which is what the scale of 2 / height fills exactly.
    ScriptRef<OrvexEngine::Camera> camera = orthoCamera->get_gameObject()->GetComponent<OrvexEngine::Camera>();
    orthoCamera->set_enabled(false);
    if (Object::op_Implicit(camera)) camera->set_orthographicSize(1.0f);
}

void UIRoot::Update() {
    if (!Object::op_Implicit(mTrans)) return;
    const float height = static_cast<float>(get_activeHeight());
    if (height <= 0.0f) return;
    const float size = 2.0f / height;
    const Vector3 scale = mTrans->get_localScale();
    // The tolerance is the smallest positive float, so practically any difference is written,
    // while an unchanged scale leaves the transform untouched.
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    if (std::fabs(scale.x - size) > kEpsilon || std::fabs(scale.y - size) > kEpsilon || std::fabs(scale.z - size) > kEpsilon)
        mTrans->set_localScale(Vector3(size, size, size));
}

// Goes straight to BroadcastToRoots, since the overload with an argument refuses a null one.
void UIRoot::Broadcast(const ScriptRef<ScriptString>& funcName) { BroadcastToRoots(funcName, nullptr); }

void UIRoot::Broadcast(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param) {
    if (!param) {
        OrvexEngine::Debug::LogError(
            "UIRoot.Broadcast: a message cannot be sent with an empty argument; send it without one, or pass it a value that is set"_s);
        return;
    }
    BroadcastToRoots(funcName, param);
}

void UIRoot::BroadcastToRoots(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param) {
    // The roots as they stood: a receiver that closes its root takes it off the list meanwhile.
    auto roots = get_list()->ToArray();
    for (int32_t i = 0; i < roots->GetLength(); ++i) {
        ScriptRef<UIRoot> root = roots->Get(i);
        // Tested at its turn, because a receiver under an earlier root may have destroyed this
        // one.
        if (Object::op_Implicit(root)) root->BroadcastMessage(funcName, param, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIRoot::Scaling, UIToolkit::kUIToolkitImage, "", "Scaling") {
    c.nestedIn<UIToolkit::UIRoot>().constant("ScreenHeight", 0).constant("FixedHeight", 1).constant("FixedHeightAlt", 2);
}
ORVEX_REGISTER(UIToolkit::UIRoot, UIToolkit::kUIToolkitImage, "", "UIRoot") {
    c.field(ORVEX_FIELD(Public, scalingStyle)).field(ORVEX_FIELD(Public, automatic)).field(ORVEX_FIELD(Public, manualHeight))
     .field(ORVEX_FIELD(Public, minimumHeight)).field(ORVEX_FIELD(Public, maximumHeight))
     .field(ORVEX_FIELD(Private, mRoots)).field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update));
}
