#include "engine/Engine.h"

int main() {
  eng::Engine engine;
  engine.Run(3);
  return 0;
}
