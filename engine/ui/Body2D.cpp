/*
 * Registers the body with the current UiSystem on show and unregisters it on hide.
 */
#include "engine/ui/Body2D.h"

#include "engine/ui/UiSystem.h"

namespace eng {

void Body2D::OnShow() {
    if (auto* ui = UiSystem::Current()) ui->AddBody(this);
}

void Body2D::OnHide() {
    if (auto* ui = UiSystem::Current()) ui->RemoveBody(this);
}

}  // namespace eng
