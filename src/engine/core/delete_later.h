#pragma once

#include <memory>

namespace millrace {

// Keeps an object until the end of the frame. For objects that end inside their own calls.
void DeleteLater(std::shared_ptr<void> object);

void RunDeferredDeletes();

}  // namespace millrace
