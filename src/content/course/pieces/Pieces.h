#pragma once

namespace content {

/// Registers the kinds of piece that every mode may use. docs/courses.md lists them with their fields.
void RegisterPieces();

void RegisterFootways();
void RegisterClimbs();
void RegisterFlights();
void RegisterMovers();
void RegisterConveyors();
void RegisterPads();
void RegisterFragile();
void RegisterSwitches();
void RegisterHazards();
void RegisterSweepers();
void RegisterGauntlets();

}  // namespace content
