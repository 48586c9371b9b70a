/*
 * Connects fcitx5's engine callbacks to sessions held per input context. A registered property
 * factory gives each context a FcitxContextState, and every phonetic session in it follows the one
 * ImeSymbolSet the engine owns. Keys, activation, deactivation and reset go to the session of the
 * entry's mode. Its answer passes through Apply, which commits text and redraws the panel only
 * when the content differs from what the context shows. Clicks in the candidate window come back
 * through Pick, and every callback that touches a context falls to Recover on any exception.
 */
#include "ime/fcitx5/FcitxEngine.h"

#include "ime/ImeSession.h"
#include "ime/ImeSymbolSet.h"
#include "ime/fcitx5/FcitxContextState.h"
#include "ime/fcitx5/FcitxKeys.h"
#include "ime/fcitx5/FcitxPanel.h"

#include <fcitx-utils/log.h>
#include <fcitx/addonmanager.h>
#include <fcitx/inputcontextmanager.h>
#include <fcitx/inputpanel.h>
#include <fcitx/userinterface.h>

#include <exception>

namespace {

constexpr char kAddonName[] = "quillmaren";
constexpr char kAccentName[] = "quillmaren-accent";
constexpr char kPhoneticName[] = "quillmaren-ipa";

// Any entry whose name is not the phonetic one is treated as accent mode.
ImeSession::Mode ModeOf(const fcitx::InputMethodEntry &entry)
{
    return entry.uniqueName() == kPhoneticName ? ImeSession::Mode::Phonetic : ImeSession::Mode::Accent;
}

// The commit is left out: only what stays on screen is compared with state.shown.
PanelContent ContentOf(const ImeAnswer &answer)
{
    PanelContent content;
    content.preedit = answer.preedit.toStdString();
    content.candidates.reserve(std::size_t(answer.candidates.size()));
    for (const QString &candidate : answer.candidates)
        content.candidates.push_back(candidate.toStdString());
    content.highlight = answer.highlight;
    return content;
}

}  // namespace

// symbols_ is declared before factory_, so the set exists before any context state can be made
// from it.
FcitxEngine::FcitxEngine(fcitx::Instance *instance)
    : instance_(instance), symbols_(std::make_unique<ImeSymbolSet>(ImeSymbolSet::ForThisUser())),
      factory_([this](fcitx::InputContext &) { return new FcitxContextState(*symbols_); })
{
    // After registration, propertyFor(&factory_) gives each input context its own state, made on
    // first request.
    instance_->inputContextManager().registerProperty("quillmarenState", &factory_);
}

FcitxEngine::~FcitxEngine() = default;

std::vector<fcitx::InputMethodEntry> FcitxEngine::listInputMethods()
{
    // The same entries as the input method files beside the addon's, for a host that asks.
    // Listed under Japanese: their users look for them beside their Japanese input method, and
    // the configuration tool shows only the current language's input methods at first.
    std::vector<fcitx::InputMethodEntry> entries;
    try {
        entries.emplace_back(kAccentName, "Quillmaren 欧文アクセント", "ja", kAddonName);
        entries.back().setLabel("é").setIcon("input-keyboard");
        entries.emplace_back(kPhoneticName, "Quillmaren 発音記号", "ja", kAddonName);
        entries.back().setLabel("ə").setIcon("input-keyboard");
    } catch (...) {
        // A throw while building leaves no partial list: the host gets both entries or none.
        entries.clear();
    }
    return entries;
}

void FcitxEngine::keyEvent(const fcitx::InputMethodEntry &entry, fcitx::KeyEvent &keyEvent)
{
    fcitx::InputContext *ic = keyEvent.inputContext();
    try {
        FcitxContextState &state = *ic->propertyFor(&factory_);
        const ImeKey key = ImeKeyFromFcitx(keyEvent.rawKey(), keyEvent.isRelease());
        const ImeAnswer answer = state.Session(ModeOf(entry)).Key(key);
        // A key let through still goes to Apply, so a change in what shows is drawn either way.
        if (answer.consumed)
            keyEvent.filterAndAccept();
        Apply(*ic, state, answer);
    } catch (...) {
        Recover(*ic, "key");
    }
}

void FcitxEngine::activate(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event)
{
    fcitx::InputContext *ic = event.inputContext();
    try {
        ic->propertyFor(&factory_)->Session(ModeOf(entry)).TakeSymbols();
    } catch (...) {
        Recover(*ic, "activate");
    }
}

void FcitxEngine::deactivate(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event)
{
    ResetContext(entry, *event.inputContext());
}

void FcitxEngine::reset(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event)
{
    ResetContext(entry, *event.inputContext());
}

void FcitxEngine::ResetContext(const fcitx::InputMethodEntry &entry, fcitx::InputContext &ic)
{
    try {
        FcitxContextState &state = *ic.propertyFor(&factory_);
        Apply(ic, state, state.Session(ModeOf(entry)).Reset());
    } catch (...) {
        Recover(ic, "reset");
    }
}

void FcitxEngine::Apply(fcitx::InputContext &ic, FcitxContextState &state, const ImeAnswer &answer)
{
    PanelContent content = ContentOf(answer);
    // Example: preedit "^" shows and the next key answers commit "ê" with nothing shown; the old
    // preedit is cleared first, the text is committed, and the second check finds the empty
    // content equal to the cleared state, so nothing more is drawn.
    const bool changed = content != state.shown;
    // The old preedit goes before the commit, so that the application never shows both.
    if (changed && !answer.commit.isEmpty() && !state.shown.preedit.empty()) {
        ShowPanel(ic, {}, {});
        state.shown = {};
    }
    if (!answer.commit.isEmpty())
        ic.commitString(answer.commit.toStdString());
    // Compared against state.shown after the possible clear, so a preedit that stays after a
    // commit is drawn again.
    if (content != state.shown) {
        ShowPanel(ic, content,
                  [this](fcitx::InputContext *picked, const std::string &symbol) { Pick(picked, symbol); });
        state.shown = std::move(content);
    }
}

void FcitxEngine::Pick(fcitx::InputContext *ic, const std::string &symbol)
{
    if (!ic)
        return;
    try {
        FcitxContextState &state = *ic->propertyFor(&factory_);
        // Clicks reach the session last typed in; a click before any session was used is ignored.
        ImeSession *session = state.Active();
        if (!session)
            return;
        // The reset answer closes the list and drops any pending trigger, and it carries the
        // clicked symbol as its commit, so Apply hides the list before committing.
        ImeAnswer answer = session->Reset();
        answer.commit = QString::fromStdString(symbol);
        Apply(*ic, state, answer);
    } catch (...) {
        Recover(*ic, "pick");
    }
}

void FcitxEngine::Recover(fcitx::InputContext &ic, const char *where) noexcept
{
    // The inner throw rethrows the exception being handled, so Recover works only when called from
    // inside a catch block. The outer catch keeps a failure in logging or clearing from leaving
    // this noexcept function, which would call std::terminate.
    try {
        try {
            throw;
        } catch (const std::exception &error) {
            FCITX_ERROR() << "quillmaren: " << where << ": " << error.what();
        } catch (...) {
            FCITX_ERROR() << "quillmaren: " << where << ": unknown fault";
        }
        // A fresh state: the sessions start again from nothing pending.
        ic.propertyFor(&factory_)->Clear();
        ShowPanel(ic, {}, {});
    } catch (...) {
    }
}

fcitx::AddonInstance *FcitxEngineFactory::create(fcitx::AddonManager *manager)
{
    try {
        // A failing constructor yields nullptr instead of letting the exception reach the addon
        // manager.
        return new FcitxEngine(manager->instance());
    } catch (...) {
        return nullptr;
    }
}

FCITX_ADDON_FACTORY(FcitxEngineFactory)
