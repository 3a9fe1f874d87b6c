/*
 * Parses the command line, ends with 2 on a bad option or 0 after the help text, and otherwise
 * runs the app.
 */
#include <cstdio>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = Options::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tezro: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(Options::Usage(), stdout);
    return 0;
  }
  return App(*options).Run();
}
