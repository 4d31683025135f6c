#pragma once

namespace content {

/// Registers the kinds of piece that are made for the deer course's two bodies.
void RegisterDeerPieces();

}  // namespace content
