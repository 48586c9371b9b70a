#pragma once

#include <fcitx/addonfactory.h>
#include <fcitx/inputcontextproperty.h>
#include <fcitx/inputmethodengine.h>
#include <fcitx/instance.h>

#include <memory>
#include <string>

class FcitxContextState;
class ImeSymbolSet;
struct ImeAnswer;

/// The fcitx5 addon "quillmaren": the input methods quillmaren-accent (trigger keys) and
/// quillmaren-ipa (phonetic candidates), a thin host over the input session shared with the
/// other engines. It runs inside the fcitx5 daemon, so no exception leaves it: a fault drops
/// the context's pending state and lets the key through.
class FcitxEngine final : public fcitx::InputMethodEngineV2
{
public:
    explicit FcitxEngine(fcitx::Instance *instance);
    ~FcitxEngine() override;

    std::vector<fcitx::InputMethodEntry> listInputMethods() override;
    void keyEvent(const fcitx::InputMethodEntry &entry, fcitx::KeyEvent &keyEvent) override;
    void activate(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event) override;
    void deactivate(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event) override;
    void reset(const fcitx::InputMethodEntry &entry, fcitx::InputContextEvent &event) override;

private:
    /// Drops the context's pending trigger or open list without committing.
    void ResetContext(const fcitx::InputMethodEntry &entry, fcitx::InputContext &ic);
    /// Commits and shows what the session answered.
    void Apply(fcitx::InputContext &ic, FcitxContextState &state, const ImeAnswer &answer);
    /// A candidate clicked in the candidate window: committed, and the list closes.
    void Pick(fcitx::InputContext *ic, const std::string &symbol);
    /// Clears what the context shows after a fault; never throws.
    void Recover(fcitx::InputContext &ic, const char *where) noexcept;

    fcitx::Instance *instance_;
    std::unique_ptr<ImeSymbolSet> symbols_;  ///< shared by every context's phonetic session
    fcitx::FactoryFor<FcitxContextState> factory_;
};

class FcitxEngineFactory final : public fcitx::AddonFactory
{
public:
    fcitx::AddonInstance *create(fcitx::AddonManager *manager) override;
};
