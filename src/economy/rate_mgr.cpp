/*
 * Opens the rating window when a ShowRate message reports floor 1 at exactly level 15, and passes
 * a yes on to ZQRateMgr.
 */
#include "economy/rate_mgr.h"

#include "foundation/messages/send.h"
#include "foundation/shell.h"
#include "services/zq_rate_mgr.h"

namespace millrace {

namespace {

constexpr int kRateFloorID = 1;
constexpr int kRateLevel = 15;

}  // namespace

void RateMgr::Init() { Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate); }

void RateMgr::OnShowRate(const Payload& payload) {
  ShowRateWindow(payload.Get<int>(0), payload.Get<int>(1));
}

void RateMgr::ShowRateWindow(int floorID, int lv) {
  // Tests equality, so a message for level 16 opens nothing.
  if (floorID == kRateFloorID && lv == kRateLevel) shell::OpenRateWindow();
}

void RateMgr::ShowRate() { Veltro::ZQRateMgr::ShowRate(); }

}  // namespace millrace
