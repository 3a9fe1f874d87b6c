/*
 * Constructs the one shared set of pause slots; each slot registers itself in the "pause" table.
 */
#include "core/PauseSteps.h"

PauseSteps PauseSteps::screens;
