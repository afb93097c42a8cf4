#pragma once
// The missions dialog: the item to collect and how many, and the reward.

#include "game/missions/RecordDialog.h"

namespace zd {

class MissionsController : public eng::Behaviour<MissionsController, RecordDialog> {
public:
    eng::Ref<eng::Image> iconRequire, iconResult;
    TextRef numRequire, numResult;

    void SetValueContent(std::string_view record) override;

protected:
    const Kind& GetKind() const override;
    bool Takes(std::string_view record) const override;
};

}  // namespace zd
