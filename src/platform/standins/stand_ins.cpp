#include "platform/standins/stand_ins.h"

namespace millrace::Veltro {

StandIns& InstallStandIns() {
  const auto all = std::make_shared<StandIns>();
  InstallSdk<StandIns>(all);
  // Each pointer shares ownership of the whole struct while pointing at one member, so no service
  // can outlive the struct it lives in.
  InstallSdk<DeviceSdk>({all, &all->device});
  InstallSdk<ConsentSdk>({all, &all->consent});
  InstallSdk<AgeSignalsSdk>({all, &all->ageSignals});
  InstallSdk<MediationSdk>({all, &all->mediation});
  InstallSdk<ProductAnalyticsSdk>({all, &all->productAnalytics});
  InstallSdk<AppAnalyticsSdk>({all, &all->appAnalytics});
  InstallSdk<RemoteConfigSdk>({all, &all->remoteConfig});
  InstallSdk<AppEventsSdk>({all, &all->appEvents});
  InstallSdk<InstallAttributionSdk>({all, &all->installAttribution});
  InstallSdk<SecondAttributionSdk>({all, &all->secondAttribution});
  InstallSdk<BusinessSdk>({all, &all->business});
  return *all;
}

}  // namespace millrace::Veltro
