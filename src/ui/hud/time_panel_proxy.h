#pragma once

#include "ui/framework/bindings.h"

namespace millrace {

class Text;

// The main window's countdowns of the auto-collect and the speed boost, each shown while it runs.
class TimePanelProxy : public Tracked {
 public:
  explicit TimePanelProxy(Node* panel);

  void SetData();
  void ClearData();
  void Update();

 private:
  struct TimeProgressView {
    TimeProgressView(const Node* panel, const std::string& name);
    void SetShow(bool show) const;
    void SetSeconds(int seconds) const;

    Handle<Node> itemGO;
    Handle<Text> txtTime;
  };

  void OnAutoCollectOpen(const Payload& payload);
  void OnSpeedBoostOpen(const Payload& payload);
  void RefreshTimes();

  Handle<Node> itemGO_;
  TimeProgressView autoCollect_;
  TimeProgressView boost_;
  float curTime_ = 0;
  Bindings bindings_;
};

}  // namespace millrace
