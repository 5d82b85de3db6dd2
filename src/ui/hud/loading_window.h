#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// The title picture, shown while the tables load. All that moves in it is in its template.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {};

}  // namespace millrace
