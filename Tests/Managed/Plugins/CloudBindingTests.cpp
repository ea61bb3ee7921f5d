// The cloud store binding over the local stand-in: preferences mirrored to the cloud, the
// manager's events from the plugin's messages, documents, and the cloud-backed file store.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/SendMessageQueue.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Managed/Plugins/CloudEventListener.h"
#include "Managed/Plugins/CloudFileStorage.h"
#include "Managed/Plugins/CloudFileStore.h"
#include "Managed/Plugins/CloudPrefs.h"
#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/JsonConversions.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/iCloudBinding.h"
#include "Managed/Plugins/iCloudDocument.h"
#include "Managed/Plugins/iCloudManager.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/Services/CloudStore.h"
#include "Platform/Services/CloudStoreNatives.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using OrvexEngine::PlayerPrefs;
using Plugins::CloudPrefs;
using Plugins::iCloudManager;
using TestScripts::ServiceRecorder;


class CloudBinding : public testing::Test {
protected:
    CloudBinding() : scene(m_Scene.emplace()) {
        // The home folder is replaced before anything asks for a device path, so the Documents
        // folder made next lies in this test's temporary folder.
        SetDeviceHomeFolder(home.Path());
        CreateDirectoryRecursive(DeviceDocumentsFolder());
        GetCloudStore().Configure({});
        RegisterCloudStoreEntries();
        // The recorder's list is static, so it is emptied here for the test about to run.
        ServiceRecorder::Heard().clear();
    }
    // Runs after TearDown, when the scene is already gone. Delivering here empties the queue, so
    // messages a test left behind cannot reach the manager of the next one. Preferences and the
    // cloud store are global too and are put back while the temporary folder still exists.
    ~CloudBinding() override {
        GetSendMessageQueue().Deliver();
        PlayerPrefs::DeleteAll();
        GetCloudStore().Configure({});
        SetDeviceHomeFolder(std::string());
    }
    void TearDown() override {
        m_Scene.reset();
        made.Sweep();
    }

    // Declared first, so it is constructed before the fixture's constructor body needs its path
    // and destroyed after the destructor body has stopped using it.
    OrvexTest::TemporaryFolder home;

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // Has to stay below m_Scene, whose emplace supplies the object it refers to; it is invalid
    // once TearDown resets the scene.
    OrvexTest::BehaviourScene& scene;
};

TEST_F(CloudBinding, PreferenceWritesGoToBothStoresAndReadsComeFromTheCloudOnly) {
    CloudPrefs::SetBool("music"_s, true);
    EXPECT_TRUE(GetCloudStore().BoolFor("music"));
    // Preferences have no boolean, so true is mirrored as the integer 1.
    EXPECT_EQ(PlayerPrefs::GetInt("music"_s), 1);
    CloudPrefs::SetFloat("ratio"_s, 2.5f);
    // The cloud keeps a double and the preference a float; 2.5 is exact in both, so plain equality
    // is enough.
    EXPECT_EQ(GetCloudStore().DoubleFor("ratio"), 2.5);
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"_s, 0.0f), 2.5f);
    // The escapes are the two UTF-8 bytes of one accented letter, which must come back unchanged
    // from both stores.
    CloudPrefs::SetString("pilot"_s, "Ad\xC3\xA1"_s);
    EXPECT_EQ(GetCloudStore().StringFor("pilot"), "Ad\xC3\xA1");
    EXPECT_EQ(PlayerPrefs::GetString("pilot"_s)->ToUtf8(), "Ad\xC3\xA1");

    // The preference is ignored on reading.
    PlayerPrefs::SetInt("coins"_s, 5);
    // The two stores are given different values under one key, 5 and 9, so that the read shows
    // which of them answered.
    GetCloudStore().SetInt("coins", 9);
    EXPECT_EQ(CloudPrefs::GetInt("coins"_s), 9);
    EXPECT_TRUE(CloudPrefs::GetBool("music"_s));
    EXPECT_EQ(CloudPrefs::GetFloat("ratio"_s), 2.5f);
    EXPECT_EQ(CloudPrefs::GetString("pilot"_s)->ToUtf8(), "Ad\xC3\xA1");
    EXPECT_TRUE(CloudPrefs::HasKey("coins"_s));
    EXPECT_TRUE(CloudPrefs::Synchronize());

    // Removal goes to both stores as well; a preference left behind would still satisfy the HasKey
    // check on PlayerPrefs.
    CloudPrefs::RemoveKey("coins"_s);
    EXPECT_FALSE(GetCloudStore().HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"_s));
    CloudPrefs::RemoveAll();
    EXPECT_TRUE(GetCloudStore().Keys().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("music"_s));
}

TEST_F(CloudBinding, ADictionaryIsStoredInTheCloudAsJsonAndKeysComeBackAsAList) {
    ScriptRef<Plugins::JsonDictionary> ship = Plugins::JsonConversions::DictionaryFromJson("{\"name\":\"Lark\",\"hull\":3}"_s);
    ASSERT_TRUE(ship);
    CloudPrefs::SetDictionary("ship"_s, ship);
    // Dictionaries are the exception to mirroring: they are written to the cloud and leave no
    // preference.
    EXPECT_FALSE(PlayerPrefs::HasKey("ship"_s));
    std::string json;
    ASSERT_TRUE(GetCloudStore().DictionaryFor("ship", json));
    // The text is compared whole, so the encoder must keep the order of the keys and add no
    // spaces.
    EXPECT_EQ(json, "{\"name\":\"Lark\",\"hull\":3}");
    ScriptRef<Plugins::JsonDictionary> back = CloudPrefs::GetDictionary("ship"_s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_Item("name"_s)->ToString()->ToUtf8(), "Lark");
    ScriptRef<Plugins::JsonList> keys = CloudPrefs::AllKeys();
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->get_Count(), 1);
    EXPECT_EQ(keys->get_Item(0)->ToString()->ToUtf8(), "ship");
    // No dictionary under a key: nothing decodes.
    OrvexTest::LogCapture log;
    // An absent key gives a null dictionary, while the integer and string reads below give 0 and
    // an empty string. The string is not null, so it can be used without a check.
    EXPECT_FALSE(Plugins::iCloudBinding::DictionaryForKey("missing"_s));
    EXPECT_EQ(Plugins::iCloudBinding::IntForKey("missing"_s), 0);
    EXPECT_EQ(Plugins::iCloudBinding::StringForKey("missing"_s)->ToUtf8(), "");
}

TEST_F(CloudBinding, ADictionaryThatDoesNotEncodeLeavesTheStoredOneWhole) {
    CloudPrefs::SetDictionary("ship"_s, Plugins::JsonConversions::DictionaryFromJson("{\"hull\":3}"_s));
    ScriptRef<Plugins::JsonDictionary> looped = New<Plugins::JsonDictionary>();
    // The dictionary contains itself, so encoding it would go on without end unless the encoder
    // gives up.
    looped->set_Item("self"_s, looped);  // nested past any depth
    OrvexTest::LogCapture log;
    // Encoding has to succeed before the stored value is touched. Writing first would replace
    // {"hull":3} with a broken or empty text.
    CloudPrefs::SetDictionary("ship"_s, looped);
    std::string json;
    ASSERT_TRUE(GetCloudStore().DictionaryFor("ship", json));
    EXPECT_EQ(json, "{\"hull\":3}");
    EXPECT_FALSE(log.Get().empty());
}

TEST_F(CloudBinding, ThePluginsMessagesBecomeTheManagersEvents) {
    using Keys = System::Action<ScriptRef<iCloudManager::Values>>;
    using Documents = System::Action<ScriptRef<Plugins::iCloudDocument::Documents>>;
    // The events are static, so subscribing needs no manager in hand.
    iCloudManager::add_KeyValueStoreDidChangeEvent(BindStaticDelegate<Keys, ServiceRecorder>("HearKeys"));
    iCloudManager::add_DocumentStoreUpdatedEvent(BindStaticDelegate<Documents, ServiceRecorder>("HearDocuments"));
    iCloudManager::add_UbiquityIdentityDidChangeEvent(BindStaticDelegate<System::Action<>, ServiceRecorder>("HearIdentity"));
    // Subscribing made the manager, named so that the plugin's messages find it.
    EXPECT_TRUE(Object::op_Implicit(OrvexEngine::GameObject::Find("iCloudManager"_s)));

    // The event carries the names of the changed keys and not their values: level=4 and pilot=Ada
    // are heard as "keys level,pilot".
    GetCloudStore().ChangeFromOutside({{"level", "4"}, {"pilot", "Ada"}});
    GetCloudStore().ChangeIdentity("other-account");
    OrvexSendMessage("iCloudManager", "documentStoreUpdated", "[]");
    // Nobody listens for this message, so it adds no entry to the expected list.
    OrvexSendMessage("iCloudManager", "entitlementsMissing", "");
    // Messages wait in the queue until delivered, and are then handled in the order they were
    // sent, which the expected list follows.
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"keys level,pilot", "identity", "documents 0"}));

    // A document list the decoder refuses raises nothing; an element that is not an object is a cast error.
    ScriptRef<iCloudManager> manager = Object::FindObjectOfType<iCloudManager>();
    {
        OrvexTest::LogCapture log;
        // Called on the manager directly, past the queue. The list breaks off in the middle of an
        // object, so decoding fails with a single log line and the event is not raised.
        manager->documentStoreUpdated("[{\"filename\":"_s);
        EXPECT_EQ(log.Get().size(), 1u);
    }
    // This text is valid JSON, so the decoder accepts it; the failure comes later, when the number
    // 3 is taken for an object, and it reaches the caller as an exception.
    EXPECT_THROW(manager->documentStoreUpdated("[3]"_s), ScriptException);
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    // The three events outlive the manager and the scene, so their handlers are dropped by hand.
    iCloudManager::set_KeyValueStoreDidChangeEvent(nullptr);
    iCloudManager::set_DocumentStoreUpdatedEvent(nullptr);
    iCloudManager::set_UbiquityIdentityDidChangeEvent(nullptr);
}

TEST_F(CloudBinding, AChangedKeysListTheDecoderRefusesRaisesNothing) {
    using Keys = System::Action<ScriptRef<iCloudManager::Values>>;
    // The manager of an earlier test went with its scene.
    Plugins::CallbackManagerBase::Initialize(System::Type::Of(iCloudManager::StaticClass()));
    // The product's own listener and a recorder both hear the changed keys.
    ScriptRef<OrvexEngine::GameObject> listener = New<OrvexEngine::GameObject>("Cloud listener"_s);
    // Adds a second subscriber that reads the list itself. If the event were raised with a null
    // list, its failure would add a line to the log counted below.
    listener->AddComponent<Plugins::CloudEventListener>();
    iCloudManager::add_KeyValueStoreDidChangeEvent(BindStaticDelegate<Keys, ServiceRecorder>("HearKeys"));
    {
        OrvexTest::LogCapture log;
        OrvexSendMessage("iCloudManager", "keyValueStoreDidChange", "[\"level\",");
        GetSendMessageQueue().Deliver();
        // The decoder's line, and no listener failing on a list that is not there.
        EXPECT_EQ(log.Get().size(), 1u);
        EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    }
    // The same message with a complete list is heard, so the silence before came from the bad text
    // and not from a missing subscription.
    OrvexSendMessage("iCloudManager", "keyValueStoreDidChange", "[\"level\"]");
    GetSendMessageQueue().Deliver();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (std::vector<std::string>{"keys level"}));
    Object::DestroyImmediate(listener);
    iCloudManager::set_KeyValueStoreDidChangeEvent(nullptr);
}

TEST_F(CloudBinding, ADocumentTakesItsFieldsFromTextFormsAndKeepsDefaultsForAbsentKeys) {
    // Builds a document the way the manager's input does, from decoded JSON; exceptions of the
    // constructor pass through to the caller.
    auto document = [](const char* json) {
        return New<Plugins::iCloudDocument>(Plugins::JsonConversions::DictionaryFromJson(ScriptString::FromUtf8(json)));
    };
    ScriptRef<Plugins::iCloudDocument> full = document("{\"filename\":\"a.txt\",\"isDownloaded\":true,\"contentChangedDate\":86400.5}");
    EXPECT_EQ(full->filename->ToUtf8(), "a.txt");
    EXPECT_TRUE(full->isDownloaded);
    // The date is given in seconds since 1970 and keeps its fraction: 86400.5 is one day and half
    // a second, hence 2 January at 00:00:00.500.
    EXPECT_EQ(full->contentChangedDate.ToString("yyyy-MM-dd HH:mm:ss.fff"), "1970-01-02 00:00:00.500");
    ScriptRef<Plugins::iCloudDocument> bare = document("{\"filename\":7}");
    // Fields are read through their text form, so the number 7 becomes the file name "7".
    EXPECT_EQ(bare->filename->ToUtf8(), "7");
    EXPECT_FALSE(bare->isDownloaded);
    // An absent date leaves the field at its default, the first day of year 1, and not at 1970.
    EXPECT_EQ(bare->contentChangedDate.ToString("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
    // Text that is no boolean is an error, unlike an absent key, which leaves the flag false.
    EXPECT_THROW(document("{\"isDownloaded\":\"maybe\"}"), ScriptException);
}

// A damaged state file's change date past the dates a document holds failed the manager's reading
// of the whole list, so no listener heard of any document again: it reads as none.
TEST_F(CloudBinding, ADocumentStoredWithADateOutOfRangeIsStillHeardOf) {
    using Documents = System::Action<ScriptRef<Plugins::iCloudDocument::Documents>>;
    Plugins::CallbackManagerBase::Initialize(System::Type::Of(iCloudManager::StaticClass()));
    iCloudManager::add_DocumentStoreUpdatedEvent(BindStaticDelegate<Documents, ServiceRecorder>("HearDocuments"));
    const std::string text = "slot 1";
    // The file has to exist locally before AddFile can take it into the cloud.
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), PathJoin(GetPersistentDataPath(), "save.txt")));
    ASSERT_TRUE(GetCloudStore().AddFile("save.txt"));
    GetSendMessageQueue().Deliver();
    // Drops the report of the add, so each case below starts from an empty list.
    ServiceRecorder::TakeHeard();
    // A date holds years 1 to 9999. 253402300799 is the last second of 9999 and is kept;
    // 300000000000 lies beyond it and -70000000000 before year 1, so both fall back to 0, which is
    // heard as 1970.
    const struct { const char* stored; const char* heard; } cases[] = {
        {"300000000000", "01/01/1970 00:00:00"}, {"-70000000000", "01/01/1970 00:00:00"}, {"253402300799", "12/31/9999 23:59:59"}};
    for (const auto& c : cases) {
        UserDefaults file;
        file.Open(CloudStore::DocumentStatePath());
        UserDefaultsValue value;
        // The date is kept in the state file as text, so the damaged value is planted in that same
        // form.
        value.kind = UserDefaultsValue::kString;
        value.stringValue = c.stored;
        file.Set("save.txt.changed", value);
        ASSERT_TRUE(file.Save());
        // Configuring again makes the store read the state file afresh. The file must be saved
        // before this, or the store would go on with the date it already knew.
        GetCloudStore().Configure({});
        // Evicting the file changes its state, which makes the store send its document list again;
        // the document is then heard as not downloaded.
        ASSERT_TRUE(GetCloudStore().EvictFile("save.txt"));
        GetSendMessageQueue().Deliver();
        // The recorder enters the number of documents and then a line for the document, so a list
        // that failed to read would leave nothing here.
        EXPECT_EQ(ServiceRecorder::TakeHeard(),
                  (std::vector<std::string>{"documents 1", std::string("[iCloudDocument] save.txt, downloaded: False, changed: ") + c.heard}))
            << c.stored;
    }
    iCloudManager::set_DocumentStoreUpdatedEvent(nullptr);
}

TEST_F(CloudBinding, ANewFileOfTheCloudStoreIsWrittenLocallyThenAddedAndLaterWritesGoInPlace) {
    ASSERT_TRUE(CloudPrefs::get_IsCloudAvailable());
    ScriptRef<Plugins::LocalFileStorage> storage = Plugins::CloudFileStore::get_Storage();
    // The cast gives null for a plain local storage, so this proves that the cloud variant was
    // chosen while the cloud is available.
    ASSERT_TRUE(as_cast<Plugins::CloudFileStorage>(storage));
    EXPECT_EQ(storage->baseFolder->ToUtf8(), GetCloudStore().DocumentsFolder());
    // Reading a file that does not exist gives null, not an empty text.
    EXPECT_FALSE(Plugins::CloudFileStore::ReadText("save.txt"_s));

    EXPECT_TRUE(Plugins::CloudFileStore::WriteText("save.txt"_s, "slot 1"_s));
    EXPECT_FALSE(IsFileCreated(PathJoin(GetPersistentDataPath(), "save.txt")));  // moved by the add
    EXPECT_TRUE(GetCloudStore().IsFileInCloud("save.txt"));
    EXPECT_TRUE(Plugins::CloudFileStore::FileExists("save.txt"_s));
    // The file is in the cloud by now, so this write replaces its contents where it lies and does
    // not add it again.
    EXPECT_TRUE(Plugins::CloudFileStore::WriteText("save.txt"_s, "slot 2"_s));
    EXPECT_EQ(Plugins::CloudFileStore::ReadText("save.txt"_s)->ToUtf8(), "slot 2");
    ASSERT_EQ(Plugins::CloudFileStore::ListFiles()->GetLength(), 1);
    // Nothing has been delivered in this test, so the queue still holds every report; a second add
    // by the later write would make it 2.
    EXPECT_EQ(GetSendMessageQueue().GetCount(), 1u);  // the one add's report
    // The plugin's refusal is the write's answer.
    CloudStoreSettings settings;
    settings.documentsAvailable = false;
    GetCloudStore().Configure(settings);
    OrvexTest::LogCapture log;
    // The name is new, so the write needs an add, which the store refuses with documents turned
    // off; that refusal comes back as false.
    EXPECT_FALSE(Plugins::CloudFileStore::WriteText("other.txt"_s, "x"_s));
    // Deleting works on the existing file and does not depend on documents being available.
    EXPECT_TRUE(Plugins::CloudFileStore::DeleteFile("save.txt"_s));
    EXPECT_FALSE(Plugins::CloudFileStore::FileExists("save.txt"_s));
}

}}  // namespace ::ORVEX_FILE_ID
