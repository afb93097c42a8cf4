#include "game/track/ChangeLightFence.h"

namespace zd {

void ChangeLightFence::ChangeLight() {
}
void ChangeLightFence::OnStart() {
}
void ChangeLightFence::ScheduleNext() {
}

}  // namespace zd
