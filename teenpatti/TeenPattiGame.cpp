#include "teenpatti/TeenPattiGame.h"

namespace teenpatti {

void Install(eng::SceneManager&) {}

}  // namespace teenpatti
