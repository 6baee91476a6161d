#pragma once

// The time lines draw the toolkit's sections; one class of that name in the program.
#include "ui/Public/DateTimePair.h"
