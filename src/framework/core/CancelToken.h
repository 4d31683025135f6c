#pragma once

#include "engine/tasks/Cancellation.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// A reusable source of cancellation tokens: `Token` after `Cancel` gives a fresh one.
using CancelToken = CancellationSource;

}  // namespace Ostrel
