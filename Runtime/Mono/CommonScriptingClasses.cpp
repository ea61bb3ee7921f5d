#include "Runtime/Mono/CommonScriptingClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoManager.h"

namespace { namespace ORVEX_FILE_ID {

enum SlotKind { kRequiredClass, kOptionalClass, kRequiredMethod, kOptionalMethod, kEngineAttribute, kGameCenterClass };

constexpr const char* kEngine = "OrvexEngine.dll";
constexpr const char* kCorlib = "mscorlib.dll";
constexpr const char* kGameCenterNamespace = "OrvexEngine.SocialPlatforms.GameCenter";

struct SlotRow {
    int slot;
    SlotKind kind;
    const char* assembly;
    const char* nameSpace;
    const char* className;
    const char* methodName;
};

#define ENGINE_CLASS(slot, name) {slot, kRequiredClass, kEngine, "OrvexEngine", #name, nullptr}
#define OPTIONAL_CLASS(slot, name) {slot, kOptionalClass, kEngine, "OrvexEngine", #name, nullptr}
#define SYSTEM_CLASS(slot, ns, name) {slot, kRequiredClass, kCorlib, ns, #name, nullptr}
#define ENGINE_METHOD(slot, klass, method) {slot, kRequiredMethod, kEngine, "OrvexEngine", #klass, #method}
#define SYSTEM_METHOD(slot, ns, klass, method) {slot, kRequiredMethod, kCorlib, ns, #klass, #method}
#define OPTIONAL_METHOD(slot, klass, method) {slot, kOptionalMethod, kEngine, "OrvexEngine", #klass, #method}
#define ATTRIBUTE_CLASS(slot, name) {slot, kEngineAttribute, kEngine, "OrvexEngine", #name, nullptr}
#define GAME_CENTER_CLASS(slot, name) {slot, kGameCenterClass, nullptr, kGameCenterNamespace, #name, nullptr}

constexpr SlotRow kRows[] = {
    ENGINE_CLASS(0, MonoBehaviour), ENGINE_CLASS(1, Component), ENGINE_CLASS(2, ScriptableObject),
    ENGINE_CLASS(3, Vector2), ENGINE_CLASS(4, Vector3), ENGINE_CLASS(5, Vector4), ENGINE_CLASS(6, Rect),
    ENGINE_CLASS(7, RectOffset), ENGINE_CLASS(8, Quaternion), ENGINE_CLASS(9, Matrix4x4), ENGINE_CLASS(10, Bounds),
    ENGINE_CLASS(11, Resolution), {12, kRequiredClass, kEngine, "OrvexEngine", "ParticleSystem/Particle", nullptr}, ENGINE_CLASS(13, Color), ENGINE_CLASS(14, Color32),
    OPTIONAL_CLASS(15, RaycastHit), OPTIONAL_CLASS(16, RaycastHit2D), OPTIONAL_CLASS(17, AnimationState),
    OPTIONAL_CLASS(18, Collider), ENGINE_CLASS(19, Camera), ENGINE_CLASS(20, RenderTexture), ENGINE_CLASS(21, LayerMask),
    ENGINE_CLASS(22, SerializeField),
    SYSTEM_CLASS(24, "System.Collections", IEnumerator), SYSTEM_CLASS(25, "System", Object),
    SYSTEM_CLASS(26, "System", IntPtr), SYSTEM_CLASS(27, "System", UInt16), SYSTEM_CLASS(28, "System", UInt32),
    SYSTEM_CLASS(29, "System", Int16), SYSTEM_CLASS(30, "System", MulticastDelegate), SYSTEM_CLASS(31, "System", Byte),
    SYSTEM_CLASS(32, "System", Int32), SYSTEM_CLASS(33, "System", String), SYSTEM_CLASS(34, "System", Single),
    SYSTEM_CLASS(35, "System", Double),
    ENGINE_CLASS(36, WaitForSeconds), ENGINE_CLASS(37, WaitForFixedUpdate), ENGINE_CLASS(38, WaitForEndOfFrame),
    ENGINE_CLASS(39, CharacterInfo), ENGINE_METHOD(40, Font, InvokeFontTextureRebuildCallback_Internal),
    ENGINE_CLASS(41, AssetBundleCreateRequest), OPTIONAL_CLASS(42, WWW), OPTIONAL_CLASS(43, Mesh),
    ENGINE_CLASS(44, Coroutine), OPTIONAL_CLASS(45, Collision), OPTIONAL_CLASS(46, ContactPoint),
    OPTIONAL_CLASS(47, ControllerColliderHit), OPTIONAL_CLASS(48, Collision2D), OPTIONAL_CLASS(49, ContactPoint2D),
    ENGINE_CLASS(50, Event), ENGINE_CLASS(51, Object), ATTRIBUTE_CLASS(52, HideInInspector),
    ATTRIBUTE_CLASS(53, SerializePrivateVariables), ENGINE_CLASS(54, ISerializationCallbackReceiver),
    ENGINE_METHOD(55, ISerializationCallbackReceiver, OnBeforeSerialize),
    ENGINE_METHOD(56, ISerializationCallbackReceiver, OnAfterDeserialize), OPTIONAL_CLASS(57, RPC),
    OPTIONAL_CLASS(58, HostData), OPTIONAL_CLASS(59, BitStream), OPTIONAL_CLASS(60, NetworkPlayer),
    OPTIONAL_CLASS(61, NetworkViewID), OPTIONAL_CLASS(62, NetworkMessageInfo), ENGINE_CLASS(63, GUIStyle),
    ENGINE_CLASS(64, TextGenerator), ENGINE_CLASS(65, AnimationCurve), ENGINE_CLASS(66, Keyframe),
    ENGINE_CLASS(67, BoneWeight), ENGINE_METHOD(68, SetupCoroutine, InvokeMember),
    ENGINE_METHOD(69, SetupCoroutine, InvokeStatic), ENGINE_METHOD(70, AttributeHelperEngine, CheckIsEditorScript),
    ENGINE_METHOD(71, StackTraceUtility, ExtractStackTrace),
    ENGINE_METHOD(72, StackTraceUtility, ExtractStringFromExceptionInternal),
    ENGINE_METHOD(73, StackTraceUtility, PostprocessStacktrace),
    SYSTEM_METHOD(74, "System.Collections", IEnumerator, MoveNext), ENGINE_METHOD(75, Application, CallLogCallback),
    SYSTEM_METHOD(76, "System.Collections", IEnumerator, get_Current), SYSTEM_METHOD(77, "System", IDisposable, Dispose),
    ENGINE_METHOD(78, AttributeHelperEngine, GetRequiredComponents),
    ENGINE_METHOD(79, AttributeHelperEngine, GetParentTypeDisallowingMultipleInclusion),
    ENGINE_METHOD(80, GUIUtility, BeginGUI), ENGINE_METHOD(81, GUIUtility, EndGUI), ENGINE_METHOD(82, GUI, CallWindowDelegate),
    OPTIONAL_CLASS(83, Terrain), OPTIONAL_CLASS(84, DetailPrototype), OPTIONAL_CLASS(85, TreePrototype),
    OPTIONAL_CLASS(86, TreeInstance), OPTIONAL_CLASS(87, SplatPrototype), ENGINE_CLASS(88, AnimationEvent),
    ENGINE_CLASS(89, AssetBundleRequest), ENGINE_CLASS(90, ResourceRequest), ENGINE_CLASS(91, AsyncOperation),
    ENGINE_CLASS(92, CacheIndex), OPTIONAL_CLASS(93, CachedFile), ENGINE_CLASS(94, Event),
    OPTIONAL_CLASS(95, ImageEffectOpaque), OPTIONAL_CLASS(96, ImageEffectTransformsToLDR),
    ENGINE_METHOD(97, Event, Internal_MakeMasterEventCurrent), ENGINE_METHOD(98, SendMouseEvents, DoSendMouseEvents),
    ENGINE_METHOD(99, StackTraceUtility, SetProjectFolder),
    ENGINE_CLASS(102, Gradient), ENGINE_CLASS(103, GradientColorKey), ENGINE_CLASS(104, GradientAlphaKey),
    OPTIONAL_CLASS(105, ProceduralPropertyDescription), ENGINE_CLASS(106, AnimatorStateInfo),
    ENGINE_CLASS(107, AnimatorTransitionInfo), ENGINE_CLASS(108, AnimationInfo), ENGINE_CLASS(110, SkeletonBone),
    ENGINE_CLASS(111, HumanBone), ENGINE_CLASS(112, UIVertex), ENGINE_CLASS(113, UICharInfo), ENGINE_CLASS(114, UILineInfo),
    GAME_CENTER_CLASS(115, GameCenterPlatform), GAME_CENTER_CLASS(116, GcScoreData),
    GAME_CENTER_CLASS(117, GcAchievementData), GAME_CENTER_CLASS(118, GcAchievementDescriptionData),
    GAME_CENTER_CLASS(119, GcUserProfileData), OPTIONAL_CLASS(120, WebCamDevice), ENGINE_CLASS(121, Display),
    ENGINE_METHOD(122, Display, RecreateDisplayList), ENGINE_METHOD(123, Display, FireDisplaysUpdated),
    OPTIONAL_CLASS(124, ADBannerView), OPTIONAL_CLASS(125, ADInterstitialAd),
    OPTIONAL_METHOD(126, ADBannerView, FireBannerWasClicked), OPTIONAL_METHOD(127, ADBannerView, FireBannerWasLoaded),
    OPTIONAL_METHOD(128, ADInterstitialAd, FireInterstitialWasLoaded),
};

#undef ENGINE_CLASS
#undef OPTIONAL_CLASS
#undef SYSTEM_CLASS
#undef ENGINE_METHOD
#undef SYSTEM_METHOD
#undef OPTIONAL_METHOD
#undef ATTRIBUTE_CLASS
#undef GAME_CENTER_CLASS

ScriptClass* FindGameCenterClass(MonoManager& manager, const char* name) {
    Domain* domain = Domain::Get();
    if (Orvex::Script::Image* core = domain ? domain->FindImage(kCoreLibraryImage) : nullptr)
        if (ScriptClass* klass = core->FindClass(kGameCenterNamespace, name)) return klass;
    for (Orvex::Script::Image* image : manager.GetAssemblyImages())
        if (ScriptClass* klass = image ? image->FindClass(kGameCenterNamespace, name) : nullptr) return klass;
    return nullptr;
}

void FillSlot(CommonScriptingClasses::Slot& slot, const SlotRow& row, ScriptingManager& manager) {
    ScriptingTypeRegistry& types = manager.GetTypeRegistry();
    switch (row.kind) {
        case kRequiredClass:
            slot.klass = types.GetType(row.assembly, row.nameSpace, row.className);
            if (!slot.klass)
                DebugStringToConsole(FormatString("Unable to find type [%s]%s.%s", row.assembly, row.nameSpace, row.className).c_str(),
                                     0, __FILE__, 34, kLogModeError);
            break;
        case kOptionalClass:
            slot.klass = types.GetType(row.assembly, row.nameSpace, row.className);
            break;
        case kRequiredMethod:
        case kOptionalMethod:
            slot.method = manager.GetMethodRegistry().GetMethodByNames(row.assembly, row.nameSpace, row.className, row.methodName);
            if (!slot.method && row.kind == kRequiredMethod)
                DebugStringToConsole(FormatString("Unable to find method %s in [%s]%s.%s", row.methodName, row.assembly,
                                                  row.nameSpace, row.className).c_str(),
                                     0, __FILE__, 20, kLogModeError);
            break;
        case kEngineAttribute:
            slot.klass = static_cast<MonoManager&>(manager).GetMonoClass(row.className);
            break;
        case kGameCenterClass:
            slot.klass = FindGameCenterClass(static_cast<MonoManager&>(manager), row.className);
            break;
    }
}

}}  // namespace ::ORVEX_FILE_ID

void FillCommonScriptingClasses(CommonScriptingClasses& common, ScriptingManager& manager) {
    using namespace ORVEX_FILE_ID;
    ClearCommonScriptingClasses(common);
    for (const SlotRow& row : kRows) FillSlot(common.slots[row.slot], row, manager);
    Domain* domain = Domain::Get();
    Orvex::Script::Image* core = domain ? domain->FindImage(kCoreLibraryImage) : nullptr;
    common.slots[kCommonEnum].klass = core ? core->FindClass("System", "Enum") : nullptr;
    if (ScriptClass* single = common.Class(kCommonSingle))
        common.slots[kCommonFloatArray].klass = ScriptArray::Create(single, 0)->GetClass();
}

void ClearCommonScriptingClasses(CommonScriptingClasses& common) {
    for (CommonScriptingClasses::Slot& slot : common.slots) slot.klass = nullptr;
}

const CommonScriptingClasses& GetCommonScriptingClasses() {
    static const CommonScriptingClasses kEmpty{};
    ScriptingManager* manager = GetScriptingManagerPtr();
    return manager ? manager->GetCommonClasses() : kEmpty;
}
