#pragma once

namespace eng {

// Hands memory the program has freed back to the system. The allocator keeps freed blocks for
// reuse; after a burst of large network frames that is hundreds of megabytes that stay resident.
class FreeMemory {
 public:
  static void Release();
};

}  // namespace eng
