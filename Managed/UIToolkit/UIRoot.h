// The top of a UI hierarchy: scales it so that one unit below it is one virtual pixel of the
// active height, converts between screen and virtual pixels, and sends messages to every UI.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; class Transform; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class UIRoot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIRoot);
public:
    // FixedHeightAlt behaves as FixedHeight.
    enum class Scaling : int32_t { ScreenHeight = 0, FixedHeight = 1, FixedHeightAlt = 2 };
    using Roots = System::List<ScriptRef<UIRoot>>;

    Scaling scalingStyle;
    bool automatic;
    int32_t manualHeight;
    int32_t minimumHeight;
    int32_t maximumHeight;

    int32_t get_activeHeight();
    float get_pixelSizeAdjustment();
    // Virtual pixels per screen pixel for a screen of that height.
    float GetPixelSizeAdjustment(int32_t height);
    // Of the nearest root on the object or above it; 1 without one.
    static float GetPixelSizeAdjustment(const ScriptRef<OrvexEngine::GameObject>& go);
    static ScriptRef<Roots> get_list();
    // To the whole hierarchy of every live root, no receiver required.
    static void Broadcast(const ScriptRef<ScriptString>& funcName);
    static void Broadcast(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param);

private:
    static inline ScriptRef<Roots> mRoots;
    ScriptRef<OrvexEngine::Transform> mTrans;

    void ctor();
    void Awake();
    void OnDestroy();
    void Start();
    void Update();
    static void BroadcastToRoots(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param);
    bool IsFixed() const { return scalingStyle != Scaling::ScreenHeight; }
};

}  // namespace UIToolkit
