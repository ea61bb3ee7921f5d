// Calls registered functions for other objects every update, every late update or on a
// real-time tick, and destroys objects after a real-time delay. Makes itself on first use and
// goes once nothing is left to do.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace System { template <class T> class List; }

namespace UIToolkit {

template <class T> class UIList;

class UpdateManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UpdateManager);
public:
    using OnUpdate = System::Action<float>;
    class UpdateEntry;
    class DestroyEntry;
    using Entries = System::List<ScriptRef<UpdateEntry>>;

    static void AddToUpdate(const ScriptRef<OrvexEngine::MonoBehaviour>& mb, int32_t index, const ScriptRef<OnUpdate>& func);
    static void AddToLateUpdate(const ScriptRef<OrvexEngine::MonoBehaviour>& mb, int32_t index, const ScriptRef<OnUpdate>& func);
    static void AddCoroutine(const ScriptRef<OrvexEngine::MonoBehaviour>& mb, int32_t index, const ScriptRef<OnUpdate>& func);
    static void AddDestroy(const ScriptRef<OrvexEngine::Object>& obj, float delay);

private:
    static inline ScriptRef<UpdateManager> mInstance;
    ScriptRef<Entries> mOnUpdate;
    ScriptRef<Entries> mOnLate;
    ScriptRef<Entries> mOnCoroutine;
    ScriptRef<UIList<ScriptRef<DestroyEntry>>> mDest;
    float mTime;
    // Gone idle: destroyed at the end of the frame, with whatever it is given until then.
    bool mRetired;

    void ctor();
    void Start();
    void Update();
    void LateUpdate();
    void OnApplicationQuit();
    Enumerator CoroutineFunction();
    bool CoroutineUpdate();
    static bool CreateInstance();
    static bool IsServing(const ScriptRef<UpdateManager>& manager);
    static void Add(const ScriptRef<OrvexEngine::MonoBehaviour>& mb, int32_t index, const ScriptRef<OnUpdate>& func, Entries& list);
    static void UpdateList(Entries& list, float delta);
};

}  // namespace UIToolkit
