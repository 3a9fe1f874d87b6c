/*
 * Keeps a process-wide list of the shares started and echoes each one to standard output and,
 * where it can, to the SDL clipboard.
 */
#include "engine/platform/ShareSheet.h"

#include <SDL.h>

#include <cstdio>

#include "engine/platform/Log.h"

namespace eng {

namespace {

std::vector<ShareSheet::Shared>& records() {
  static std::vector<ShareSheet::Shared> r;
  return r;
}

}  // namespace

void ShareSheet::StartChooser(const std::string& activity, const Intent& intent, const std::string& title) {
  records().push_back({activity, intent, title});
  std::printf("Share \"%s\": %s\n", title.c_str(), intent.extraText.c_str());
  std::fflush(stdout);
  // Without the video subsystem the clipboard is skipped silently; a failed copy only logs, since
  // the share is already recorded.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(intent.extraText.c_str()) != 0)
    LogWarning(std::string("shared text not put on the clipboard: ") + SDL_GetError());
}

const std::vector<ShareSheet::Shared>& ShareSheet::shared() { return records(); }

void ShareSheet::ResetForTests() { records().clear(); }

}  // namespace eng
