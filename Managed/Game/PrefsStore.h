// The game's one way into the preferences: booleans are stored as 1 and -1, and every write is
// saved at once (a batch's together) so that it survives the process being killed.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class PrefsStore final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PrefsStore);
public:
    using Key = ScriptRef<ScriptString>;
    static bool HasKey(const Key& key);
    static bool GetBool(const Key& key);
    static void SetBool(const Key& key, bool value);
    static int32_t GetInt(const Key& key);
    static void SetInt(const Key& key, int32_t value);
    static float GetFloat(const Key& key);
    static void SetFloat(const Key& key, float value);
    static ScriptRef<ScriptString> GetString(const Key& key);
    static void SetString(const Key& key, const ScriptRef<ScriptString>& value);
    static void DeleteKey(const Key& key);
    // Saves now, or as the open batch closes.
    static void Save();

    // A purchase's price and what it buys are saved together, so a kill between them loses neither
    // the coins nor the goods: the writes made while a batch is open are saved as the outermost closes.
    class Batch {
    public:
        Batch() { ++s_OpenBatches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    static inline int s_OpenBatches = 0;
};

}  // namespace Game
