// The settings store's cost per call: a written-through Set (one synced commit), a Get, and a
// secret's seal and open.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/Settings.h"

namespace {

// A store in a fresh directory for one benchmark.
class Store {
 public:
  Store() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tezro-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    eng::Settings::Open(dir_);
  }
  ~Store() {
    eng::Settings::Close();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

 private:
  std::string dir_;
};

void SetInt(benchmark::State& state) {
  Store store;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(eng::Settings::SetInt("startSec", ++i));
}
BENCHMARK(SetInt);

void GetString(benchmark::State& state) {
  Store store;
  eng::Settings::SetString("UID", "5f3a9c0d2e");
  for (auto _ : state) benchmark::DoNotOptimize(eng::Settings::GetString("UID"));
}
BENCHMARK(GetString);

void SecretRoundTrip(benchmark::State& state) {
  Store store;
  for (auto _ : state) {
    eng::Settings::SetSecretString("PS", "correct horse battery staple");
    benchmark::DoNotOptimize(eng::Settings::GetSecretString("PS"));
  }
}
BENCHMARK(SecretRoundTrip);

}  // namespace

BENCHMARK_MAIN();
