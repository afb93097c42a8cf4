/*
 * Runs the cycle of one server record: fetch, offer, accept, cancel, fetch again. offer_ holds the
 * current step and decides what the shared button does, while the Kind from the subclass points at
 * the stored texts and flags to work on. A fetch runs as a routine that ends in ApplyAnswer, which
 * either offers the record or falls back to the empty state. At most one fetch is kept at a time,
 * and accepting a record stops it.
 */
#include "game/missions/RecordDialog.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void RecordDialog::StartShowMessage(bool updateLanguages) {
    const Kind& kind = GetKind();
    if (updateLanguages) UpdateLanguage();
    // Starts from the empty state, so nothing from an earlier opening stays on show while a fetch
    // runs.
    HandleFailLoad();
    if (kind.use->empty()) {
        StartFetch();
        return;
    }
    // A fetch still running from an earlier menu would offer over the accepted record.
    StopRoutine(fetch_);
    *kind.autoAccept = false;
    offline_ = false;
    ShowContent(true);
    SetValueContent(*kind.use);
    offer_ = Offer::accepted;
    ShowButton();
    kind.reload();
}

void RecordDialog::UpdateLanguage() {
    const Kind& kind = GetKind();
    pages::SetText(textTitle, LocalText(*kind.title));
    pages::SetText(textInfo, LocalText(*kind.info));
    pages::SetText(textNote, LocalText(*kind.note));
    pages::SetText(textNoContent, NoContentText());
    ShowButton();
}

void RecordDialog::HandleFailLoad() {
    offer_ = Offer::none;
    ShowButton();
    pages::SetText(textNoContent, NoContentText());
    ShowContent(false);
}

// Saves before closing, whatever state the dialog is in.
void RecordDialog::ButtonCloseClick() {
    GetKind().save();
    pages::ButtonSound();
    if (eng::SceneObject* box = messageBox.Get()) pages::CloseDialog(*box);
}

void RecordDialog::ButtonApplyCancelClick() {
    switch (offer_) {
        case Offer::accepted: {
            pages::ButtonSound();
            const Kind& kind = GetKind();
            // The cancelled record stays on show, offered again, until the fetch answers.
            offer_ = Offer::offered;
            ShowButton();
            // The accepted record is cleared and saved before the new request, so a cancelled
            // record does not come back if the fetch fails or the game is closed.
            kind.use->clear();
            kind.save();
            AcceptedChanged();
            StartFetch();
            return;
        }
        case Offer::none:
            ButtonCloseClick();
            return;
        case Offer::offered:
            GetNew();
            return;
    }
}

bool RecordDialog::Fetching() const {
    return fetch_ != 0 && IsRoutineRunning(fetch_);
}

// Stopping the earlier routine first keeps two answers from competing for the same dialog. The
// offline mark is cleared because it belongs to the previous request.
void RecordDialog::StartFetch() {
    StopRoutine(fetch_);
    offline_ = false;
    fetch_ = StartRoutine(GetValue());
}

eng::Routine RecordDialog::GetValue() {
    const Kind& kind = GetKind();
    std::shared_ptr<eng::HttpRequest> request =
        eng::Http::PostForm(*kind.link, {{"table", std::string(kind.table)}});
    float counter = 0;
    // With the default values this looks about 100 times, 0.1 seconds apart. Passing maxTime does
    // not give up the request; the Wait below still holds until it is done.
    while (!request->IsDone() && counter < maxTime) {
        counter += requestTime;
        co_await eng::WaitSeconds{requestTime};
    }
    co_await request->Wait();
    ApplyAnswer(*request);
}

void RecordDialog::ApplyAnswer(const eng::HttpRequest& request) {
    const Kind& kind = GetKind();
    // A failure that carries a status means the server did answer, so only status 0 counts as
    // offline. This has to be set before HandleFailLoad, which builds the notice from it.
    offline_ = request.Failed() && request.status == 0;
    const std::string text = request.Failed() ? std::string() : request.text;
    // The record completed last is not offered again until newDay is set.
    const bool completedToday = !*kind.newDay && text == *kind.old;
    if (text.empty() || text == "null" || completedToday || !Takes(text)) {
        // Only a record that Takes turned down is logged, cut to 80 bytes; an empty answer, "null"
        // or an already completed record is an ordinary case.
        if (!text.empty() && text != "null" && !completedToday)
            eng::Log::Warning("MISSIONS: " + std::string(kind.className) + " refused the record \"" +
                              text.substr(0, 80) + "\"");
        HandleFailLoad();
        return;
    }
    *kind.fresh = text;
    ShowContent(true);
    SetValueContent(text);
    offer_ = Offer::offered;
    ShowButton();
    if (*kind.autoAccept) GetNew();
}

// Expects the offered record in fresh. It is copied to use before save and reload, which work on
// the stored values, and AcceptedChanged runs before the reload.
void RecordDialog::GetNew() {
    const Kind& kind = GetKind();
    // What a fetch still running would offer must not replace the record accepted now.
    StopRoutine(fetch_);
    pages::ButtonSound();
    offer_ = Offer::accepted;
    ShowButton();
    *kind.use = *kind.fresh;
    kind.save();
    AcceptedChanged();
    kind.reload();
    *kind.autoAccept = false;
}

// The record and the "no content" text are never switched on together.
void RecordDialog::ShowContent(bool shown) {
    if (eng::SceneObject* content = parentContent.Get()) content->SetShown(shown);
    if (eng::Text* none = textNoContent.Get()) none->Object().SetShown(!shown);
}

// The empty and offered states look the same here, both with the apply label and colour, yet in
// the empty state a click closes the dialog.
void RecordDialog::ShowButton() {
    const bool accepted = offer_ == Offer::accepted;
    pages::SetText(textApplyCancel, LocalText(accepted ? AllLanguages::menuCancel : AllLanguages::menuApply));
    if (eng::Image* image = imageButApplyCancel.Get()) image->color = accepted ? colorCancel : colorApply;
}

std::string RecordDialog::NoContentText() const {
    std::string text = LocalText(*GetKind().noContent);
    if (offline_) text += "\n" + LocalText(AllLanguages::menuOffline);
    return text;
}

bool RecordDialog::OnMessage(std::string_view name, const eng::MessageValue& value) {
    const std::string_view own = GetKind().className;
    // For "MissionsController.UpdateLanguage" the class name is 18 long, the dot is at 18, and
    // removing 19 characters leaves "UpdateLanguage". The size test guards that index. Any other
    // name with a dot is left to the other dialog.
    if (name.size() > own.size() && name.substr(0, own.size()) == own && name[own.size()] == '.')
        name.remove_prefix(own.size() + 1);
    else if (name.find('.') != std::string_view::npos)
        return false;
    if (name == "StartShowMessage") {
        // A message without a bool value also updates the texts.
        const bool* update = std::get_if<bool>(&value);
        StartShowMessage(update ? *update : true);
        return true;
    }
    if (name == "UpdateLanguage") {
        UpdateLanguage();
        return true;
    }
    if (name == "ButtonCloseClick") {
        ButtonCloseClick();
        return true;
    }
    if (name == "ButtonApplyCancelClick") {
        ButtonApplyCancelClick();
        return true;
    }
    return false;
}

}  // namespace zd
