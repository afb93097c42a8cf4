/*
 * Keeps a maker per look name and runs it on the first Find, then serves the stored model. Shared
 * fills the one common catalogue on first use.
 */
#include "content/looks/LookCatalog.h"

#include "content/looks/BoardLooks.h"
#include "content/looks/CharacterLooks.h"
#include "content/looks/ItemLooks.h"
#include "content/looks/LetterLooks.h"
#include "content/looks/ObstacleLooks.h"
#include "engine/core/Log.h"

namespace zd {

LookCatalog& LookCatalog::Shared() {
    static LookCatalog* catalog = [] {
        // Never deleted, so pointers from Find last until the program ends. The Register functions
        // must use the catalogue passed in: calling Shared() from one would re-enter this
        // initializer.
        auto* c = new LookCatalog;
        CharacterLooks::Register(*c);
        BoardLooks::Register(*c);
        ObstacleLooks::Register(*c);
        ItemLooks::Register(*c);
        LetterLooks::Register(*c);
        return c;
    }();
    return *catalog;
}

void LookCatalog::Register(std::string name, Maker maker) {
    ZD_ASSERT(!Has(name), "look registered twice: " + name);
    // Copied before the next line moves the name away.
    names_.push_back(name);
    makers_.emplace(std::move(name), std::move(maker));
}

const LookModel* LookCatalog::Find(std::string_view name) {
    if (auto it = made_.find(name); it != made_.end()) return it->second.get();
    auto maker = makers_.find(name);
    if (maker == makers_.end()) return nullptr;
    auto model = std::make_unique<LookModel>(maker->second());
    model->name = std::string(name);
    // Taken before the move; the model stays at this address while the map grows.
    const LookModel* result = model.get();
    made_.emplace(std::string(name), std::move(model));
    return result;
}

}  // namespace zd
