/*
 * Defines the one slot set that screens and dispatcher share.
 */
#include "tambola/protocol/TambolaHandlers.h"

TambolaHandlers TambolaHandlers::screens;
