/*
 * Exercises clip path checks, clip lengths, playback handles, sources in a scene and a real mixer
 * on a silent device. The fixture writes small WAV and Ogg files into a scratch directory, points
 * the engine's audio at it and moves game time by stepping frames, so recorded sounds end without
 * waiting. Two records carry most verdicts: played() lists the clips started, heard() those that
 * were audible. The source tests reach the same audio through a loaded scene, while the mixer
 * tests build their own Audio and wait in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingBackend.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using eng::Audio;
using eng::AudioSource;
using Clips = std::vector<std::string>;

// Appends the low byte first, as WAV and Ogg headers store numbers: 8000 is 0x1f40, so four bytes
// come out as 40 1f 00 00.
void putLE(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 16-bit mono PCM at 8 kHz.
void writeWav(const std::string& path, double seconds) {
  const std::uint32_t rate = 8000;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the samples. Half a second is 4000 samples, giving 8036.
  putLE(out, 36 + samples * 2, 4);
  out += "WAVEfmt ";
  putLE(out, 16, 4);
  putLE(out, 1, 2);  // PCM
  putLE(out, 1, 2);  // mono
  putLE(out, rate, 4);
  putLE(out, rate * 2, 4);
  putLE(out, 2, 2);
  putLE(out, 16, 2);
  out += "data";
  putLE(out, samples * 2, 4);
  out.append(samples * 2, '\0');
  // An ofstream does not create directories, so Sounds has to exist before the file is opened.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << out;
}

// Builds a page with a single segment, whose one length byte limits the packet to 254 bytes; 255
// would mean that the packet goes on. The type bits are 2 for the first page of a stream and 4 for
// the last.
std::string oggPage(int type, std::uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(type);
  putLE(page, granule, 8);
  putLE(page, 1, 4);  // stream serial
  putLE(page, 0, 4);  // sequence
  putLE(page, 0, 4);  // checksum (not read)
  page += '\1';
  page += static_cast<char>(packet.size());
  return page + packet;
}

// The pages an Ogg Vorbis file of `samples` at `rate` starts and ends with.
void writeOgg(const std::string& path, std::uint32_t rate, std::uint64_t samples) {
  std::string id = "\x01vorbis";
  putLE(id, 0, 4);  // version
  id += '\1';       // channels
  putLE(id, rate, 4);
  id.append(14, '\0');  // bitrates, block sizes, framing
  // The last page's granule position is the total sample count, so 12000 samples at a rate of 8000
  // make 1.5 seconds.
  std::ofstream(path, std::ios::binary) << oggPage(2, 0, id) << oggPage(0, 0, "comments") << oggPage(4, samples, "");
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    writeWav(res.file("Sounds/short.wav"), 0.5);
    writeWav(res.file("Sounds/long.wav"), 2.0);
    writeOgg(res.file("Sounds/tune.ogg"), 8000, 12000);
    audio.SetResourceRoot(res.path());
  }

  // Game time moves in frames of at most the engine's clamp.
  void Advance(double seconds) {
    // Advance(0.4) takes eight steps; the 1e-9 keeps a rounded sum just short of 0.4 from adding a
    // ninth. A span that is no multiple of 0.05 is rounded up to a whole frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Step(0.05);
  }

  // Order matters here: audio refers into engine, so it must come after it, and the scratch files
  // outlive the engine because members are destroyed in reverse.
  ScratchDir res;
  eng::Engine engine;
  Audio& audio = engine.audio();
};

TEST_F(AudioTest, ClipPathsNeverLeaveTheResources) {
  ScratchDir outside;
  writeWav(outside.file("escape.wav"), 0.1);
  // Both links have harmless-looking names inside the resources and lead to a real file outside,
  // so only following them can tell that they must be refused.
  fs::create_symlink(outside.path(), res.file("link"));
  fs::create_symlink(outside.file("escape.wav"), res.file("Sounds/escape.wav"));

  const char* refused[] = {"../outside", "Sounds/../../escape", "/etc/passwd", "Sounds//short", "./Sounds/short",
                           "Sounds\\short", "", "Sounds/short\n", "Sounds/.", "Sounds/..", "link/escape",
                           "Sounds/escape", "Sounds/none"};
  for (const char* clip : refused) EXPECT_FALSE(Audio::ResolveClip(clip, res.path())) << clip;

  // The expected paths are canonical as well, since the scratch directory may itself be reached
  // through a link.
  EXPECT_EQ(Audio::ResolveClip("Sounds/short", res.path()), fs::canonical(res.file("Sounds/short.wav")).string());
  EXPECT_EQ(Audio::ResolveClip("Sounds/tune", res.path()), fs::canonical(res.file("Sounds/tune.ogg")).string());

  // A path that breaks the rules gets no handle and leaves no record, unlike a well-formed name
  // that merely has no file.
  for (const char* clip : {"../outside", "/etc/passwd", "link/../.."}) EXPECT_EQ(audio.Play(clip), -1) << clip;
  EXPECT_TRUE(audio.played().empty());
}

TEST_F(AudioTest, ClipLengthsComeFromTheirFiles) {
  std::ofstream(res.file("junk.wav")) << "not a sound";
  EXPECT_NEAR(eng::RecordingBackend::Length(res.file("Sounds/short.wav")), 0.5, 1e-3);
  EXPECT_NEAR(eng::RecordingBackend::Length(res.file("Sounds/long.wav")), 2.0, 1e-3);
  EXPECT_NEAR(eng::RecordingBackend::Length(res.file("Sounds/tune.ogg")), 1.5, 1e-3);
  EXPECT_EQ(eng::RecordingBackend::Length(res.file("junk.wav")), eng::RecordingBackend::kUnknownLength);
}

TEST_F(AudioTest, ARecordedClipPlaysForItsLengthAndALoopUntilStopped) {
  ASSERT_TRUE(audio.recording());
  int shortOne = audio.Play("Sounds/short");
  int loop = audio.Play("Sounds/tune", true);
  Advance(0.4);
  EXPECT_TRUE(audio.Playing(shortOne));
  // 0.6 seconds in all, past the short clip's 0.5; the later 5 seconds outlast the 1.5 second tune
  // several times, so only looping can keep it playing.
  Advance(0.2);
  EXPECT_FALSE(audio.Playing(shortOne));
  Advance(5);
  EXPECT_TRUE(audio.Playing(loop));
  audio.Stop(loop);
  EXPECT_FALSE(audio.Playing(loop));
  EXPECT_EQ(audio.played(), (Clips{"Sounds/short", "Sounds/tune"}));
}

TEST_F(AudioTest, AClipWithoutAFileIsRecordedForADefaultLength) {
  int missing = audio.Play("Sounds/none");
  ASSERT_GE(missing, 0);
  EXPECT_EQ(audio.played(), (Clips{"Sounds/none"}));
  Advance(eng::RecordingBackend::kUnknownLength + 0.1);
  EXPECT_FALSE(audio.Playing(missing));
}

// A long headless run (a Tambola flood speaks every number) keeps a bounded record, the latest last.
TEST_F(AudioTest, TheRecordsKeepTheLatestClipsWithinTheirLimit) {
  const std::size_t plays = 3 * Audio::kRecordLimit + 7;
  // Stopping each sound at once frees its channel, so the run does not depend on how many channels
  // there are. Only the last play is the tune, which lets back() show that the newest entry
  // survived.
  for (std::size_t i = 0; i < plays; ++i) audio.Stop(audio.Play(i + 1 == plays ? "Sounds/tune" : "Sounds/short"));
  for (const Clips* record : {&audio.played(), &audio.heard()}) {
    EXPECT_LE(record->size(), Audio::kRecordLimit);
    // The lower bound leaves room for dropping old entries in batches, but not for emptying the
    // record.
    EXPECT_GE(record->size(), Audio::kRecordLimit / 2);
    EXPECT_EQ(record->back(), "Sounds/tune");
  }
}

TEST_F(AudioTest, AStaleHandleCannotTouchTheSoundNowOnItsChannel) {
  int first = audio.Play("Sounds/short");
  Advance(0.6);
  // Started at volume 0, so that the stale SetVolume below would put this clip into heard() if it
  // reached the wrong sound.
  int second = audio.Play("Sounds/long", false, 0);
  ASSERT_NE(first, second);
  audio.Stop(first);
  audio.SetVolume(first, 1);
  EXPECT_TRUE(audio.Playing(second));
  EXPECT_EQ(audio.heard(), (Clips{"Sounds/short"}));
}

TEST_F(AudioTest, ChannelsRunOutAndComeBackWhenOneStops) {
  std::vector<int> handles;
  // Looped, so that no channel comes free by itself during the test.
  for (int i = 0; i < Audio::kChannels; ++i) handles.push_back(audio.Play("Sounds/long", true));
  EXPECT_EQ(std::count(handles.begin(), handles.end(), -1), 0);
  EXPECT_EQ(audio.Play("Sounds/short"), -1);
  audio.Stop(handles[7]);
  EXPECT_GE(audio.Play("Sounds/short"), 0);
}

TEST_F(AudioTest, ASilentSoundIsHeardOnlyIfRaisedWhileItStillPlays) {
  int raisedInTime = audio.Play("Sounds/long", false, 0);
  int raisedTooLate = audio.Play("Sounds/short", false, 0);
  // At 0.6 seconds the long clip has 1.4 left and the short one ended 0.1 ago, so raising the
  // volume can only matter for the first.
  Advance(0.6);
  audio.SetVolume(raisedInTime, 0.5f);
  audio.SetVolume(raisedTooLate, 0.5f);
  EXPECT_EQ(audio.played(), (Clips{"Sounds/long", "Sounds/short"}));
  EXPECT_EQ(audio.heard(), (Clips{"Sounds/long"}));
}

class AudioSourceTest : public AudioTest {
 protected:
  // A scene with one source; `setup` adjusts it before the scene wakes.
  AudioSource& Load(std::function<void(AudioSource&)> setup = {}) {
    // The builder holds its own copy of `setup`, because the parameter is gone once Load returns.
    engine.scenes().Register("S", [setup](eng::GameObject& root) {
      auto* source = root.AddChild("speaker")->AddComponent<AudioSource>();
      // Set before `setup` runs, so that a test can turn it back on.
      source->playOnAwake = false;
      if (setup) setup(*source);
    });
    engine.scenes().LoadScene("S");
    // The scene asked for is in place only after a frame, so the source is looked up behind this
    // step.
    engine.Step(0.016);
    return *engine.scenes().Find("speaker")->GetComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, AMutedSourceIsSilentUntilUnmutedWhileItsSoundPlays) {
  auto& source = Load([](AudioSource& s) { s.mute = true; });
  source.PlayOneShot("Sounds/long");
  source.PlayOneShot("Sounds/short");
  Advance(1);
  EXPECT_EQ(audio.played(), (Clips{"Sounds/long", "Sounds/short"}));
  EXPECT_TRUE(audio.heard().empty());
  source.mute = false;
  // The new mute state gets a frame to reach the sounds. By then the short clip is over, so only
  // the long one can become audible.
  engine.Step(0.016);
  EXPECT_EQ(audio.heard(), (Clips{"Sounds/long"}));
}

TEST_F(AudioSourceTest, PlayCutsOffItsClipAndOneShotsLayerOverIt) {
  auto& source = Load([](AudioSource& s) { s.clip = "Sounds/long"; });
  source.Play();
  source.clip = "Sounds/short";
  source.Play();
  // Long enough for the short clip to end but not the long one, so a source still playing here
  // would mean the first clip was never cut off.
  Advance(0.6);
  EXPECT_FALSE(source.isPlaying());  // the long clip was cut off by the second Play

  source.Play();
  source.PlayOneShot("Sounds/long");
  Advance(0.6);
  // The source's own clip ended at 0.5 seconds; the one-shot still running is what counts as
  // playing.
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.played(), (Clips{"Sounds/long", "Sounds/short", "Sounds/short", "Sounds/long"}));
}

TEST_F(AudioSourceTest, PlaysOnAwakeStopsWhenDisabledAndPlaysAgainWhenEnabled) {
  auto& source = Load([](AudioSource& s) {
    s.clip = "Sounds/tune";
    s.loop = true;
    s.playOnAwake = true;
  });
  EXPECT_TRUE(source.isPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // a disabled source plays nothing
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  // Two entries, one from waking and one from enabling again: the Play on the disabled source
  // added none.
  EXPECT_EQ(audio.played(), (Clips{"Sounds/tune", "Sounds/tune"}));
}

TEST_F(AudioSourceTest, DestroyingASourceFreesItsChannel) {
  Load([](AudioSource& s) {
    s.clip = "Sounds/tune";
    s.loop = true;
    s.playOnAwake = true;
  });
  engine.scenes().Find("speaker")->Destroy();
  engine.Step(0.016);
  // The destroyed source's tune loops, so if it still held its channel the last of these plays
  // would get -1.
  for (int i = 0; i < Audio::kChannels; ++i) EXPECT_GE(audio.Play("Sounds/long", true), 0) << i;
}

// SDL's silent audio device, for the mixer's tests.
struct DummyAudioDriver {
  // Has to be set before the device is opened, so the tests create this ahead of OpenDevice.
  DummyAudioDriver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~DummyAudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST(MixerAudio, PlaysAndStopsOnARealDevice) {
  ScratchDir res;
  writeWav(res.file("Sounds/long.wav"), 2.0);
  DummyAudioDriver driver;
  {
    Audio mixer;
    mixer.SetResourceRoot(res.path());
    // Until the device opens (after the first frame) sounds are recorded, and end with the move.
    int early = mixer.Play("Sounds/long", true);
    ASSERT_TRUE(mixer.recording());
    mixer.OpenDevice();
    if (mixer.recording()) GTEST_SKIP() << "no SDL dummy audio driver";
    EXPECT_FALSE(mixer.Playing(early));
    int handle = mixer.Play("Sounds/long", true);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(mixer.Playing(handle));
    mixer.Stop(handle);
    EXPECT_FALSE(mixer.Playing(handle));
    // With a device open a missing file is refused, whereas a recording run gives it a handle and
    // a default length.
    EXPECT_EQ(mixer.Play("Sounds/none"), -1);
    // One entry for two plays of the clip: the one made before the device opened is not carried
    // over.
    EXPECT_EQ(mixer.played(), std::vector<std::string>{"Sounds/long"});
  }
}

TEST(MixerAudio, AClipStaysDecodedOnlyWhileItPlays) {
  ScratchDir res;
  for (const char* name : {"a", "b", "c"}) writeWav(res.file(std::string("Sounds/") + name + ".wav"), 0.05);
  writeWav(res.file("Sounds/long.wav"), 2.0);
  DummyAudioDriver driver;
  Audio mixer;
  mixer.SetResourceRoot(res.path());
  mixer.OpenDevice();
  if (mixer.recording()) GTEST_SKIP() << "no SDL dummy audio driver";
  auto playToEnd = [&mixer](const char* clip) {
    int handle = mixer.Play(clip);
    EXPECT_GE(handle, 0) << clip;
    EXPECT_EQ(mixer.decodedClips(), 1u) << clip << ": only the clip playing is held";
    // The mixer plays in real time, so this polls for the end of a 0.05 second clip and gives up
    // after about 2 seconds.
    for (int i = 0; i < 200 && mixer.Playing(handle); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  playToEnd("Sounds/a");
  playToEnd("Sounds/b");
  playToEnd("Sounds/c");
  int loop = mixer.Play("Sounds/long", true);
  EXPECT_EQ(mixer.decodedClips(), 1u);
  mixer.Stop(loop);
  EXPECT_EQ(mixer.decodedClips(), 0u) << "a stopped clip is let go at once";
}

}  // namespace
