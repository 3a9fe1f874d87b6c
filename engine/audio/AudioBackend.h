#pragma once
#include <cstddef>
#include <string>

namespace eng {

// Where Audio's sounds go: a fixed set of channels, each playing one sound at a time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `file` on a free channel and returns it; -1 when none is free or the file cannot
  // play. An empty file is a clip without a file (only the recording backend plays those).
  virtual int Start(const std::string& file, bool loop, float volume) = 0;
  virtual void Halt(int channel) = 0;
  virtual bool Busy(int channel) const = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool recording() const = 0;
  // How many clips it holds decoded.
  virtual std::size_t decoded() const = 0;
  // The app went to the background (true) or came back.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace eng
