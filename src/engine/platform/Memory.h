#pragma once

namespace engine {

/// Hands the heap's free pages back to the system. Takes milliseconds: for after much has been freed at once.
void ReturnFreeMemory();

}  // namespace engine
