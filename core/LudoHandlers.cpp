/*
 * Defines the one shared instance; its slots obtain their table through Table().
 */
#include "core/LudoHandlers.h"

LudoHandlers LudoHandlers::screens;
