/*
 * Holds the single definition of the shared Teen Patti slot set.
 */
#include "core/TeenPattiHandlers.h"

TeenPattiHandlers TeenPattiHandlers::screens;
