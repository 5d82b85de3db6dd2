#pragma once

#include <string>

#include "engine/resources/yaml.h"
#include "engine/scene/component.h"

namespace millrace {

// Makes the button on its node set fields of a running component, as a template would:
//   FieldButton: {target: ../../Saw, component: Spinner, set: {speed: [0, 720, 0]}}
class FieldButton : public Component {
 public:
  void Describe(Fields& field) override;

  std::string target;
  std::string component;
  Yaml set;

 private:
  void Start() override;
  void Apply();
};

}  // namespace millrace
