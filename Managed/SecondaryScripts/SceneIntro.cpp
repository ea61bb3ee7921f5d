/*
 * Sets up the opening of a scene in one call from Start and leaves the fade to run as a coroutine.
 * It needs a ScreenFader on the same object.
 */
#include "Managed/SecondaryScripts/SceneIntro.h"

#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/SecondaryScripts/ScreenFader.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void SceneIntro::begin() {
    // The volume is restored only if the main camera carries an audio listener.
    if (OrvexEngine::Object::op_Implicit(OrvexEngine::Camera::get_main()->GetComponent("AudioListener"_s)))
        OrvexEngine::AudioListener::set_volume(1);
    Generator fade = GetComponent<ScreenFader>()->fadeFromWhite();
    // begin doesn't wait for the fade, so the background below is set without waiting for it to
    // finish.
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(fade.TakeObject().Object()));
    get_camera()->set_backgroundColor(OrvexEngine::Color{1, 1, 1, 1});
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SceneIntro, SecondaryGame::kSecondaryScriptsImage, "", "SceneIntro") {
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, begin)).method(ORVEX_METHOD(Private, Start));
}
