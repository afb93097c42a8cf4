#pragma once
// Marks a placeholder object with the kind of final model it stands for (authoring only).

#include "engine/core/Component.h"
#include "game/tools/ItemType.h"

namespace zd {

class ListsItemsToChange : public eng::Behaviour<ListsItemsToChange> {
public:
    ItemType TypeOfItem = ItemType::TrainblueHead;
};

}  // namespace zd
