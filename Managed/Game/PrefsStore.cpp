/*
 * Passes typed reads and writes on to PlayerPrefs. The setters and DeleteKey all end in Save,
 * which writes out at once while no batch is open and otherwise leaves that to the destructor of
 * the outermost Batch. The two share one static count of open batches.
 */
#include "Managed/Game/PrefsStore.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kStoredTrue = 1;
constexpr int32_t kStoredFalse = -1;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::PlayerPrefs;

bool PrefsStore::HasKey(const Key& key) { return PlayerPrefs::HasKey(key); }

// Only a stored 1 reads as true. A missing key falls back to the stored false, and any other
// integer, such as 0, reads as false too.
bool PrefsStore::GetBool(const Key& key) {
    return PlayerPrefs::GetInt(key, ORVEX_FILE_ID::kStoredFalse) == ORVEX_FILE_ID::kStoredTrue;
}

void PrefsStore::SetBool(const Key& key, bool value) {
    PlayerPrefs::SetInt(key, value ? ORVEX_FILE_ID::kStoredTrue : ORVEX_FILE_ID::kStoredFalse);
    Save();
}

int32_t PrefsStore::GetInt(const Key& key) { return PlayerPrefs::GetInt(key); }

void PrefsStore::SetInt(const Key& key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    Save();
}

float PrefsStore::GetFloat(const Key& key) { return PlayerPrefs::GetFloat(key, 0.0f); }

void PrefsStore::SetFloat(const Key& key, float value) {
    PlayerPrefs::SetFloat(key, value);
    Save();
}

ScriptRef<ScriptString> PrefsStore::GetString(const Key& key) { return PlayerPrefs::GetString(key); }

void PrefsStore::SetString(const Key& key, const ScriptRef<ScriptString>& value) {
    PlayerPrefs::SetString(key, value);
    Save();
}

void PrefsStore::DeleteKey(const Key& key) {
    PlayerPrefs::DeleteKey(key);
    Save();
}

void PrefsStore::Save() {
    if (s_OpenBatches == 0) PlayerPrefs::Save();
}

PrefsStore::Batch::~Batch() {
    // With two nested batches the inner one takes the count from 2 to 1 and saves nothing; the
    // outer takes it to 0 and saves. Nothing is rolled back: a scope left early still saves what
    // was written in it.
    if (--s_OpenBatches == 0) PlayerPrefs::Save();
}

}  // namespace Game

ORVEX_REGISTER(Game::PrefsStore, Game::kGameImage, "", "PrefsStore") {
    c.method(ORVEX_STATIC_METHOD(Public, HasKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetBool), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetBool), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, GetInt), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetInt), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, GetFloat), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetFloat), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, GetString), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, SetString), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, DeleteKey), {"key"});
}
