/*
 * Simulates sound channels against game time. Start takes the lowest channel that is not busy,
 * measures the file once, keeps the length in lengths_ and stores the time at which the sound
 * ends. Nothing has to run when a sound finishes: Busy compares that time with the clock, so a
 * channel frees itself as time advances.
 */
#include "engine/audio/RecordingBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/time/Time.h"

namespace eng {

namespace {

// Divides the size of the decoded data by the bytes per second: 44100 Hz, 2 channels and 16 bits
// make 176400, so 88200 bytes last 0.5 s.
double wavLength(const std::string& file) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) return RecordingBackend::kUnknownLength;
  SDL_FreeWAV(buffer);
  double perSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  return perSecond > 0 ? bytes / perSecond : RecordingBackend::kUnknownLength;
}

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100. The caller has to
// check that the bytes exist.
std::uint64_t littleEndian(const std::vector<unsigned char>& data, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | data[at + static_cast<std::size_t>(i)];
  return value;
}

// An Ogg Vorbis file's length: the last page's granule position (samples) over the sample rate
// of the identification header.
double oggLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string id = "\x01vorbis";
  auto header = std::search(data.begin(), data.end(), id.begin(), id.end());
  // The rate follows 7 bytes of marker, 4 of version and 1 of channel count, hence 12.
  auto rateAt = static_cast<std::size_t>(header - data.begin()) + 12;
  if (header == data.end() || rateAt + 4 > data.size()) return RecordingBackend::kUnknownLength;
  double rate = static_cast<double>(littleEndian(data, rateAt, 4));
  const std::string page = "OggS";
  auto last = std::find_end(data.begin(), data.end(), page.begin(), page.end());
  // The position follows the 4-byte marker, a version byte and a flags byte, hence 6. A position
  // of 96000 at 48000 Hz is 2 s.
  auto granuleAt = static_cast<std::size_t>(last - data.begin()) + 6;
  if (last == data.end() || granuleAt + 8 > data.size() || rate <= 0) return RecordingBackend::kUnknownLength;
  return static_cast<double>(littleEndian(data, granuleAt, 8)) / rate;
}

}  // namespace

double RecordingBackend::Length(const std::string& file) {
  if (file.ends_with(".wav")) return wavLength(file);
  if (file.ends_with(".ogg")) return oggLength(file);
  return kUnknownLength;
}

int RecordingBackend::Start(const std::string& file, bool loop, float) {
  for (int channel = 0; channel < Audio::kChannels; ++channel) {
    if (Busy(channel)) continue;
    double length = kUnknownLength;
    if (!file.empty()) {
      auto known = lengths_.find(file);
      length = known != lengths_.end() ? known->second : lengths_[file] = Length(file);
    }
    channels_[static_cast<std::size_t>(channel)] = {true, loop, Time::time() + length};
    return channel;
  }
  return -1;
}

void RecordingBackend::Halt(int channel) {
  if (channel >= 0 && channel < Audio::kChannels) channels_[static_cast<std::size_t>(channel)].busy = false;
}

bool RecordingBackend::Busy(int channel) const {
  if (channel < 0 || channel >= Audio::kChannels) return false;
  const auto& c = channels_[static_cast<std::size_t>(channel)];
  return c.busy && (c.loop || Time::time() < c.endsAt);
}

}  // namespace eng
