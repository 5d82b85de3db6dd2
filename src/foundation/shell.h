#pragma once

// What the models ask of the screen. They know no window, so ui/ defines these.

#include <cstdint>
#include <string_view>

#include "engine/core/format.h"

namespace millrace::shell {

// A toast with the translation of `key`, on MsgTipWindow or on ZQMsgTipWindow.
void ShowMsgTip(std::string_view key, FormatArgs args = {});
void ShowZQMsgTip(std::string_view key, FormatArgs args = {});

void OpenOfflineWindow(std::int64_t offlineSeconds);
void OpenGameClearWindow();
void OpenRateWindow();

// Whether the screen has the shape of a tablet.
bool IsPad();

}  // namespace millrace::shell
