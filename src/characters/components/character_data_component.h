#pragma once

#include <string>

#include "characters/character_view.h"

namespace millrace {

// A character's id and name. It begins with the id -1 and the name of its node.
class CharacterDataComponent : public CharacterComponentBase {
 public:
  using CharacterComponentBase::CharacterComponentBase;

  void SetData() override { SetCustomerData(-1, View().ItemGO->Name()); }
  void ClearData() override { SetCustomerData(0, {}); }

  void SetCustomerData(int id, std::string name) {
    customerId_ = id;
    customerName_ = std::move(name);
  }
  int GetCustomerId() const { return customerId_; }
  const std::string& GetCustomerName() const { return customerName_; }

 private:
  int customerId_ = 0;
  std::string customerName_;
};

}  // namespace millrace
