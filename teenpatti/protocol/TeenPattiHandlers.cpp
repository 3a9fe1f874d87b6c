/*
 * Gives the shared set of handler slots its single definition.
 */
#include "teenpatti/protocol/TeenPattiHandlers.h"

TeenPattiHandlers TeenPattiHandlers::screens;
