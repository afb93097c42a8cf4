#pragma once
// The release-date gate of the promotion buttons: once the release date has passed (and the
// country allows it), `dev_release` is set and remembered ("dev_rel" = 1). The date is a build
// setting (ZD_RELEASE_DATE, "YYYY-MM-DD"); the scene may move it.

#include "engine/core/Component.h"

namespace zd {

class read_date : public eng::Behaviour<read_date> {
public:
    int expected_date;
    int expected_month;
    int expected_year;
    static inline bool dev_release = false;

    read_date();
    // Whether day/month/year (UTC) is on or after the expected date.
    bool DatePassed(int day, int month, int year) const;
    void OnStart() override;
};

}  // namespace zd
