#pragma once

namespace content {

/// "DeerSimulator": a fenced glade in which to try the two rigid bodies. Home does not list it.
void BuildDeerSimulatorScene();

}  // namespace content
