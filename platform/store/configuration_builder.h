#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/store/product_type.h"

namespace fletchwold {

/// The products a game asks the store for, in the order given.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products_.emplace_back(std::move(id), type);
        return *this;
    }
    const std::vector<std::pair<std::string, ProductType>>& products() const { return products_; }

  private:
    std::vector<std::pair<std::string, ProductType>> products_;
};

}  // namespace fletchwold
