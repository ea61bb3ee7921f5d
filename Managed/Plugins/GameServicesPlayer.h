// A player of the games service: equal to another player object of exactly its class with the
// same player id.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api::Multiplayer {

class Player final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Player);
public:
    using Str = ScriptRef<ScriptString>;

    void ctor(const Str& displayName, const Str& playerId);
    Str get_DisplayName() { return displayName; }
    Str get_PlayerId() { return playerId; }
    ScriptRef<ScriptString> ToString() override;
    bool Equals(const ScriptRef<ScriptObject>& other) override;
    int32_t GetHashCode() override;

    ScriptRef<ScriptString> displayName;
    ScriptRef<ScriptString> playerId;
};

// `other` when it is an object of exactly `self`'s class, else null (null included).
template <class T> T* OfExactClass(const T* self, const ScriptRef<ScriptObject>& other) {
    return other && other->GetClass() == self->GetClass() ? static_cast<T*>(other.Object()) : nullptr;
}
// Equal texts, two nulls included.
inline bool SameText(const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
    return a && b ? a->Equals(static_cast<const ScriptString*>(b.Get())) : !a && !b;
}

}  // namespace GameServices::Api::Multiplayer
