/*
 * Defines the one shared set of slots, constructed during static initialization.
 */
#include "core/TambolaHandlers.h"

TambolaHandlers TambolaHandlers::screens;
