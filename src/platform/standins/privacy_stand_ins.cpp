/*
 * Keeps the consent answer in the preferences, so it outlives the run, and asks for it with a
 * form. Update settles whether consent is needed, and ShowFormIfRequired acts on that status, so
 * Update comes first.
 */
#include "platform/standins/privacy_stand_ins.h"

#include "engine/resources/template.h"
#include "engine/store/prefs.h"
#include "engine/ui/controls/button.h"

namespace millrace::Veltro {
namespace {

void Store(ConsentStatus status) {
  Prefs::SetInt(ConsentStandIn::kStatusKey, static_cast<int>(status));
}

}  // namespace

ConsentStatus ConsentStandIn::Status() const { return ConsentStatus{Prefs::GetInt(kStatusKey)}; }

void ConsentStandIn::Reset() {
  Record("reset");
  Prefs::DeleteKey(kStatusKey);
}

void ConsentStandIn::Update(const ConsentRequest& request, Done done) {
  Record("update");
  Later(update, [this, done, inEea = request.debugGeographyEea](bool ok) {
    if (!ok) return done("no network");
    // Only an unknown status is decided here; an answer already given survives each later update.
    if (Status() == ConsentStatus::Unknown)
      Store(inEea ? ConsentStatus::Required : ConsentStatus::NotRequired);
    done(std::nullopt);
  });
}

void ConsentStandIn::ShowFormIfRequired(Done done) {
  Record("form");
  Later(form, [this, done](bool ok) {
    if (!ok) return done("the form did not load");
    // With nothing to ask, it reports success without a form.
    Status() == ConsentStatus::Required ? ShowForm(done) : done(std::nullopt);
  });
}

void ConsentStandIn::ShowForm(const Done& done) {
  const Handle<Node> form = Spawn("SDKBundle/ConsentForm");
  const auto answerWith = [&](std::string_view button, ConsentStatus status) {
    // The handler copies the callback and the status, as it runs long after ShowForm has returned.
    form->Require<Button>(button)->onClick.Add(this, [form, done, status] {
      form->Destroy();
      Store(status);
      done(std::nullopt);
    });
  };
  answerWith("Card/btnAccept", ConsentStatus::Obtained);
  answerWith("Card/btnDecline", ConsentStatus::Required);
}

}  // namespace millrace::Veltro
