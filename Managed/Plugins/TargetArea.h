// The trigger area of a tracker, on a child object: keeps the targetables inside it in a list,
// sorted in a coroutine, and is that list for readers (who cannot change it).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/TargetList.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Collider; }

namespace Plugins {

class Targetable;

class TargetArea final : public OrvexEngine::MonoBehaviour, public System::Collections::Generic::IList<TargetKit::Target> {
    ORVEX_SCRIPT_CLASS(TargetArea);
public:
    ScriptRef<TargetTracker> tracker;
    ScriptRef<TargetKit::TargetList> targets;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    bool changed;

    void ctor();
    void Awake();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);

    // Takes the target in, tells its targetable and starts sorting with the first target.
    void Add(const TargetKit::Target& target) override;
    // True only when the list held it and the targetable was told it is lost.
    bool Remove(const TargetKit::Target& target) override;
    bool Remove(const ScriptRef<OrvexEngine::Transform>& transform);
    bool Remove(const ScriptRef<Targetable>& targetable);
    // Every held target is told it is lost.
    void Clear() override;
    bool Contains(const TargetKit::Target& target) override;
    bool Contains(const ScriptRef<OrvexEngine::Transform>& transform);
    TargetKit::Target get_Item(int32_t index) override;
    int32_t get_Count() override;
    void CopyTo(const ScriptRef<ScriptArrayOf<TargetKit::Target>>& array, int32_t arrayIndex);
    ScriptRef<System::Collections::Generic::IEnumerator<TargetKit::Target>> GetTypedEnumerator() override;
    // Unsupported: the list changes only through the area's own rules.
    bool get_IsReadOnly() override;
    void set_Item(int32_t index, const TargetKit::Target& item) override;
    int32_t IndexOf(const TargetKit::Target& item) override;
    void Insert(int32_t index, const TargetKit::Target& item) override;
    void RemoveAt(int32_t index) override;
    ScriptRef<ScriptString> ToString() override;

private:
    Enumerator SortTargets();
    void Sort();

    float lastSortTime;
    float sortTimeRemaining;
};

}  // namespace Plugins
