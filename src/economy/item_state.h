#pragma once

namespace millrace {

// Whether a model or a view that is bound and released again is bound now.
enum class ItemState { None, InUse };

}  // namespace millrace
