#pragma once
// What the missions and challenge dialogs share: one record fetched from the server, offered,
// accepted or cancelled. The dialog keeps which of these it is in (nothing, offered,
// accepted); the apply/cancel button's label and colour follow that state.
//
// Both dialogs live on the main page's object, so a message meant for one of them carries the
// class's name ("MissionsController.UpdateLanguage"); a bare name reaches both.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace eng {
class HttpRequest;
class Image;
}  // namespace eng

namespace zd {

class RecordDialog : public eng::Component {
public:
    enum class Offer { none, offered, accepted };

    ObjectRef messageBox;     // the dialog; "TriClose" closes it
    ObjectRef parentContent;  // shows the offered or accepted record
    eng::Ref<eng::Image> imageButApplyCancel;
    TextRef textApplyCancel;
    eng::Color colorApply{0.2f, 0.7f, 0.25f, 1.0f};
    eng::Color colorCancel{0.85f, 0.25f, 0.2f, 1.0f};
    TextRef textTitle, textInfo, textNote, textNoContent;
    float requestTime = 0.1f;  // seconds between looks at the pending request
    float maxTime = 10.0f;     // seconds of looking; then the answer is awaited however long

    // Called by the main page when it resets before a run: shows the accepted record, or
    // fetches one.
    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    void ButtonCloseClick();
    void ButtonApplyCancelClick();
    // The empty state: nothing offered.
    void HandleFailLoad();

    Offer State() const { return offer_; }
    bool Fetching() const;
    // The last request could not reach the server.
    bool Offline() const { return offline_; }

    // "StartShowMessage" (bool), "UpdateLanguage", "ButtonCloseClick", "ButtonApplyCancelClick",
    // bare or prefixed with the class's name.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

protected:
    // Which record, texts and request a dialog stands for.
    struct Kind {
        std::string_view className;
        std::string_view table;  // the form field "table"
        std::string* link;
        std::string* use;    // accepted
        std::string* fresh;  // last received
        std::string* old;    // last completed
        bool* newDay;
        bool* autoAccept;
        void (*save)();
        void (*reload)();
        const LanguageTable* title;
        const LanguageTable* info;
        const LanguageTable* note;
        const LanguageTable* noContent;
    };
    virtual const Kind& GetKind() const = 0;
    // The record can be offered: its fields are complete and make sense to this game.
    virtual bool Takes(std::string_view record) const = 0;
    virtual void SetValueContent(std::string_view record) = 0;
    // The accepted record changes (accepted or cancelled), before it is reloaded.
    virtual void AcceptedChanged() {}

    // The fetch routine: asks the server and offers what it answers.
    eng::Routine GetValue();
    void StartFetch();
    // Accept the offered record.
    void GetNew();

private:
    void ShowContent(bool shown);
    void ShowButton();
    void ApplyAnswer(const eng::HttpRequest& request);
    std::string NoContentText() const;

    Offer offer_ = Offer::none;
    bool offline_ = false;
    eng::RoutineId fetch_ = 0;
};

}  // namespace zd
