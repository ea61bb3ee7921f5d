// The level flow on the camera: the fader's black start that warms up its shaders, one frame each
// with nulls skipped, before a two-second fade, and its warning of a material without the fade
// colour; a fade that takes the view over from a running one; the intro's fade from white; and the
// exit zone that brakes the player, fades the audio over its
// fade time and has the camera fade to white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/LevelExitZone.h"
#include "Managed/SecondaryScripts/SceneIntro.h"
#include "Managed/SecondaryScripts/ScreenFader.h"
#include "Managed/SecondaryScripts/TwinStickController.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using OrvexEngine::Color;

double Now() { return GetTimeManager().GetCurTime(); }

// The main camera's object, inactive until the test has set its behaviours up.
class CameraFlow : public testing::Test {
protected:
    // Builds the managers the scripts reach through globals before any behaviour is added. The
    // camera stays inactive, so a test can still change the fader's fields before Activate() sends
    // the start-up events.
    void SetUp() override {
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);   // the sleep timeout
        // The listener volume lives in the audio manager.
        SetAudioOutputSettings(AudioOutputSettings());
        audio = static_cast<AudioManager*>(Object::Produce(kClassAudioManager, 0, kMemManager, kCreateDefault));
        // Registered before it is reset and loaded, so that code which looks the manager up by its
        // index during those steps finds this one.
        SetManagerPtrInContext(kAudioManagerIndex, audio);
        audio->Reset();
        audio->FinishLoad(kAwakeFromCode);
        ResetTagsAndLayers();
        // Tags are global state, reset just above and again in TearDown, so that one test's tags
        // do not reach the next.
        camera.SetTag(kMainCameraTag);
        std::string error;
        for (const char* component : {"Camera", "AudioListener"})
            ASSERT_NE(AddComponentByName(camera, component, &error), nullptr) << error;
        fader = Add<ScreenFader>(camera);
        fader->fadeMaterial = FadeMaterial("Test/Fade");
        scene.RunFrame();
    }
    void TearDown() override {
        for (const ScriptRef<OrvexEngine::Material>& material : materials) {
            // The shader goes first because it is reached through its material, which must still
            // be alive at that point.
            OrvexEngine::Object::DestroyImmediate(material->get_shader());
            OrvexEngine::Object::DestroyImmediate(material);
        }
        // The slot is cleared before the manager is destroyed, so that no lookup can return a dead
        // object.
        SetManagerPtrInContext(kAudioManagerIndex, nullptr);
        Object::DestroySingleObject(audio);
        ResetTagsAndLayers();
    }
    // Adds the script to the object through the scene and hands back its managed instance, on
    // which the tests set fields and call methods.
    template <class T> ScriptRef<T> Add(GameObject& object) {
        return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
    }
    ScriptRef<OrvexEngine::GameObject> Managed(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // A material made from shader text, with the shader of its own, both gone with the test.
    ScriptRef<OrvexEngine::Material> FadeMaterial(const char* shaderName, const char* properties = "_Color (\"Fade\", Color) = (1,1,1,1)") {
        materials.push_back(New<OrvexEngine::Material>(ScriptString::FromUtf8(
            std::string("Shader \"") + shaderName + "\" { Properties { " + properties + " } SubShader { Pass { } } }")));
        return materials.back();
    }
    // The fade cube and the warm-up cube are children of the camera, which has no others in these
    // tests, so the child count tells how many covers are up.
    int Covers() { return camera.GetTransformPtr()->GetChildrenCount(); }
    float Alpha() { return fader->fadeMaterial->GetColor("_Color"_s).a; }
    // Frames until the fade cube is gone (at most `limit` seconds); the time it took.
    double RunUntilClear(double limit) {
        const double start = Now();
        while (fader->fadeCube && Now() < start + limit) scene.RunFrame();
        return Now() - start;
    }

    AudioManager* audio = nullptr;
    std::vector<ScriptRef<OrvexEngine::Material>> materials;
    OrvexTest::BehaviourScene scene;
    // Declared after `scene`, whose Make it calls: members are initialised in the order of
    // declaration.
    GameObject& camera = scene.Make("Main Camera", false);
    ScriptRef<ScreenFader> fader;
};

TEST_F(CameraFlow, WithoutTheStartFadeNothingHappensAtStart) {
    fader->fadeOnStart = false;
    camera.Activate();
    for (int frame = 0; frame < 5; ++frame) scene.RunFrame();
    EXPECT_FALSE(fader->fadeCube);
    EXPECT_EQ(Covers(), 0);
    // The material starts out as opaque white, so an alpha of 1 means that no fade step has run.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the fade colour is left alone";
}

TEST_F(CameraFlow, AnEmptyShaderListDropsTheBlackCoverInTheSequencesFirstFrame) {
    fader->warmUpShaders = ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>::Create(0);
    camera.Activate();
    // Checked before any frame has run: the cover must be up by the time Activate() returns, or
    // the first frame would show the scene.
    EXPECT_TRUE(fader->fadeCube) << "black from the first start-up event";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(fader->fadeMaterial->GetColor("_Color"_s).r, 0.0f);
    scene.RunFrame();
    // With nothing to warm up the cover goes at once, without the two-second fade.
    EXPECT_FALSE(fader->fadeCube);
    EXPECT_EQ(Covers(), 0);
}

TEST_F(CameraFlow, ThreeShadersWithANullGiveTwoWarmUpFramesThenATwoSecondFade) {
    ScriptRef<OrvexEngine::Shader> first = FadeMaterial("Test/WarmA")->get_shader();
    ScriptRef<OrvexEngine::Shader> second = FadeMaterial("Test/WarmB")->get_shader();
    // Slot 1 is left unset and stays null. It must be skipped without taking up a frame.
    fader->warmUpShaders = ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>::Create(3);
    fader->warmUpShaders->Set(0, first);
    fader->warmUpShaders->Set(2, second);
    camera.Activate();
    std::vector<std::string> drawn;
    // The warm-up cube sits behind the fade cube, 4 units ahead of the camera.
    for (int frame = 0; frame < 4; ++frame) {
        scene.RunFrame();
        std::string shader = "-";
        Transform& view = *camera.GetTransformPtr();
        for (int i = 0; i < view.GetChildrenCount(); ++i) {
            auto child = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(view.GetChild(i)));
            // The position tells the two cubes apart: a child at any other depth than 4 is the
            // fade cube.
            if (child->get_localPosition().z != 4) continue;
            ScriptRef<OrvexEngine::Material> material = child->get_renderer()->get_sharedMaterial();
            const std::string name = material ? material->get_shader()->get_name()->ToUtf8() : "";
            // A "-" means there was no warm-up cube in that frame, and "other" means a cube that
            // does not yet show one of the test's shaders, whether it has a material or not.
            shader = name.rfind("Test/Warm", 0) == 0 ? name : "other";
        }
        drawn.push_back(shader);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "still black in warm-up frame " << frame;
    }
    // The cube appears, shows one shader in each of the next two frames and is gone in the fourth.
    // A frame spent on the null would push the "-" out of the list.
    EXPECT_EQ(drawn, (std::vector<std::string>{"other", "Test/WarmA", "Test/WarmB", "-"}));
    const double fade = RunUntilClear(5);
    // Timed from the end of the warm-up. At 60 frames a second the tolerance of 0.05 is three
    // frames.
    EXPECT_NEAR(fade, 2.0, 0.05);
    EXPECT_LE(Alpha(), 0.0f) << "the last step may pass zero";
    EXPECT_EQ(Covers(), 0);
}

// A first shader missing from the data is passed over as the others are, even when none is
// left: the black cover still fades out, where the warm-up's material was made from the missing
// one and the screen stayed black for good.
TEST_F(CameraFlow, AMissingFirstShaderIsPassedOverAndTheCoverStillFadesOut) {
    ScriptRef<OrvexEngine::Shader> second = FadeMaterial("Test/WarmB")->get_shader();
    fader->warmUpShaders = ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>::Create(2);
    fader->warmUpShaders->Set(1, second);
    camera.Activate();
    // The two seconds of the fade plus a few warm-up frames; three of them take 3 / 60 = 0.05
    // seconds.
    EXPECT_NEAR(RunUntilClear(5), 2.05, 0.1);
    EXPECT_EQ(Covers(), 0);
    fader->warmUpShaders->Set(1, nullptr);
    // The start-up events have already run for this fader, so the sequence is started again by
    // hand: first the black cover, then the coroutine that warms up and fades. Now both entries
    // are null.
    fader->prepare();
    fader->StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(fader->startSequence().TakeObject().Object()));
    EXPECT_NEAR(RunUntilClear(5), 2.0, 0.1);
    EXPECT_EQ(Covers(), 0);
}

TEST_F(CameraFlow, AFadeMaterialWithoutTheFadeColourIsWarnedOfOnTheCameraAndStillCovers) {
    fader->fadeMaterial = FadeMaterial("Test/Uncoloured", "");
    // The capture has to be in place before Activate(), which is when the warning is logged.
    OrvexTest::LogCapture log;
    camera.Activate();
    ASSERT_EQ(OrvexTest::CountLogged(log, "no fade colour"), 1);
    for (const OrvexTest::LoggedMessage& logged : log.Get())
        if (logged.message.find("no fade colour") != std::string::npos) {
            EXPECT_EQ(logged.instanceID, camera.GetTransformPtr()->GetInstanceID()) << "the fader's transform as context";
        }
    EXPECT_TRUE(fader->fadeCube);
    EXPECT_EQ(Covers(), 1);
}

TEST_F(CameraFlow, AFadeStartedDuringAnotherTakesTheViewOverAndLeavesItClear) {
    fader->fadeOnStart = false;
    camera.Activate();
    scene.RunFrame();
    Managed(camera)->SendMessage("fadeToWhite"_s, OrvexEngine::SendMessageOptions::RequireReceiver);
    for (int frame = 0; frame < 60; ++frame) scene.RunFrame();
    // 60 frames are one second of a four-second fade, so the alpha has come to 1 / 4.
    EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
    Managed(camera)->SendMessage("fadeFromWhite"_s, OrvexEngine::SendMessageOptions::RequireReceiver);
    scene.RunFrame();
    // One cover, not two: the new fade replaces the first one's cube. If the first fade went on,
    // it would keep raising the alpha and the view would not end clear.
    EXPECT_EQ(Covers(), 1) << "the first fade's cube went";
    EXPECT_NEAR(RunUntilClear(6), 4.0, 0.05);
    EXPECT_EQ(Covers(), 0);
    EXPECT_LE(Alpha(), 0.0f);
}

TEST_F(CameraFlow, TheIntroFadesFromWhiteWithTheVolumeBack) {
    fader->fadeOnStart = false;
    Add<SceneIntro>(camera);
    // Silenced before the start-up, so that the full volume found after the frame can only be the
    // intro's doing.
    OrvexEngine::AudioListener::set_volume(0);
    camera.Activate();
    scene.RunFrame();
    EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 1.0f);
    EXPECT_TRUE(fader->fadeCube);
    // Green is enough to tell a white background, which the intro gives the camera along with the
    // fade.
    EXPECT_EQ(Managed(camera)->get_camera()->get_backgroundColor().g, 1.0f);
    EXPECT_NEAR(RunUntilClear(6), 4.0, 0.05);
}

// The player, inactive so that its controls stay still, at the exit with a camera that fades.
class ExitZone : public CameraFlow {
protected:
    // The camera is started with its own start fade off, so a fade cube that turns up later is the
    // exit zone's work. The closing frame lets the zone and the camera start before a test enters
    // the zone.
    void SetUp() override {
        CameraFlow::SetUp();
        fader->fadeOnStart = false;
        camera.Activate();
        player.SetTag(StringToTag("Player"));
        std::string error;
        Component* body = AddComponentByName(player, "BoxCollider", &error);
        ASSERT_NE(body, nullptr) << error;
        collider = ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(body));
        controls = Add<TwinStickController>(player);
        motor = Add<DirectMotor>(player);
        GameObject& zoneObject = scene.Make("exit");
        zone = Add<LevelExitZone>(zoneObject);
        exit = &zoneObject;
        scene.RunFrame();
    }
    void TearDown() override {
        // RunUntilFade destroys the zone itself and sets the pointer to null. Otherwise it goes
        // here, before the base class takes down the audio manager.
        if (exit != nullptr) DestroyObjectHighLevel(exit, true);
        CameraFlow::TearDown();
    }
    // Sends the trigger event by name, with no physics step involved, so the zone's reaction
    // begins within this call.
    void Enter(const ScriptRef<OrvexEngine::Collider>& other) {
        Managed(*exit)->SendMessage("OnTriggerEnter"_s, other, OrvexEngine::SendMessageOptions::RequireReceiver);
    }
    // Frames until the camera is told to fade (at most `limit` seconds); the time it took. The
    // zone goes before it loads a level.
    double RunUntilFade(double limit) {
        const double start = Now();
        while (!fader->fadeCube && Now() < start + limit) {
            scene.RunFrame();
            speeds.push_back(motor->moveSpeed);
        }
        DestroyObjectHighLevel(exit, true);
        exit = nullptr;
        return Now() - start;
    }
    // Inactive, so the speed changes through the zone alone and not through the player's own
    // scripts.
    GameObject& player = scene.Make("player", false);
    GameObject* exit = nullptr;
    ScriptRef<OrvexEngine::Collider> collider;
    ScriptRef<TwinStickController> controls;
    ScriptRef<DirectMotor> motor;
    ScriptRef<LevelExitZone> zone;
    std::vector<float> speeds;
};

TEST_F(ExitZone, AStrangerEnteringChangesNothing) {
    GameObject& stranger = scene.Make("stranger");
    std::string error;
    auto other = ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(AddComponentByName(stranger, "BoxCollider", &error)));
    motor->moveSpeed = 5;
    Enter(other);
    // Half a second, long enough for braking, a lower volume or a fade to show if the zone had
    // reacted.
    for (int frame = 0; frame < 30; ++frame) scene.RunFrame();
    EXPECT_FLOAT_EQ(motor->moveSpeed, 5.0f);
    EXPECT_TRUE(controls->get_enabled());
    EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 1.0f);
    EXPECT_FALSE(fader->fadeCube);
}

TEST_F(ExitZone, ThePlayerIsBrakedFromFiveInAboutPointEightThreeSecondsAndTheFadeFollowsAtTheFadeTime) {
    motor->moveSpeed = 5;
    Enter(collider);
    // The controls are off as soon as the player enters, before a frame has run.
    EXPECT_FALSE(controls->get_enabled());
    const double fade = RunUntilFade(5);
    // Timed from the entry, so the braking runs within the two seconds and is not added to them.
    EXPECT_NEAR(fade, 2.0, 0.05);
    int braking = 0;
    while (braking < int(speeds.size()) && speeds[braking] > 0) ++braking;
    // From 5 to 0 in 5 / 6 = 0.83 seconds is a loss of 6 units of speed a second, or about 50
    // frames.
    EXPECT_NEAR(braking / 60.0, 5.0 / 6, 0.04);
    EXPECT_LE(OrvexEngine::AudioListener::get_volume(), 0.01f) << "faded over the fade time";
}

TEST_F(ExitZone, APlayerStandingStillSkipsTheBrakingAndAZeroFadeTimeCutsTheAudio) {
    motor->moveSpeed = 0;
    zone->fadeTime = 0;
    Enter(collider);
    // Checked before any frame: with no time to fade over, the volume is cut in the entering call
    // itself.
    EXPECT_FLOAT_EQ(OrvexEngine::AudioListener::get_volume(), 0.0f) << "at once";
    EXPECT_LT(RunUntilFade(5), 0.1);
}

TEST_F(ExitZone, AStillPlayerHearsTheAudioFadeOverTheFadeTimeBeforeTheScreenFades) {
    motor->moveSpeed = 0;
    zone->fadeTime = 3;
    Enter(collider);
    for (int frame = 0; frame < 90; ++frame) scene.RunFrame();
    // 90 frames are 1.5 of the 3 seconds, so half the volume is left, and the screen fade is still
    // 1.5 seconds away.
    EXPECT_NEAR(OrvexEngine::AudioListener::get_volume(), 0.5f, 0.03f);
    EXPECT_NEAR(RunUntilFade(5), 1.5, 0.05);
}

}}  // namespace ::ORVEX_FILE_ID
