// The desktop sound on SDL's dummy device and with no device at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sdl/sdl_audio.h"

namespace tr::sdl {
namespace {

class AudioDevice : public ::testing::Test {
  protected:
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    std::string recipes() const {
        return std::string(TURRET_SOURCE_DIR) + "/assets/sounds/recipes.txt";
    }
};

TEST_F(AudioDevice, WithoutADeviceEveryCallIsHarmless) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudio audio(recipes());
    EXPECT_TRUE(audio.silent());
    audio.play("snd_button1");
    audio.loop("sndMenu");
    audio.setVolume("sndMenu", 0.5);
    audio.setGlobalVolume(0);
    audio.stop("sndMenu");
    audio.stopAll();
    audio.pump();
}

TEST_F(AudioDevice, LoopAskedBeforeTheMusicIsReadyStartsWhenItArrives) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(recipes());
    ASSERT_FALSE(audio.silent());
    audio.loop("sndMenu");
    // The music is made in the background; wait for it without assuming how long it takes.
    for (int i = 0; i < 1000 && audio.voicesPlaying() == 0; ++i) {
        audio.pump();
        SDL_Delay(10);
    }
    EXPECT_EQ(audio.voicesPlaying(), 1);
    audio.loop("sndMenu");  // asking again keeps the one loop going
    EXPECT_EQ(audio.voicesPlaying(), 1);
    audio.play("snd_button1");
    EXPECT_EQ(audio.voicesPlaying(), 2);
    audio.stop("sndMenu");
    EXPECT_EQ(audio.voicesPlaying(), 1);
    audio.stopAll();
    EXPECT_EQ(audio.voicesPlaying(), 0);
}

TEST_F(AudioDevice, GlobalVolumeSilencesEveryChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(recipes());
    ASSERT_FALSE(audio.silent());
    audio.setGlobalVolume(0);
    EXPECT_EQ(audio.outputVolume(), 0.0f);
    audio.setGlobalVolume(1);
    EXPECT_EQ(audio.outputVolume(), 1.0f);
}

TEST_F(AudioDevice, TheWindowsMuteSilencesAndGivesBackTheGamesVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(recipes());
    ASSERT_FALSE(audio.silent());
    audio.setGlobalVolume(1);
    audio.setMuted(true);
    EXPECT_EQ(audio.outputVolume(), 0.0f);
    audio.setGlobalVolume(1);  // the game turning sound on does not unmute the window
    EXPECT_EQ(audio.outputVolume(), 0.0f);
    audio.setMuted(false);
    EXPECT_EQ(audio.outputVolume(), 1.0f);
    audio.setGlobalVolume(0);
    audio.setMuted(true);
    audio.setMuted(false);
    EXPECT_EQ(audio.outputVolume(), 0.0f);  // the game's own "off" stays off
}

TEST_F(AudioDevice, StoppingALoopBeforeItsMusicArrivesKeepsItFromStarting) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(recipes());
    ASSERT_FALSE(audio.silent());
    audio.loop("sndInGame");
    audio.stop("sndInGame");
    audio.loop("sndMenu");
    for (int i = 0; i < 1000 && audio.voicesPlaying() == 0; ++i) {
        audio.pump();
        SDL_Delay(10);
    }
    for (int i = 0; i < 5; ++i) audio.pump();
    EXPECT_EQ(audio.voicesPlaying(), 1);  // the menu music only
}

// The browser's way: the device opens at the player's first tap, long after the game asked for
// its music and volume; what it asked for meanwhile is what plays.
TEST_F(AudioDevice, ADeviceOpenedLaterPlaysWhatTheGameAskedForBefore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(recipes(), SdlAudio::Device::OpenLater);
    EXPECT_TRUE(audio.silent());
    audio.setGlobalVolume(0.5);
    audio.loop("sndMenu");
    for (int i = 0; i < 1000 && audio.voicesPlaying() == 0; ++i) {
        audio.pump();
        SDL_Delay(10);
    }
    EXPECT_EQ(audio.voicesPlaying(), 1);
    audio.openDevice();
    ASSERT_FALSE(audio.silent());
    EXPECT_EQ(audio.voicesPlaying(), 1);
    EXPECT_EQ(audio.outputVolume(), 0.5f);
    audio.openDevice();  // a second tap
    audio.play("snd_button1");
    EXPECT_EQ(audio.voicesPlaying(), 2);
}

TEST_F(AudioDevice, ADeviceRefusedLaterLeavesTheGameSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudio audio(recipes(), SdlAudio::Device::OpenLater);
    audio.loop("sndMenu");
    audio.openDevice();
    EXPECT_TRUE(audio.silent());
    audio.play("snd_button1");
    audio.setVolume("sndMenu", 0.5);
    audio.stopAll();
    audio.pump();
    audio.openDevice();
    EXPECT_TRUE(audio.silent());
}

}  // namespace
}  // namespace tr::sdl
