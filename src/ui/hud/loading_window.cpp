/*
 * Registers the loading window as a component through a namespace-scope object.
 */
#include "ui/hud/loading_window.h"

namespace millrace {

const RegisterComponent<LoadingWindow> kLoadingWindow;

}  // namespace millrace
