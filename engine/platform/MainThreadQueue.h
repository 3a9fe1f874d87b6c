#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

// The one hand-over from other threads to the main thread: Post from anywhere, the engine
// drains it once per frame (the queue is swapped out under the lock, run without it).
class MainThreadQueue {
  struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    bool open = true;
  };

 public:
  // A handle a worker may keep past the queue's life: once the queue is gone, Post drops the
  // task and returns false, so a late result never reaches a destroyed engine.
  class Poster {
   public:
    bool Post(std::function<void()> task) const {
      auto state = state_.lock();
      if (!state) return false;
      std::lock_guard lock(state->mutex);
      if (!state->open) return false;
      state->tasks.push_back(std::move(task));
      return true;
    }

   private:
    friend class MainThreadQueue;
    explicit Poster(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
  };

  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;
  ~MainThreadQueue() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(state_->mutex);
    state_->open = false;
    dropped.swap(state_->tasks);
  }

  void Post(std::function<void()> task) { poster().Post(std::move(task)); }
  Poster poster() const { return Poster(state_); }
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(state_->mutex);
      batch.swap(state_->tasks);
    }
    for (auto& task : batch) task();
  }
  std::size_t pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->tasks.size();
  }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
