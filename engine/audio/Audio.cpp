#include "engine/audio/Audio.h"

namespace eng {

struct Audio::Impl {
  std::vector<std::string> played;
};

Audio::Audio(bool) : impl_(std::make_unique<Impl>()) {}
Audio::~Audio() = default;
int Audio::Play(const std::string& clip, bool, float) {
  impl_->played.push_back(clip);
  return -1;
}
void Audio::Stop(int) {}
bool Audio::Playing(int) const { return false; }
const std::vector<std::string>& Audio::played() const { return impl_->played; }

}  // namespace eng
