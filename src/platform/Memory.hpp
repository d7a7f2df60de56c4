#pragma once

namespace vombu::platform {

// Has large blocks, such as bitmaps, go back to the system as soon as they are freed.
void returnLargeBlocksPromptly();

}  // namespace vombu::platform
