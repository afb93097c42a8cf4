#pragma once
// The challenge dialog: the word whose letters are to be collected in order.

#include "game/missions/RecordDialog.h"

namespace zd {

class ChallengeController : public eng::Behaviour<ChallengeController, RecordDialog> {
public:
    TextRef textValueText;

    void SetValueContent(std::string_view record) override;

protected:
    const Kind& GetKind() const override;
    bool Takes(std::string_view record) const override;
    void AcceptedChanged() override;
};

}  // namespace zd
