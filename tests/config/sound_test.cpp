/*
 * Checks the sound effect player, the two button components and the music manager on a silent
 * mixer, judging them by the state of their sources, the number of voices playing and the log. The
 * fixture builds one player with two short clips and runs a frame so that it has started before a
 * test uses it. Tests then go through the static Sound functions, while the switch itself lives in
 * the stored preferences and so passes from one player to the next.
 */
#include "config/sound.hpp"
#include "config/common_music_manager.hpp"
#include "config/dialog_controller.hpp"
#include "config/my_button.hpp"

#include "services_fixture.hpp"

#include "engine/core/random.hpp"

namespace {

struct SoundTest : testing_support::ServicesFixture {
    // Does not own the player: the scene object does, so the pointer must not be used after that
    // object is destroyed.
    Sound* sound = nullptr;
    engine::Ref<engine::AudioClip> click, goal;

    SoundTest() {
        click = clip("test_click", 0.1f);
        goal = clip("test_goal", 0.3f);
        engine::GameObject& o = engine::createObject("sound");
        sound = &o.addComponent<Sound>();
        // One clip in each list, so index 0 is filled and a higher effect number finds nothing.
        sound->buttonClips = {click};
        sound->otherClips = {goal};
        frame();
    }
    // True only when both sources are mute. A false result may still leave one of them muted,
    // which is why the test below also checks them one by one.
    bool muted() const { return sound->audioSource->mute() && sound->loopAudioSource->mute(); }
};

TEST_F(SoundTest, TheSwitchMutesBothSourcesAndOutlastsThePlayer) {
    EXPECT_TRUE(Sound::IsEnabled());
    EXPECT_FALSE(muted());
    Sound::SetEnabled(false);
    EXPECT_TRUE(muted());
    // Still played, silently, so that it can be heard the moment sound comes back.
    Sound::PlayButton(Sound::Button::Default);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    Sound::SetEnabled(true);
    EXPECT_FALSE(sound->audioSource->mute());
    EXPECT_FALSE(sound->loopAudioSource->mute());

    // A new player applies the stored switch when it starts.
    Sound::SetEnabled(false);
    // The old player goes and a frame passes before the next is made, so the instance checked
    // below can only be the new one.
    engine::destroy(sound->gameObject());
    frame();
    Sound& next = engine::createObject("sound again").addComponent<Sound>();
    frame();
    EXPECT_EQ(Sound::instance.get().get(), &next);
    EXPECT_TRUE(next.audioSource->mute());
    EXPECT_TRUE(storage->preferences().hasKey(Sound::kEnabledKey));
}

TEST_F(SoundTest, AnEffectPlaysAtItsVolumeAndAMissingClipIsLogged) {
    Sound::Play(Sound::Others::Goal, 0.4f);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.4f);
    EXPECT_EQ(audio.voicesPlaying(), 1);

    // The goal clip is still playing, as no frame has run since, so a count that stays at 1 shows
    // that the missing clip took no voice.
    Sound::Play(Sound::Others::LevelUp, 1);
    EXPECT_EQ(audio.voicesPlaying(), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "Sound.Play: no clip 7"), 1);
}

TEST_F(SoundTest, ButtonsClickAndThePauseButtonReplacesTheOpenDialog) {
    engine::GameObject& ui = canvas();
    engine::Button& plain = button(ui, "plainButton", 0, 0);
    plain.gameObject().addComponent<MyButton>();
    engine::Button& pause = button(ui, "pauseButton", 0, 200);
    pause.gameObject().addComponent<ButtonPause>();
    frame();
    // The same spot within the button as the later tap: 50 below its top, where the pause button
    // starts at 200 and is tapped at 250.
    tap({100, 50});
    EXPECT_EQ(audio.voicesPlaying(), 1);

    // The pause button needs a controller with a pause dialog.
    engine::GameObject& dialogs = place(ui, "dialogs", 0, 0, 720, 1280);
    auto& controller = dialogs.addComponent<DialogController>();
    // The list is indexed by the number of the dialog type, so it needs room for both types used
    // here; the other slots stay empty.
    controller.baseDialogs.resize(10);
    for (DialogType type : {DialogType::Pause, DialogType::Settings}) {
        engine::GameObject& t = rt.activeScene()->createTemplate("dialog");
        t.addComponent<engine::RectTransform>();
        t.addComponent<Dialog>();
        controller.baseDialogs[static_cast<int>(type)] = engine::Ref<engine::GameObject>(t);
    }
    frame();
    controller.ShowDialog(DialogType::Settings);
    tap({100, 250});
    EXPECT_TRUE(controller.IsDialogShowing(DialogType::Pause));
    frame();
    EXPECT_EQ(controller.dialogs.size(), 1u);
}

TEST_F(SoundTest, MusicIsATrackDrawnFromTheList) {
    // A fixed seed makes the draws repeatable. An even choice gives about 20 of 40, and the wide
    // bounds of 5 and 35 just show that both tracks come up.
    engine::Random::seed(7);
    engine::GameObject& o = engine::createObject("music");
    auto& music = o.addComponent<CommonMusicManager>();
    auto calm = clip("test_calm", 4), drift = clip("test_drift", 4);
    music.arrBgMusic = {calm, drift};
    frame();
    ASSERT_EQ(CommonMusicManager::_instance.get().get(), &music);
    ASSERT_TRUE(music.snakeAudioSource);
    EXPECT_TRUE(music.snakeAudioSource->isPlaying());
    EXPECT_TRUE(music.snakeAudioSource->loop());
    int calmDraws = 0;
    for (int i = 0; i < 40; ++i) {
        music.changeBgMusic();
        calmDraws += music.snakeAudioSource->clip() == calm;
    }
    EXPECT_GT(calmDraws, 5);
    EXPECT_LT(calmDraws, 35);

    // An empty entry plays nothing new.
    music.snakeAudioSource->stop();
    music.arrBgMusic = {engine::Ref<engine::AudioClip>()};
    music.changeBgMusic();
    EXPECT_FALSE(music.snakeAudioSource->isPlaying());
}

}  // namespace
