#pragma once

#include "platform/standins/analytics_stand_ins.h"
#include "platform/standins/device_stand_in.h"
#include "platform/standins/mediation_stand_in.h"
#include "platform/standins/privacy_stand_ins.h"
#include "platform/standins/remote_config_stand_in.h"

namespace millrace::Veltro {

// A local stand-in for every outside service. Their public fields script how they answer.
struct StandIns {
  // Those of this run; null before InstallStandIns.
  static StandIns* Find() { return FindSdk<StandIns>(); }

  Journal& journal = Global<Journal>();
  DeviceStandIn device;
  ConsentStandIn consent;
  AgeSignalsStandIn ageSignals;
  MediationStandIn mediation;
  ProductAnalyticsStandIn productAnalytics;
  AppAnalyticsStandIn appAnalytics;
  RemoteConfigStandIn remoteConfig;
  AppEventsStandIn appEvents;
  InstallAttributionStandIn installAttribution;
  SecondAttributionStandIn secondAttribution;
  BusinessStandIn business;
};

// To be called before the first scene loads.
StandIns& InstallStandIns();

}  // namespace millrace::Veltro
