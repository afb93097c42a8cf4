#pragma once
// The names of all looks and how each is made; a look is made the first time it is asked for
// and kept.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/LookModel.h"

namespace zd {

class LookCatalog {
public:
    using Maker = std::function<LookModel()>;

    // The catalogue with every look of the game.
    static LookCatalog& Shared();

    void Register(std::string name, Maker maker);
    const std::vector<std::string>& Names() const { return names_; }
    bool Has(std::string_view name) const { return makers_.find(name) != makers_.end(); }
    // nullptr for an unknown name.
    const LookModel* Find(std::string_view name);

private:
    std::vector<std::string> names_;
    std::map<std::string, Maker, std::less<>> makers_;
    std::map<std::string, std::unique_ptr<LookModel>, std::less<>> made_;
};

}  // namespace zd
