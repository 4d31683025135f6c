#pragma once

#include "engine/core/Event.h"

namespace Zorvik {
using namespace engine;
}
