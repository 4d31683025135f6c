#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"

/// What every game component stands on: ticks, singletons, events, state machines, saved records and sound.
namespace Ostrel {
using namespace engine;
}
