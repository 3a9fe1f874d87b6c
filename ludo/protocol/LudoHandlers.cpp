/*
 * Defines the one shared set of slots, which lives as long as the program.
 */
#include "ludo/protocol/LudoHandlers.h"

LudoHandlers LudoHandlers::screens;
