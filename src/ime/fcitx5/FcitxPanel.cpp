/*
 * Draws PanelContent on an fcitx5 input context. The panel is reset and rebuilt from the content
 * on each call. The preedit goes to the application or to fcitx5's own panel, by the context's
 * capability. Candidates go into a paged list whose words call back into the engine when clicked.
 */
#include "ime/fcitx5/FcitxPanel.h"

#include "ime/ImeSession.h"

#include <fcitx/candidatelist.h>
#include <fcitx/inputpanel.h>
#include <fcitx/text.h>
#include <fcitx/userinterface.h>

namespace {

// One page per ten candidates, one slot for each digit label.
constexpr int kPageSize = int(ImeSlotDigits.size());

/// A candidate that, clicked, hands its symbol to the engine.
class PickableSymbol : public fcitx::CandidateWord
{
public:
    PickableSymbol(const std::string &symbol, CandidatePicked picked)
        : fcitx::CandidateWord(fcitx::Text(symbol)), symbol_(symbol), picked_(std::move(picked))
    {
    }
    void select(fcitx::InputContext *ic) const override
    {
        if (picked_)
            picked_(ic, symbol_);
    }

private:
    std::string symbol_;
    CandidatePicked picked_;
};

}  // namespace

void ShowPanel(fcitx::InputContext &ic, const PanelContent &content, const CandidatePicked &picked)
{
    fcitx::InputPanel &panel = ic.inputPanel();
    panel.reset();
    if (!content.preedit.empty()) {
        // A pending trigger is never text of its own: losing the focus drops it, so neither
        // fcitx5 nor the application may commit it then.
        fcitx::Text text;
        text.append(content.preedit, {fcitx::TextFormatFlag::Underline, fcitx::TextFormatFlag::DontCommit});
        text.setCursor(int(content.preedit.size()));
        // The preedit goes to the application only when the context reports the Preedit
        // capability.
        if (ic.capabilityFlags().test(fcitx::CapabilityFlag::Preedit))
            panel.setClientPreedit(text);
        else
            panel.setPreedit(text);
    }
    if (!content.candidates.empty()) {
        auto list = std::make_unique<fcitx::CommonCandidateList>();
        std::vector<std::string> labels;
        for (char digit : ImeSlotDigits)
            labels.push_back({digit, '.', ' '});
        list->setLabels(labels);
        list->setPageSize(kPageSize);
        for (const std::string &symbol : content.candidates)
            list->append<PickableSymbol>(symbol, picked);
        // An out-of-range highlight such as -1 falls to the first candidate. Example: highlight 13
        // with ten per page shows page 1 with the cursor on its fourth word.
        const int highlight =
            content.highlight >= 0 && content.highlight < int(content.candidates.size()) ? content.highlight : 0;
        list->setPage(highlight / kPageSize);
        list->setGlobalCursorIndex(highlight);
        panel.setCandidateList(std::move(list));
    }
    // Both updates are sent even for empty content, which is how an empty content hides the
    // preedit and the list.
    ic.updatePreedit();
    ic.updateUserInterface(fcitx::UserInterfaceComponent::InputPanel);
}
