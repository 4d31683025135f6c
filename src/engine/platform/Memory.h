#pragma once

namespace engine {

/// From now on, large blocks go straight back to the system when they are freed. Otherwise each outdated copy of a
/// texture leaves a hole in the heap, which small things then pin.
void KeepLargeBlocksApart();

/// Hands the heap's free pages back to the system. Takes milliseconds: for after much has been freed at once.
void ReturnFreeMemory();

}  // namespace engine
