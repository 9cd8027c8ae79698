#pragma once

namespace engine {

// Has the C library keep freed memory, and take new memory in huge pages where the system offers them.
// Otherwise each new picture or mesh faults in page by page, which can take longer than a frame.
// Call it first thing in main.
void PrepareHeap();

}  // namespace engine
